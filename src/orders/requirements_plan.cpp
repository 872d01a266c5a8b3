/*
 * Shows the requirements plan in a grid, either for all open orders or for a single one. With a
 * single order the plan is worked out during init; otherwise a dialog first asks how rows are to
 * be grouped. Both ways end in przygotuj, which reads the data, plans with options_ and fills the
 * grid. The options are kept between runs, so the dialog opens with the last choice.
 */
#include "orders/requirements_plan.h"

#include <utility>

#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"

namespace sp {
namespace {

// Named because przygotuj finds the columns by these captions again when it shows or hides them.
constexpr char dateColumn[] = "Na dzień";
constexpr char customerColumn[] = "Kontrahent";

const char* zrodlo(const Requirement& row) {
    if (row.source == Requirement::Source::Stock) return "Stan spichrzowy";
    return row.source == Requirement::Source::Production ? "Produkcja" : "Zakup";
}

class GroupingDialog : public OknoModalne {
public:
    GroupingDialog(PlanningOptions options, std::function<void(const PlanningOptions&)> chosen)
        : OknoModalne("Wybierz parametry", {340, 105}), options_(std::move(options)), chosen_(std::move(chosen)) {}

private:
    bool init() override {
        FormColumn column = form().column({10, 75}, 10);
        column.add(daty_).ustawDana(options_.lDaty);
        column.add(kontrahenci_).ustawDana(options_.lKontrahenci);
        addOkCancel([this] { accept(); }, Key::None, "Utwórz");
        return true;
    }

    // Only the two flags change, so a plan for one order keeps its `only`. destroy() comes last
    // because chosen_ and options_ belong to this window.
    void accept() {
        options_.lDaty = daty_.pobierzDana();
        options_.lKontrahenci = kontrahenci_.pobierzDana();
        chosen_(options_);
        destroy();
    }

    PlanningOptions options_;
    std::function<void(const PlanningOptions&)> chosen_;
    PoleZaznaczenia daty_{"Uwzględniaj daty"};
    PoleZaznaczenia kontrahenci_{"Uwzględniaj kontrahentów"};
};

}  // namespace

// A single order has one customer, so grouping by customer starts switched off; grouping by date
// keeps its default, on.
PlanZapotrzebowania::PlanZapotrzebowania(const std::optional<DocumentKey>& order)
    : Plan("Zapotrzebowanie", {795, 500}), options_{.lKontrahenci = !order, .only = order}, asksFirst_(!order) {}

bool PlanZapotrzebowania::init() {
    przegladarka_.setColumns({
        {dateColumn, 10, &Requirement::date},
        {customerColumn, 25, &Requirement::customer},
        {"Spi", 3, [](const Requirement& row) { return row.goods.warehouse; }},
        {"Indeks", 20, [](const Requirement& row) { return row.goods.index; }},
        {"Nazwa", 50, &Requirement::name},
        {"Ilość", 14, &Requirement::quantity, {.decimals = requirementDecimals()}},
        {"Jednostka\nmiary", 12, &Requirement::unit},
        {"Źródło", 15, zrodlo},
        {"Wymagany przez", 100, &Requirement::requiredBy},
    });
    setGrid(przegladarka_);
    addButtons({
        {"Nowy", Icon::New, Key::F2, [this] { utworz(); }},
        {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }},
    });
    if (options_.only) przygotuj();
    return true;
}

void PlanZapotrzebowania::focusRegained() {
    // The flag is cleared before the dialog opens, so the focus coming back from it does not open
    // it again. After a cancelled dialog, "Nowy" is the way to a plan.
    if (std::exchange(asksFirst_, false)) utworz();
}

std::vector<std::string> PlanZapotrzebowania::printedSubtitle() const {
    if (!options_.only) return {};
    return {"Zamówienie " + options_.only->fullNumber()};
}

void PlanZapotrzebowania::utworz() {
    open<GroupingDialog>(options_, guarded([this](const PlanningOptions& chosen) {
                             options_ = chosen;
                             przygotuj();
                             przegladarka_.setInputFocus();
                         }));
}

// Reads the orders and stock anew on each run. A column is hidden when its option is off, since
// the planner then leaves that value empty and merges the rows: needs of 5 on the 3rd and 2 on the
// 8th, for the same item, source and customer, become one row of 7 without dates.
void PlanZapotrzebowania::przygotuj() {
    const OknoOczekiwania progress("Trwa zbieranie danych");
    przegladarka_.setRows(planRequirements(readPlanningData(), options_));
    przegladarka_.showColumn(dateColumn, options_.lDaty);
    przegladarka_.showColumn(customerColumn, options_.lKontrahenci);
    przegladarka_.setPosition(0);
}

}  // namespace sp
