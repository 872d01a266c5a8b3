/*
 * Builds the table of the suite's list windows, in which each entry pairs a register description
 * with an action that opens the generic PlanKartoteki on it. The entries differ only in class
 * name, menu, description and letter, so another register needs just one more line here.
 */
#include "suite/suite_windows.h"

#include "suite/fiscal/fiscal_window.h"
#include "suite/ledger/correction_note.h"
#include "suite/ledger/entry.h"
#include "suite/ledger/payments.h"
#include "suite/ledger/settlements.h"
#include "suite/registers/customers.h"
#include "suite/registers/dictionaries.h"

namespace sp {

std::vector<SuiteWindow> suiteWindows() {
    // The action captures the description by reference and PlanKartoteki keeps a reference as
    // well, so the register functions must return objects that outlive the table and its windows.
    // The caption is a copy of the title, taken when the table is built.
    const auto list = [](std::string className, std::string menu, const Kartoteka& kind, char letter) {
        return SuiteWindow{std::move(className), std::move(menu), kind.title, letter,
                           [&kind] { open<PlanKartoteki>(kind); }};
    };
    const std::string registers = "Kartoteki";
    const std::string books = "Księgowość";
    // Letters must be unique within a menu but may recur in the other one, as 'w', 'r' and 'p' do.
    return {
        list("PlanKlientow", registers, customerRegister(), 'k'),
        list("PlanGrupKlientow", registers, customerGroupRegister(), 'g'),
        list("PlanKlientowSpecjalnych", registers, specialCustomerRegister(), 'j'),
        list("PlanPrzedstawicieliHandlowych", registers, representativeRegister(), 'p'),
        list("PlanFormZaplaty", registers, paymentFormRegister(), 'f'),
        list("PlanFormTransportu", registers, transportFormRegister(), 't'),
        list("PlanKontBankowych", registers, bankAccountRegister(), 'b'),
        list("PlanKontKsiegowych", registers, ledgerAccountRegister(), 'o'),
        list("PlanWalut", registers, currencyRegister(), 'w'),
        list("PlanKursow", registers, exchangeRateRegister(), 'u'),
        list("PlanSrodkowTrwalych", registers, fixedAssetRegister(), 'r'),
        list("PlanWyposazenia", registers, equipmentRegister(), 'y'),
        list("PlanWpisow", books, ledgerRegister(), 'w'),
        list("PlanRozrachunkow", books, settlementRegister(), 'r'),
        list("PlanKasy", books, cashRegister(), 'd'),
        list("PlanPrzelewow", books, transferRegister(), 'p'),
        list("PlanNotKorygujacych", books, correctionNoteRegister(), 'n'),
        list("PlanParagonowFiskalnych", books, fiscalJournal(), 'z'),
    };
}

}  // namespace sp
