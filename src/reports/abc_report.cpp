/*
 * Shows the ABC classification of the default warehouse's sales in a grid. Opening the report, or
 * accepting a period in the dialog, leads to one method that queries the sales, ranks them, shows
 * the rows and then renames the window. The class sums and the curve are worked out from the
 * grid's rows when their button is pressed, so they need no query of their own. After a change of
 * warehouse the period is asked for again.
 */
#include "reports/abc_report.h"

#include "core/default_warehouse.h"
#include "data/settings.h"
#include "goods/special_goods.h"
#include "reports/abc_views.h"
#include "reports/cells.h"

namespace sp {
namespace {

class AbcPeriodDialog : public OknoModalne {
public:
    explicit AbcPeriodDialog(std::function<void(const Period&)> create)
        : OknoModalne("Podaj okres za który chcesz utworzyć raport", {320, 110}), create_(std::move(create)) {}

private:
    bool init() override {
        auto column = form().column({10, 80}, 100);
        column.add("Od", first_).ustawDana(pierwszyDzienMiesiaca(today()));
        column.add("Do", last_);
        addOkCancel([this] { accept(); }, Key::F2);
        return true;
    }

    void accept() {
        // Only an end before the start is refused, so a period of one day passes. The dialog stays
        // open on a refusal.
        if (last_.pobierzDana() < first_.pobierzDana()) {
            nieprawidlowePole("Proszę podać prawidłowy zakres dat.", last_);
            return;
        }
        // The callback and both date fields are still read after this call, so the dialog object
        // has to outlive it.
        destroy();
        create_({first_.pobierzDana(), last_.pobierzDana()});
    }

    std::function<void(const Period&)> create_;
    PoleDaty first_;
    PoleDaty last_;
};

}  // namespace

bool RaportABC::init() {
    grid_.setColumns({
        {"Indeks", 20, &AbcRow::index},
        {"Nazwa", 50, &AbcRow::name},
        {"Jednostka\nmiary", 12, &AbcRow::unit},
        {"Ilość", 12, &AbcRow::quantity, {.decimals = settings().IloscIMPP}},
        {"Wartość\nsprzedaży", 18, &AbcRow::value, {.summed = true}},
        {"Udział", 7, [](const AbcRow& row) { return percentText(row.share); }, {.right = true}},
        {"Wartość\nskumulowana", 18, &AbcRow::runningValue},
        {"Udział\nskumulowany", 7, [](const AbcRow& row) { return percentText(row.runningShare); }, {.right = true}},
        {"Klasa", 1, &AbcRow::letter},
    });
    addButtons({
        {"Utwórz", Icon::New, Key::F2, [this] { rozpocznij(); }},
        printButton(),
        {"Sumy", Icon::Sum, Key::F6, [this] { showAbcClasses(abcClasses(grid_.rows()), scope_); }},
        {"Wykres", Icon::Chart, Key::F7,
         [this] {
             if (!grid_.rows().empty()) showAbcCurve(abcCurve(grid_.rows()));
         }},
        searchButton(Key::None, {{"Indeks", &AbcRow::index}, {"Nazwa towaru bądź usługi", &AbcRow::name}}),
        {"Spichrz", Icon::Warehouse, Key::F9, [this] { ZmienSpichrz(guarded([this] { rozpocznij(); })); }},
    });
    ramka().rozmiesc(3);
    // The first report needs no dialog. It must come after the columns are set, since it fills the
    // grid.
    przygotuj({pierwszyDzienRoku(today().year()), today()});
    return true;
}

void RaportABC::rozpocznij() {
    open<AbcPeriodDialog>(guarded([this](const Period& period) { przygotuj(period); }));
}

void RaportABC::przygotuj(const Period& period) {
    const std::string warehouse = settings().cDomyslnySpichrz;
    // Only read: the classification asks nothing, and a firm without the service has no advance to leave out.
    const auto advance = PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka, false);
    // The query runs before the scope and the title change, so if it throws, both still describe
    // the rows on show.
    showRows(classified(salesByItem(warehouse, period, advance)));
    scope_ = defaultWarehouseInWords() + " z okresu " + period.inWords();
    setTitle("Klasyfikacja ABC sprzedaży [" + scope_ + "]");
}

}  // namespace sp
