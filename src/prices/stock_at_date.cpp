/*
 * Builds and shows a list of stock quantities and values as of a chosen day. After the window
 * opens, a dialog asks for the date, the price category and the negative stock option, and its
 * confirmation runs utworz, which values the goods one by one and fills the grid. The date and
 * category are then kept, because the title, the visibility of the value column and the totals
 * depend on them. An empty date means that no list has been built yet, and the filter and the
 * cancel handling rely on that.
 */
#include "prices/stock_at_date.h"

#include <algorithm>

#include "core/default_warehouse.h"
#include "goods/goods_texts.h"
#include "goods/prevent_negative_field.h"
#include "lines/current_warehouse.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printout.h"
#include "platform/ui/search_window.h"

namespace sp {
namespace {

constexpr Color belowMinimum{217, 83, 79};
// These captions also serve as keys: showColumn and dropColumn find the columns by them, so the
// grid must use the same constants.
constexpr char valueColumn[] = "Wartość";
constexpr char barcodeColumn[] = "EAN-13";

// The texts begin with a space because they are appended directly to a title or a label.
std::string pricesText(PriceCategory category) {
    switch (category) {
        case PriceCategory::Purchase: return " w cenach zakupu";
        case PriceCategory::Sale: return " w cenach sprzedaży";
        case PriceCategory::None: return " bez cen";
    }
    return {};
}

// Headings, rows and totals are parallel lists, so the same position has to go from all of them:
// dropping heading 6 also erases cell 6 of every row. A heading that is not found leaves the
// contents as they are.
void dropColumn(GridContents& contents, std::string_view heading) {
    const auto found = std::ranges::find(contents.headings, heading, &GridContents::Heading::text);
    if (found == contents.headings.end()) return;
    // Taken before the erase, which invalidates the iterator.
    const auto place = found - contents.headings.begin();
    contents.headings.erase(found);
    for (auto& row : contents.rows) row.erase(row.begin() + place);
    // Contents without a totals line have an empty list here, with nothing to erase.
    if (!contents.totals.empty()) contents.totals.erase(contents.totals.begin() + place);
}

class ParametersDialog : public OknoModalne {
public:
    ParametersDialog() : OknoModalne("Wybierz parametry raportu", {320, 140}) {}

    void anuluj() override {
        destroy();
        if (cancelled) cancelled();
    }

    // Must be set before the user can press OK, since confirm calls it without a check; cancelled
    // may stay empty.
    std::function<void(Date, PriceCategory, bool preventNegative)> confirmed;
    Action cancelled;

private:
    bool init() override {
        FormColumn rows = form().column({10, 110}, 100);
        rows.add("Na dzień", date_).setHint("Wprowadź dzień, na który mają być sporządzone stany spichrzowe");
        rows.add("Według cen", category_, 210).setHint("Wybierz wg. jakiej ceny ma być sporządzony stan spichrzowy");
        form().place(preventNegative_, {100, rows.y()});
        addOkCancel([this] { confirm(); });
        button("OK").setHint("Naciśnij, jeśli akceptujesz wprowadzone dane");
        button("Anuluj").setHint("Naciśnij, jeśli anulujesz wprowadzone dane");
        date_.setInputFocus();
        return true;
    }

    void confirm() {
        // The comparison is strict, so today is accepted and tomorrow is refused with the dialog
        // left open.
        if (date_.pobierzDana() > today()) {
            nieprawidlowePole("Nie można utworzyć stanów spichrzowych z przyszłą datą", date_);
            return;
        }
        destroy();
        confirmed(date_.pobierzDana(), category_.pobierzDana(), preventNegative_.pobierzDana());
    }

