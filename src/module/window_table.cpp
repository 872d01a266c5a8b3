/*
 * Builds the table that turns a window's class name into the action that opens it. `moduleWindows`
 * lists this module's entries, and `windowClasses` adds those of `suiteWindows()` and keeps the
 * joined list from its first use on. `Spichrz::findWindow` then searches that list by name. The
 * names are plain strings which the compiler does not check against the types beside them, so a
 * renamed class needs its string and the menu looked at by hand.
 */
#include "module/window_table.h"

#include "conversion/self_billing.h"
#include "core/default_warehouse.h"
#include "core/invoice_remarks.h"
#include "core/scheme_list.h"
#include "core/units.h"
#include "core/warehouses.h"
#include "goods/goods_register.h"
#include "goods/special_goods.h"
#include "invoices/advance_invoice.h"
#include "invoices/internal_invoice.h"
#include "invoices/pro_forma_invoice.h"
#include "invoices/vat_invoice.h"
#include "offers/offer_register.h"
#include "offers/offer_window.h"
#include "orders/advance_register.h"
#include "orders/order_register.h"
#include "orders/order_window.h"
#include "orders/requirements_plan.h"
#include "platform/ui/window.h"
#include "posting/export_register.h"
#include "prices/price_list.h"
#include "prices/stock_at_date.h"
#include "production/norm_register.h"
#include "production/production_register.h"
#include "production/production_window.h"
#include "registers/correction_register.h"
#include "registers/invoice_mailing.h"
#include "registers/invoice_register.h"
#include "registers/receipt_register.h"
#include "registers/transfer_register.h"
#include "registers/warehouse_register.h"
#include "reports/abc_report.h"
#include "reports/customer_turnover.h"
#include "reports/goods_turnover.h"
#include "reports/slow_moving.h"
#include "reports/total_stock.h"
#include "reports/trade_statements.h"
#include "reports/turnover_statement.h"
#include "settlement/batch_posting.h"
#include "settlement/join_window.h"
#include "settlement/waiting_list.h"
#include "stocktaking/sheet_window.h"
#include "suite/suite_windows.h"
#include "warehouse_documents/document_window.h"

namespace sp {
namespace {

// Turns a window type into a plain function without arguments, so that the table can store it as
// an `Action`. It compiles only for a type that `open` can make without further arguments. Entries
// that start with a function instead, such as `Samofakturowanie` or
// `FakturowanieUslug::importIntoNewInvoice`, stand in the table under their own name.
template <class T>
void show() {
    open<T>();
}

// Makes a new vector at each call, which is why `windowClasses` keeps the result. The order of the
// lines matters only if two names are equal apart from their case, because the search stops at the
// first match. A window that is neither here nor in the suite's list cannot be found by name,
// though code can still open it directly.
std::vector<WindowClass> moduleWindows() {
    // One line each, under its folder: {"PlanFaktur", show<PlanFaktur>}, or a lambda where opening takes more.
    // The menu (host/menu.cpp) uses the same names.
    // clang-format off
    return {
        // core
        {"PlanSpichrzu", show<PlanSpichrzu>},
        {"PlanJednostekMiary", show<PlanJednostekMiary>},
        {"PlanUwagFaktur", show<PlanUwagFaktur>},
        {"PlanSchematowKsiegowan", show<PlanSchematowKsiegowan>},
        {"ZmienSpichrz", [] { ZmienSpichrz(); }},
        // goods
        {"PlanTowarow", show<PlanTowarow>},
        {"PlanTowarowSpecjalnych", show<PlanTowarowSpecjalnych>},
        // warehouse_documents
        {"NowyDokumentSpichrzu", show<NowyDokumentSpichrzu>},
        // registers
        {"PlanDokumentowSpichrzu", show<PlanDokumentowSpichrzu>},
        {"PlanDokumentowKorygujacych", show<PlanDokumentowKorygujacych>},
        {"PlanPrzesuniec", show<PlanPrzesuniec>},
        {"PlanFaktur", show<PlanFaktur>},
        {"PlanParagonow", show<PlanParagonow>},
        {"DrukowanieWysylanieMailemFaktur", show<DrukowanieWysylanieMailemFaktur>},
        // invoices
        {"FakturowanieUslug", show<FakturowanieUslug>},
        {"FakturaRR", show<FakturaRR>},
        {"FakturaZaliczkowa", show<FakturaZaliczkowa>},
        {"FakturaProForma", show<FakturaProForma>},
        {"FakturaWewnetrzna", show<FakturaWewnetrzna>},
        {"ImportFaktury", FakturowanieUslug::importIntoNewInvoice},
        // posting
        {"PlanEksportowaniaDokumentowSpichrzowych", show<PlanEksportowaniaDokumentowSpichrzowych>},
        // settlement
        {"PlanFakturowania", show<PlanFakturowania>},
        {"PlanKsiegowania", show<PlanKsiegowania>},
        {"PlanLaczeniaWZ", show<PlanLaczeniaWZ>},
        // conversion
        {"Samofakturowanie", Samofakturowanie},
        // orders
        {"PlanZamowien", show<PlanZamowien>},
        {"PlanZaliczek", show<PlanZaliczek>},
        {"PlanZapotrzebowania", show<PlanZapotrzebowania>},
        {"NoweZamowienie", show<NoweZamowienie>},
        // offers
        {"PlanOfert", show<PlanOfert>},
        {"NowaOferta", show<NowaOferta>},
        // production
        {"NormyProdukcji", show<NormyProdukcji>},
        {"PlanZestawieniaProdukcji", show<PlanZestawieniaProdukcji>},
        {"WprowadzanieProdukcji", show<WprowadzanieProdukcji>},
        // prices
        {"PlanCennika", show<PlanCennika>},
        {"PlanStanowSpichrzowych", show<PlanStanowSpichrzowych>},
        // stocktaking
        {"PlanRemanentu", show<PlanRemanentu>},
        {"PlanArkuszaInwentaryzacyjnego", show<PlanArkuszaInwentaryzacyjnego>},
        {"PlanArkuszaInwentaryzacyjnegoDlaVat", show<PlanArkuszaInwentaryzacyjnegoDlaVat>},
        // reports
        {"RaportSprzedazy", show<RaportSprzedazy>},
        {"RaportZakupow", show<RaportZakupow>},
        {"RaportABC", show<RaportABC>},
        {"ZestawienieObrotow", show<ZestawienieObrotow>},
        {"RaportObrotowPodsumowany", show<RaportObrotowPodsumowany>},
        {"RaportPodsumowaniaObrotowKontrachentow", show<RaportPodsumowaniaObrotowKontrachentow>},
        {"RaportSpichrzu", show<RaportSpichrzu>},
        {"RaportTerminarzaTowarow", show<RaportTerminarzaTowarow>},
    };
    // clang-format on
}

}  // namespace

// Callers may keep pointers to the elements, as `Spichrz::findWindow` does when it returns one:
// the vector is const and static, so it never grows or moves its elements after it has been
// filled.
const std::vector<WindowClass>& windowClasses() {
    // The lambda runs at the first call and not at program start, so the table does not depend on
    // the order in which static objects of other source files are set up. The language makes other
    // threads wait while it runs, and runs it again at the next call if it throws.
    static const auto classes = [] {
        auto all = moduleWindows();
        // The suite's entries go behind the module's. Nothing removes duplicates: if both lists
        // held `PlanFaktur`, the search would answer the module's window and never reach the
        // suite's.
        for (const SuiteWindow& window : suiteWindows()) all.push_back({window.className, window.open});
        return all;
    }();
    return classes;
}

}  // namespace sp
