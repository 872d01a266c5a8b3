/*
 * Sums document headers into one row for each customer, kind and currency, split further by
 * representative and symbol on request, and shows the rows in a filterable grid. The window opens
 * empty and then asks for the parameters. Each confirmed dialog passes a scope on, from which the
 * rows are computed and the title, optional columns and filters are set to match. The last scope
 * that worked is kept and presets the next dialog.
 */
#include "reports/customer_turnover.h"

#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/ui/dialogs.h"
#include "reports/criteria.h"
#include "reports/grouping.h"
#include "reports/line_amounts.h"
#include "reports/period_dialog.h"
#include "suite/fields/currency_fields.h"
#include "suite/fields/customer_field.h"

namespace sp {
namespace {

using Sums = CustomerTurnoverRow;

constexpr char plainTitle[] = "Podsumowanie obrotów z kontrahentami";

// The empty symbol is sorted out first, so that it does not end up as Other. A symbol found in
// neither list counts as Other.
TurnoverKind kindOf(const Symbol& symbol) {
    if (symbol.empty()) return TurnoverKind::None;
    if (symbol.in(reportedSales)) return TurnoverKind::Sales;
    return symbol.in(reportedPurchases) ? TurnoverKind::Purchases : TurnoverKind::Other;
}

// The captions are indexed by the enum's value, so their order must follow that of TurnoverKind. A
// caption is also part of the grouping key, so two kinds with the same text would fall into one
// row.
const char* captionOf(TurnoverKind kind) {
    constexpr const char* captions[] = {"", "Inny", "Sprzedaż", "Zakupy"};
    return captions[static_cast<int>(kind)];
}

// A name stands only on the first of the rows that share it.
std::string nazwaSkrocona(const Sums& row, const Sums* above) {
    return above && above->customer == row.customer ? "" : row.customer;
}

// The customer is compared too: when the next customer has the same representative, the name is
// shown again.
std::string przedstawicielHandlowy(const Sums& row, const Sums* above) {
    const bool repeated = above && above->customer == row.customer && above->representative == row.representative;
    return repeated ? "" : row.representative;
}

}  // namespace

std::vector<CustomerTurnoverRow> customerTurnoverRows(const CustomerTurnoverScope& scope) {
    using namespace obrotyd;
    const Query headers = from(table)
                              .where(scope.period.covers(DATA_DOK) && !oneOf(SYMBOL, symbols::joined))
                              .only({SYMBOL, NAZWA_SKR, PRZED_HAND, WALUTA, WARTOSC_D, WARTOSC_F});
    OknoOczekiwania progress("Trwa generowanie raportu podsumowania obrotów z kontrahentami");
    Groups<Sums, 5> groups;
    for (const Row& header : headers.rows()) {
        const TurnoverKind kind = kindOf(header[SYMBOL]);
        // Without a split the empty text takes this place in the key, so all representatives of a
        // customer fall into one group. The symbol below works the same way.
        const std::string representative = scope.byRepresentative ? header[PRZED_HAND] : "";
        const std::string symbol = scope.bySymbol ? header[SYMBOL] : "";
        Sums& row = groups[{header[NAZWA_SKR], representative, captionOf(kind), symbol, header[WALUTA]}];
        // A count of zero marks a group that was just created. The assignment fills the
        // descriptive fields and leaves count and sums at their defaults, so it must come before
        // they are added to. Two headers of 100 and 50 net end as 2 documents and 150.
        if (row.documents == 0) row = {header[NAZWA_SKR], representative, kind, symbol, header[WALUTA]};
        ++row.documents;
        row.net += header[WARTOSC_D];
        row.gross += header[WARTOSC_F];
        progress.zrob();
    }
    return std::move(groups).sorted();
}

// Only the period is given here, the whole accounting year. The two splits keep the defaults of
// CustomerTurnoverScope: by symbol, but not by representative.
RaportPodsumowaniaObrotowKontrachentow::RaportPodsumowaniaObrotowKontrachentow()
    : Report(plainTitle), scope_{{pierwszyDzienRoku(RokKsiegowy()), ostatniDzienRoku(RokKsiegowy())}} {}

bool RaportPodsumowaniaObrotowKontrachentow::init() {
    addColumns();
    addCriteria();
    addButtons({
        {"Utwórz", Icon::New, Key::F2, [this] { utworz(false); }},
        printButton(),
        filterButton(),
        searchButton(Key::F9, {{"Nazwa skrócona kontrahenta", &Sums::customer}}),
    });
    // Put off rather than called here, so that init can finish before the first dialog opens.
    later(guarded([this] { utworz(true); }));
    return true;
}

void RaportPodsumowaniaObrotowKontrachentow::addColumns() {
    // Two of these columns are looked up again by caption in przygotuj, with a space in place of
    // the line break. A caption has to be changed in both places.
    grid_.setColumns({
        {"Nazwa skrócona\nkontrahenta", 25, nazwaSkrocona},
        {"Przedstawiciel\nhandlowy", 3, przedstawicielHandlowy},
        {"Typ", 8, [](const Sums& row) { return captionOf(row.kind); }},
        {"Symbol\ndokumentu", 25, [](const Sums& row) { return row.symbol.text(); }},
        {"Waluta", 5, &Sums::currency},
        {"Ilość", 14, &Sums::documents},
        {oFirma().CzyWVAT ? "Wartość\nnetto" : "Wartość", 16, &Sums::net},
    });
    // The gross column exists only for a firm with VAT; the net one then drops the word "netto"
    // from its caption otherwise.
    if (oFirma().CzyWVAT) grid_.addColumn({"Wartość\nbrutto", 16, &Sums::gross});
}

void RaportPodsumowaniaObrotowKontrachentow::addCriteria() {
    const auto ofKind = [](TurnoverKind kind) { return [kind](const Sums& row) { return row.kind == kind; }; };
    const AmountFormat money{.digits = 14, .negative = true};
    filtr_.add<FreeText<PoleKlienta>>("Kontrahent", equalText(&Sums::customer));
    filtr_.add<FreeText<PolePrzedstawicielaHandlowego>>("Przedstawiciel handlowy", equalText(&Sums::representative));
    filtr_.addChoice("Typ dokumentu", {{"Sprzedaż", ofKind(TurnoverKind::Sales)},
                                       {"Zakupy", ofKind(TurnoverKind::Purchases)},
                                       {"Inne", ofKind(TurnoverKind::Other)}});
    addSymbolCriterion(filtr_, &Sums::symbol, filterableSymbols());
    filtr_.add<FreeText<PoleWaluty>>("Waluta", equalText(&Sums::currency));
    filtr_.addAmount("Ilość", {.digits = 14, .negative = true, .unit = "jm."}, &Sums::documents);
    filtr_.addAmount("Wartość dokumentu", money, &Sums::net);
    filtr_.addAmount("Wartość faktury", money, &Sums::gross);
}

void RaportPodsumowaniaObrotowKontrachentow::utworz(bool first) {
    const auto dialog = build<PeriodDialog>("Wybierz parametry raportu", Size{340, 195}, 165);
    Panel& panel = dialog->form();
    auto& bySymbol = panel.make<PoleZaznaczenia>("Uwzględniaj podział na symbole dokumentów spichrzowych");
    auto& byRepresentative = panel.make<PoleZaznaczenia>("Uwzględniaj podział na przedstawicieli handlowych");
    panel.place(bySymbol, {10, 75}).ustawDana(scope_.bySymbol);
    panel.place(byRepresentative, {10, 45}).ustawDana(scope_.byRepresentative);
    dialog->preset(scope_.period);
    // The callback refers to the two checkboxes by reference, so it may run only while the
    // dialog's controls exist.
    dialog->confirmed = guarded([this, &bySymbol, &byRepresentative](const Period& period) {
        przygotuj({period, bySymbol.pobierzDana(), byRepresentative.pobierzDana()});
    });
    if (first) dialog->cancelled = guarded([this] { destroy(); });
    dialog->show();
}

void RaportPodsumowaniaObrotowKontrachentow::przygotuj(const CustomerTurnoverScope& scope) {
    // Computed before anything is changed: if reading fails, the old scope, title and rows stay
    // together.
    std::vector<Sums> rows = customerTurnoverRows(scope);
    scope_ = scope;
    setTitle(scope.period.inTitle(plainTitle));
    // Goes by the rows and not by the scope, so the column stays hidden when the split was asked
    // for but no document names a representative.
    grid_.showColumn("Przedstawiciel handlowy",
                     std::ranges::any_of(rows, [](const Sums& row) { return !row.representative.empty(); }));
    grid_.showColumn("Symbol dokumentu", scope.bySymbol);
    // Filters set for the previous rows are dropped first. A criterion without its split is then
    // disabled, because its field is empty in every row and a chosen symbol would match nothing.
    filtr_.reset();
    filtr_.enable("Przedstawiciel handlowy", scope.byRepresentative);
    filtr_.enable("Symbol dokumentu", scope.bySymbol);
    showRows(std::move(rows));
}

}  // namespace sp