    PoleDaty date_;
    PoleWyboru<PriceCategory> category_{
        {{"zakupu", PriceCategory::Purchase}, {"sprzedaży", PriceCategory::Sale}, {"bez ceny", PriceCategory::None}}};
    PreventNegativeField preventNegative_;
};

class TotalsDialog : public OknoModalne {
public:
    TotalsDialog(const StanSpichrzowy& total, PriceCategory category)
        : OknoModalne("Zestawienie stanów spichrzowych", {320, 105}) {
        quantity_.ustawDana(total.STAN);
        value_.ustawDana(total.WARTOSC_SM);
        FormColumn rows = form().column({10, 75}, 170);
        rows.add("Całkowita ilość", quantity_, 140).disable();
        // Without prices the label is plain "Wartość"; pricesText would add " bez cen" to it.
        rows.add("Wartość" + (category == PriceCategory::None ? "" : pricesText(category)), value_, 140).disable();
        addButtons({{"OK", Icon::Ok, Key::None, [this] { destroy(); }}});
        button("OK").setInputFocus();
    }

private:
    PoleZlotowki quantity_{{.digits = 14, .decimals = stockDecimals(), .unit = "jm."}};
    PoleZlotowki value_{{.digits = 14, .negative = true, .unit = "zł"}};
};

}  // namespace

PlanStanowSpichrzowych::PlanStanowSpichrzowych()
    : PlanNaglowkaTowaru("Stany spichrzowe", {795, 500}, GoodsFilter::Scope::GoodsOnly) {}

bool PlanStanowSpichrzowych::init() {
    setUpGrid();
    addButtons({
        {"Utwórz", Icon::Run, Key::F2, [this] { rozpocznij(); }},
        {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }},
        {"Filtry", Icon::Filter, Key::F6, [this] { ustawFiltr(); }},
        {"Suma", Icon::Sum, Key::None, [this] { suma(); }},
        {"Obroty", Icon::Turnover, Key::None, [this] { obroty(); }},
        {"Wyszukaj", Icon::Search, Key::None, [this] { wyszukaj(); }},
        {"Spichrz", Icon::Warehouse, Key::F9, [] { ZmienSpichrz(); }},
    });
    // Handed to later rather than called here, so that init can finish before the dialog is
    // opened.
    later(guarded([this] { rozpocznij(); }));
    return true;
}

void PlanStanowSpichrzowych::setUpGrid() {
    using namespace towar;
    // Turns a field of the goods table into a column getter. The field is copied into the getter,
    // which outlives this call.
    const auto of = [](const auto& field) { return [field](const StanSpi& row) { return row.goods[field]; }; };
    przegladarka_.setColumns({
        {"Indeks", 30, of(INDEX), {.frozen = true}},
        {"Nazwa", 50, of(NAZWA)},
        {"Stan", 14, of(STAN), {.decimals = stockDecimals()}},
        {"Stan\nminimalny", 14, of(MINIM), {.decimals = stockDecimals()}},
        {"Jednostka\nmiary", 12, of(JM)},
        {valueColumn, 15, &StanSpi::WARTOSC_SM, {.summed = true}},
        {barcodeColumn, 13, of(EAN13)},
        {"Symbol SWW\nPKWiU", 20, of(SWW)},
    });
    przegladarka_.colorBlock = [](const StanSpi& row) -> RowColors {
        // Marks goods below their minimum: a minimum of 10 with 8 in stock is coloured, 10 with 10
        // is not. The stock compared is that of the chosen day, as utworz writes it into the row.
        if (Opcje().tabelaBezKoloru || row.goods[MINIM] <= row.goods[STAN]) return {};
        return {.background = belowMinimum};
    };
    setUp(przegladarka_);
}

void PlanStanowSpichrzowych::rozpocznij() {
    const auto dialog = open<ParametersDialog>();
    dialog->confirmed = guarded(
        [this](Date date, PriceCategory category, bool preventNegative) { utworz(date, category, preventNegative); });
    // Cancelling the first dialog closes the window, as there is no list to show. Once a list
    // exists, cancelling just returns to it.
    if (data_.empty()) dialog->cancelled = guarded([this] { destroy(); });
}

