/*
 * Connects the payment, transport and bank account fields to their registers. The bank account
 * field also keeps the row a document brought with it, and `account` chooses between that row and
 * the register's for the bank and SWIFT.
 */
#include "suite/fields/payment_fields.h"

#include "suite/registers/dictionaries.h"
#include "suite/registers/register.h"

namespace sp {

namespace {

std::string firstAccount(const Condition& condition) {
    const auto account = from(kontab::table).where(condition).first();
    return account ? (*account)[kontab::KONTO] : "";
}

}  // namespace

PoleFormyZaplaty::PoleFormyZaplaty() : PolePrzegladarki(paymentFormRegister().source(formyzap::ZAPLATA)) {}

PoleTransportu::PoleTransportu() : PolePrzegladarki(transportFormRegister().source(formytr::TRANSPORT)) {}

PoleKontaBankowego::PoleKontaBankowego() : PolePrzegladarki(bankAccountRegister().source(kontab::KONTO)) {}

void PoleKontaBankowego::ustawDomyslne() {
    ustawDana(defaultBankAccount());
}

void PoleKontaBankowego::ustawDomyslneVAT() {
    ustawDana(firstAccount(kontab::DOMYSL_VAT == true));
}

void PoleKontaBankowego::wczytaj(std::string_view account, std::string_view bank, std::string_view swift) {
    ustawDana(account);
    // Stored as the field gives it back, so that `account` finds the two equal until another
    // number is chosen.
    loaded_[kontab::KONTO] = pobierzDana();
    loaded_[kontab::BANK] = bank;
    loaded_[kontab::SWIFT] = swift;
}

Row PoleKontaBankowego::account() const {
    // The document's own row wins while its number is in the field. After another choice, the
    // register answers.
    return loaded_[kontab::KONTO] == pobierzDana() ? loaded_ : rekord();
}

std::string defaultBankAccount() {
    const std::string marked = firstAccount(kontab::DOMYSLNE == true);
    // An account marked as default wins even if it is also the VAT account; the fallback skips VAT
    // accounts.
    return marked.empty() ? firstAccount(kontab::DOMYSL_VAT == false) : marked;
}

}  // namespace sp
