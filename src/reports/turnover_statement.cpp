/*
 * Shows the turnover of one customer or one item and lets the user switch to another in the same
 * window. init() sets up the columns, criteria and buttons once, then hands the starting subject
 * to resetuj(), which the two pickers also call. subject_ holds the current choice and decides the
 * title, the usable criteria and the enabled buttons. The sums window gets that subject together
 * with the rows the grid currently shows, so its figures follow the filter.
 */
#include "reports/turnover_statement.h"

#include "core/warehouses.h"
#include "data/settings.h"
#include "goods/goods_field.h"
#include "lines/pickers.h"
#include "reports/cells.h"
#include "reports/criteria.h"
#include "reports/turnover_sums.h"
#include "suite/business/vat.h"
#include "suite/fields/customer_field.h"

namespace sp {
namespace {

constexpr char plainTitle[] = "Zestawienie obrotów";

std::string documentNumber(const StatementRow& row) {
    return row.isTotal() ? totalCaption : row.header->key.fullNumber();
}

std::string vatRate(const StatementRow& row) {
    // The rate is looked up for the date of the line, as one code can stand for different rates
    // over time. The total row has no single rate and stays blank.
    return row.isTotal() ? "" : FunkcjeSpichrzu::stawkaVAT(row.vatCode, row.date);
}

}  // namespace

ZestawienieObrotow::ZestawienieObrotow(ReportSubject subject) : LineReport(plainTitle), subject_(std::move(subject)) {}

bool ZestawienieObrotow::init() {
    addColumns();
    addCriteria();
    // The button handlers copy both callbacks, since these locals are gone by the time a button is
    // pressed. Each callback sets one member of the subject and leaves the other empty, so picking
    // a customer drops the item and the other way round.
    const auto showCustomer = guarded([this](const std::string& customer) { resetuj({.customer = customer}); });
    const auto showGoods = guarded([this](const GoodsKey& goods) { resetuj({.goods = goods}); });
    addButtons({
        {"Kontrahent", Icon::Customer, Key::F2, [=] { WybierzPozycje().wybierzKontrahenta(showCustomer); }},
        {"Towar", Icon::Goods, Key::F3, [=] { WybierzPozycje().wybierzTowar(showGoods); }},
        printButton(),
        filterButton(),
        searchButton(),
        {"Sumy", Icon::Sum, Key::F8, [this] { showTurnoverSums(subject_, grid_.shown(), printedSubtitle()); }},
    });
    // A subject that names both a customer and an item is narrowed to the customer here.
    resetuj(subject_.customer ? ReportSubject{.customer = subject_.customer} : subject_);
    return true;
}

// Runs once, before resetuj(), so the tests below see the subject given to the constructor and not
// a later pick.
void ZestawienieObrotow::addColumns() {
    grid_.addColumn({"Numer\ndokumentu", 16, documentNumber});
    grid_.addColumn({"Data\ndokumentu", 10, &StatementRow::date});
    if (!subject_.customer) grid_.addColumn({"Nazwa skrócona\nkontrahenta", 25, &StatementRow::customer});
    if (!subject_.goods) {
        grid_.addColumn({"Spi", 3, &StatementRow::warehouse});
        grid_.addColumn({"Indeks", 20, &StatementRow::index});
    }
    grid_.addColumn({"Cena", 14, &StatementRow::price, priceColumn()});
    grid_.addColumn({"Ilość", 14, &StatementRow::quantity, quantityColumn()});
    grid_.addColumn({"Jednostka\nmiary", 12, &StatementRow::unit});
    grid_.addColumn({"Wartość", 16, &StatementRow::value});
    if (oFirma().CzyWVAT) grid_.addColumn({"Stawka VAT", 7, vatRate, {.right = true}});
    grid_.addColumn({"Nazwa", 50, &StatementRow::name});
    grid_.addColumn({"Data faktury/\nparagonu", 10, invoiceDateOf});
    grid_.addColumn({"Numer faktury/\nparagonu", 25, &StatementRow::invoice, {.right = true}});
}

void ZestawienieObrotow::addCriteria() {
    // Compares the year in the document's key, not the year of the row's date, and starts from the
    // accounting year.
    filtr_.add<PoleObrotowe>(
        "Rok", [](const StatementRow& row, int year) { return row.header->key.year == year; }, {RokKsiegowy()}, 1990,
        2100);
    filtr_.addChoice("Typ dokumentów",
                     {{"sprzedaż", [](const StatementRow& row) { return row.symbol().in(reportedSales); }},
                      {"zakupy", [](const StatementRow& row) { return row.symbol().in(reportedPurchases); }}});
    addSymbolCriterion(filtr_, &StatementRow::symbol, filterableSymbols());
    filtr_.addAmount("Ilość", {9, settings().IloscIMPP, true, "jm."}, &StatementRow::quantity);
    // These three must match in full, unlike the criteria of the trade statements, which accept a
    // beginning.
    filtr_.add<FreeText<PoleKlienta>>("Kontrahent", equalText(&StatementRow::customer));
    filtr_.add<FreeText<PoleSpichrzu>>("Spichrz", equalText(&StatementRow::warehouse));
    filtr_.add<PoleTowaru>("Indeks", equalText(&StatementRow::index));
    addDateCriteria();
}

void ZestawienieObrotow::resetuj(const ReportSubject& subject) {
    // Read before anything else changes: if this throws, the subject, title and filter still
    // belong to the rows on screen.
    StatementRows rows = turnoverRows(subject);
    subject_ = subject;
    setTitle(plainTitle + subject_.inTitle());
    // Cleared before the new rows are shown, so that conditions set for the previous subject
    // cannot hide them.
    filtr_.reset(FilterBase::Signs::Keep);
    // A criterion that the subject already fixes is switched off. For a customer, the customer
    // criterion is disabled while warehouse and index stay usable; for an item it is the reverse.
    filtr_.enable("Kontrahent", !subject_.customer);
    for (const char* criterion : {"Spichrz", "Indeks"}) filtr_.enable(criterion, !subject_.goods);
    for (const char* button : {"Drukuj", "Filtry", "Wyszukaj", "Sumy"}) {
        // With no subject there is nothing to print, filter, search or sum, so these wait until
        // one is picked.
        ramka()[button].enable(subject_.customer || subject_.goods);
    }
    showRows(std::move(rows));
}

}  // namespace sp
