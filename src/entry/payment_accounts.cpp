/*
 * Keeps the VAT account in step with its switch, words the captions by currency and copies the
 * accounts into a header.
 */
#include "entry/payment_accounts.h"

#include "data/document_tables.h"
#include "data/settings.h"
#include "suite/business/currency.h"

namespace sp {

PaymentAccounts::PaymentAccounts() {
    osobneKonta.bZmiana = [this] { zmianaOsobnychKont(); };
}

void PaymentAccounts::setCurrency(const std::string& currency, CurrencyNamed named) {
    if (!oFirma().CzyWVAT) return;
    const bool foreign = Waluta::obca(currency);
    konto.setLabel(foreign ? "Konto netto (" + (named == CurrencyNamed::byCode ? currency : "waluta") + ")"
                           : "Konto netto");
    osobneKonta.setCaption(foreign ? "Konto VAT (zł)" : "Konto VAT");
}

// Calls the handler itself, so the VAT field follows without depending on `ustawDana` to report
// the change.
void PaymentAccounts::setApart(bool apart) {
    osobneKonta.ustawDana(apart);
    zmianaOsobnychKont();
}

void PaymentAccounts::zmianaOsobnychKont() {
    kontoVat.enable(apart());
    if (!apart()) {
        kontoVat.ustawDana("");
    } else if (kontoVat.brakWartosci()) {
        // An account that is already filled in is kept.
        kontoVat.ustawDomyslneVAT();
    }
}

void PaymentAccounts::writeAccount(Row& header) const {
    header[obrotyd::BANK] = konto.cBank();
    header[obrotyd::KONTO] = konto.cKonto();
    header[obrotyd::SWIFT] = konto.cSwift();
}

void PaymentAccounts::wstawDane(Row& header) const {
    writeAccount(header);
    header[obrotyd::VOK] = apart();
    // With the switch off, the `VOK_` account columns are left untouched, so `VOK` is what tells
    // whether they apply.
    if (!apart()) return;
    header[obrotyd::VOK_BANK] = kontoVat.cBank();
    header[obrotyd::VOK_KONTO] = kontoVat.cKonto();
    header[obrotyd::VOK_SWIFT] = kontoVat.cSwift();
}

}  // namespace sp
