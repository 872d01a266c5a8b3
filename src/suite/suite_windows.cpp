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
    const auto list = [](std::string className, std::string menu, const Kartoteka& kind) {
        return SuiteWindow{std::move(className), std::move(menu), kind.title, [&kind] { open<PlanKartoteki>(kind); }};
    };
    const std::string registers = "Kartoteki";
    const std::string books = "Księgowość";
    return {
        list("PlanKlientow", registers, customerRegister()),
        list("PlanGrupKlientow", registers, customerGroupRegister()),
        list("PlanKlientowSpecjalnych", registers, specialCustomerRegister()),
        list("PlanPrzedstawicieliHandlowych", registers, representativeRegister()),
        list("PlanFormZaplaty", registers, paymentFormRegister()),
        list("PlanFormTransportu", registers, transportFormRegister()),
        list("PlanKontBankowych", registers, bankAccountRegister()),
        list("PlanKontKsiegowych", registers, ledgerAccountRegister()),
        list("PlanWalut", registers, currencyRegister()),
        list("PlanKursow", registers, exchangeRateRegister()),
        list("PlanSrodkowTrwalych", registers, fixedAssetRegister()),
        list("PlanWyposazenia", registers, equipmentRegister()),
        list("PlanWpisow", books, ledgerRegister()),
        list("PlanRozrachunkow", books, settlementRegister()),
        list("PlanKasy", books, cashRegister()),
        list("PlanPrzelewow", books, transferRegister()),
        list("PlanNotKorygujacych", books, correctionNoteRegister()),
        list("PlanParagonowFiskalnych", books, fiscalJournal()),
    };
}

}  // namespace sp
