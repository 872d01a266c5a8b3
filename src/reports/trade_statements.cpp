/*
 * Builds the sales and purchase statements, two windows that list document lines for a chosen
 * period. Each init() puts its columns and filter criteria together from the shared helpers and
 * ends with finishSetUp(), which arranges for the period dialog to open. Confirming the dialog
 * leads to przygotuj(), which gets the rows through the virtual rowsOf() and shows them under a
 * title that names the period. The same dialog can be opened again from the window to replace the
 * rows.
 */
#include "reports/trade_statements.h"

#include "core/warehouses.h"
#include "data/settings.h"
#include "goods/goods_field.h"
#include "goods/special_goods.h"
#include "reports/cells.h"
#include "reports/criteria.h"
#include "reports/period_dialog.h"
#include "suite/business/currency.h"
#include "suite/fields/currency_fields.h"
#include "suite/fields/customer_field.h"

namespace sp {
namespace {

const std::string& representativeOf(const StatementRow& row) {
    return row.header->representative;
}

/// Only a VAT payer tells net from gross.
std::string netHeading(const std::string& figure, const std::string& trade) {
    return figure + "\n" + trade + (oFirma().CzyWVAT ? "\nnetto" : "");
}

// Puts "netto" on the line of the trade word, not on its own as netHeading() does, so that the
// heading stays within three lines: "Cena", "sprzedaży netto", "w walucie".
std::string inCurrencyHeading(const std::string& figure, const std::string& trade) {
    return figure + "\n" + trade + (oFirma().CzyWVAT ? " netto" : "") + "\nw walucie";
}

}  // namespace

// The title is kept without a period, because przygotuj() builds on it each time. Building on the
// displayed title would pile up one period after another.
TradeStatement::TradeStatement(std::string_view title) : LineReport(title), plainTitle_(title) {}

// Comes before the other column helpers in both init() methods, as the order of the calls sets the
// order of the columns.
void TradeStatement::addLineColumns(const std::string& trade) {
    grid_.setColumns({
        {"Symbol\ndokumentu", 9,
         [](const StatementRow& row) { return row.isTotal() ? totalCaption : row.symbol().text(); }},
        {"Data\ndokumentu", 10, &StatementRow::date},
        {"Nazwa skrócona\nkontrahenta", 25, &StatementRow::customer},
        {"Przedstawiciel\nhandlowy", 3, representativeOf},
        {"Numer faktury/\nparagonu", 25, &StatementRow::invoice},
        {"Data faktury/\nparagonu", 10, invoiceDateOf},
        {"Spi", 3, &StatementRow::warehouse},
        {"Indeks", 20, &StatementRow::index},
        {"Ilość", 14, &StatementRow::quantity, quantityColumn()},
        {"Jednostka\nmiary", 12, &StatementRow::unit},
        {netHeading("Cena", trade), 14, &StatementRow::price, priceColumn()},
        {inCurrencyHeading("Cena", trade), 14, &StatementRow::priceInCurrency, priceColumn()},
    });
}

void TradeStatement::addValueColumns(const std::string& trade) {
    grid_.addColumn({netHeading("Wartość", trade), 16, &StatementRow::value});
    if (oFirma().CzyWVAT) grid_.addColumn({"Wartość\n" + trade + "\nbrutto", 16, &StatementRow::grossValue});
    grid_.addColumn({"Waluta", 3, [](const StatementRow& row) { return row.header->currency; }});
    grid_.addColumn({inCurrencyHeading("Wartość", trade), 16, &StatementRow::valueInCurrency});
}

// The representative is compared as a whole, the other texts by how they start.
void TradeStatement::addLineCriteria() {
    addDateCriteria();
    filtr_.add<FreeText<PoleKlienta>>("Kontrahent", textStarting(&StatementRow::customer));
    filtr_.add<FreeText<PolePrzedstawicielaHandlowego>>("Przedstawiciel hand.", equalText(representativeOf));
    filtr_.add<FreeText<PoleSpichrzu>>("Spichrz", textStarting(&StatementRow::warehouse));
    filtr_.add<PoleTowaru>("Indeks", textStarting(&StatementRow::index));
    filtr_.add<PoleTekstowe>("Nazwa", textStarting(&StatementRow::name), {}, 50);
}

// Has to be the last step of init(): it adds the closing column and arranges for the dialog whose
// result fills the grid.
void TradeStatement::finishSetUp() {
    grid_.addColumn({"Nazwa", 50, &StatementRow::name});
    addButtons(
        {{"Utwórz", Icon::New, Key::F2, [this] { utworz(false); }}, printButton(), filterButton(), searchButton()});
    // Handed to later() and not called directly, so that the dialog does not open in the middle of
    // init().
    later(guarded([this] { utworz(true); }));
}

void TradeStatement::utworz(bool first) {
    const auto dialog = open<PeriodDialog>("Wybierz parametry zestawienia", Size{340, 135}, 105);
    dialog->confirmed = guarded([this](const Period& period) { przygotuj(period); });
    // Only the first dialog closes the window when cancelled. After that, cancelling leaves the
    // rows of the previous period in place.
    if (first) dialog->cancelled = guarded([this] { destroy(); });
}

void TradeStatement::przygotuj(const Period& period) {
    // The rows are fetched before the title changes, so if reading them throws, the old title
    // still matches the old rows.
    showRows(rowsOf(period));
    setTitle(period.inTitle(plainTitle_));
}

bool RaportSprzedazy::init() {
    addLineColumns("sprzedaży");
    // Added between the two shared groups so that the unit cost stands beside the prices and the
    // total cost, below, beside the values.
    grid_.addColumn({"Koszt jednostkowy\nsprzedaży", 14, &StatementRow::unitCost, priceColumn()});
    addValueColumns("sprzedaży");
    grid_.addColumn({"Koszt całkowity\nsprzedaży", 16, &StatementRow::cost});
    grid_.addColumn({"Zysk\njednostkowy", 14, &StatementRow::unitProfit});
    grid_.addColumn({"Zysk", 16, &StatementRow::profit});
    grid_.addColumn({"Narzut", 12, [](const StatementRow& row) { return percentText(row.markup()); }, {.right = true}});
    grid_.addColumn({"Marża", 12, [](const StatementRow& row) { return percentText(row.margin()); }, {.right = true}});

    const AmountFormat money{.digits = 14, .negative = true, .unit = "zł"};
    const AmountFormat percent{.digits = 6, .negative = true, .unit = "%"};
    addSymbolCriterion(filtr_, &StatementRow::symbol, {"FA", "KFA", "KWZ", "WZ"}, 3);
    addLineCriteria();
    filtr_.addAmount("Zysk jednostkowy", money, &StatementRow::unitProfit);
    filtr_.addAmount("Zysk całkowity", money, &StatementRow::profit);
    // A row without a markup is filtered as 0 %. With a value of 100 and a cost of 0 the profit is
    // 100 but there is no markup, so a filter for more than 10 % leaves the row out. The margin
    // does the same when the value is 0.
    filtr_.addAmount("Narzut", percent, [](const StatementRow& row) { return row.markup().value_or(0); });
    filtr_.addAmount("Marża", percent, [](const StatementRow& row) { return row.margin().value_or(0); });

    finishSetUp();
    return true;
}

// The advance item is looked up again for each period, so a change to it takes effect with the
// next list.
StatementRows RaportSprzedazy::rowsOf(const Period& period) {
    return salesRows(period, PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka));
}

bool RaportZakupow::init() {
    addLineColumns("zakupu");
    addValueColumns("zakupu");

    addSymbolCriterion(filtr_, &StatementRow::symbol, {"PZ", "KPZ"});
    filtr_.add<FreeText<PoleWaluty>>("Waluta", [](const StatementRow& row, const std::string& currency) {
        // When the currency asked for is domestic, a row passes if its own is domestic too, even
        // if the two are written differently. A foreign currency must match exactly.
        return Waluta::krajowa(currency) ? Waluta::krajowa(row.header->currency) : row.header->currency == currency;
    });
    addLineCriteria();

    finishSetUp();
    return true;
}

}  // namespace sp