void PlanStanowSpichrzowych::utworz(Date date, PriceCategory category, bool preventNegative) {
    using namespace towar;
    if (date.empty()) date = today();
    const Query goods = from(table)
                            .where(TOWAR == true)
                            .orderBy({SPICHRZ, INDEX})
                            .only({SWW, EAN13, NAZWA, JM, TOWAR, STAWKAVAT, CENA, CENA_ZAK, CENA_WAZ, MINIM, MARZA});

    OknoPostepu progress(from(table).count(), "Trwa generowanie stanów spichrzowych");
    // Built once for the day and shared by all the items in the loop. Its callback reports a step
    // of 0, so the bar is served without counting an item.
    const StockOnDay day(date, std::nullopt, [&] { progress.zrob(0); });
    std::vector<StanSpi> rows;
    for (const Row& item : goods.rows()) {
        const StanSpichrzowy valued = dlaTowaru(item, day, category, preventNegative);
        rows.push_back({item, valued.WARTOSC_SM});
        // Overwrites the stock in the row's own copy, so the grid, the colouring and the totals
        // all read the quantity of that day.
        rows.back().goods[STAN] = valued.STAN;
        progress.zrob();
    }

    // Set before aktualizujFiltr, which does nothing while the date is empty and builds the title
    // from both values. Coming after the loop, they also keep their old values if the valuation
    // throws, and the previous list stays with its title.
    data_ = date;
    kategoria_ = category;
    aktualizujFiltr();
    przegladarka_.setRows(std::move(rows));
    przegladarka_.setPosition(0);
}

std::optional<Row> PlanStanowSpichrzowych::currentGoods() const {
    const auto row = przegladarka_.current();
    return row ? std::optional(row->goods) : std::nullopt;
}

void PlanStanowSpichrzowych::aktualizujFiltr() {
    if (data_.empty()) return;
    ustawNazweOkna();
    // The test expects a goods row, so it is wrapped to look inside StanSpi. It is captured as it
    // is now; a changed filter takes effect after another call.
    przegladarka_.setFilter([passes = filtr_.test()](const StanSpi& row) { return passes(row.goods); });
}

void PlanStanowSpichrzowych::ustawNazweOkna() {
    setTitle("Stany spichrzowe [Spichrz " + currentWarehouseName() + " na dzień " + data_.toString() +
             pricesText(kategoria_) + "]");
    // The value column is hidden when the list was made without prices, and comes back with the
    // next priced one.
    przegladarka_.showColumn(valueColumn, kategoria_ != PriceCategory::None);
}

void PlanStanowSpichrzowych::suma() {
    StanSpichrzowy total;
    {
        OknoPostepu progress(przegladarka_.rowCount(), "Trwa obliczanie wartości sum stanów spichrzowych");
        for (const StanSpi* row : przegladarka_.shown()) {
            total.STAN += row->goods[towar::STAN];
            total.WARTOSC_SM += row->WARTOSC_SM;
            progress.zrob();
        }
    }
    przegladarka_.setPosition(0);
    open<TotalsDialog>(total, kategoria_)->bNaKoniec = guarded([this] { przegladarka_.setInputFocus(); });
}

void PlanStanowSpichrzowych::wyszukaj() {
    OknoSzukania::open(przegladarka_, {{"Indeks", [](const StanSpi& row) { return row.goods[towar::INDEX]; }},
                                       {"Nazwa", [](const StanSpi& row) { return row.goods[towar::NAZWA]; }}});
}

void PlanStanowSpichrzowych::drukuj() {
    GridContents contents = przegladarka_.contents();
    // Works on a copy of the contents, so the barcode column stays in the grid on the screen.
    if (!settings().SpichrzStanyZEAN) dropColumn(contents, barcodeColumn);
    previewList(title(), printedSubtitle(), std::move(contents));
}

}  // namespace sp
