/*
 * Adds up the quantities of goods moved in a period, by warehouse, item and unit, for one type of
 * operation. The type chosen in the dialog decides which document symbols are read and which side
 * of production counts. Goods are described from a map loaded once beforehand, and lines that are
 * not in it drop out. The report remembers type, period and last dates only after the rows are
 * there, and the next dialog starts from them.
 */
#include "reports/goods_turnover.h"

#include <unordered_map>

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/keys.h"
#include "data/settings.h"
#include "platform/ui/dialogs.h"
#include "reports/grouping.h"
#include "reports/period_dialog.h"

namespace sp {
namespace {

using Production = OperationType::Production;

constexpr char plainTitle[] = "Łączne obroty towarami";

// The position in this table is what the dialog returns and type_ stores, so the list box must be
// filled in the same order.
constexpr OperationType operationTypes[] = {
    {"Wszystkie wydania towaru", symbols::issuesAndCorrections, Production::Substrates},
    {"Tylko wydania zewnętrzne (WZ,KWZ)", {"WZ", "KWZ"}, Production::None},
    {"Tylko wydania wewnętrzne (RW,MM-,PR)", {"RW", "MM-"}, Production::Substrates},
    {"Wszystkie przyjęcia towaru", {"PZ", "KPZ", "PW", "MM+"}, Production::Products},
    {"Tylko przyjęcia zewnętrzne (PZ,KPZ)", symbols::supplierReceipts, Production::None},
    {"Tylko przyjęcia wewnętrzne (PW,MM+,PR)", {"PW", "MM+"}, Production::Products},
};

// PR documents hold both sides of production, told apart by sign. Of two PR lines with 5 and -8, a
// type with Products reads the 5 and one with Substrates the -8. With None, PR is read only if the
// type lists it among its symbols.
Condition linesOfType(const OperationType& type) {
    using namespace obrotyt;
    const Condition listed = oneOf(SYMBOL, type.symbols);
    if (type.production == Production::None) return listed;
    return listed || (SYMBOL == "PR" && (type.production == Production::Products ? ILOSC > 0 : ILOSC < 0));
}

struct Description {
    std::string name;
    std::string classification;
};

// Only items marked TOWAR get in, and goodsTurnoverRows relies on that to leave the others out.
// The key takes in the warehouse, so one index may have a different name in each.
std::unordered_map<GoodsKey, Description> describeGoods() {
    using namespace towar;
    std::unordered_map<GoodsKey, Description> goods;
    for (const Row& item : from(table).where(TOWAR == true).only({SPICHRZ, INDEX, NAZWA, SWW}).rows()) {
        goods[GoodsKey::of(item)] = {item[NAZWA], item[SWW]};
    }
    return goods;
}

}  // namespace

std::vector<GoodsTurnoverRow> goodsTurnoverRows(const OperationType& type, const Period& period) {
    using namespace obrotyt;
    OknoOczekiwania progress("Trwa generowanie raportu");
    const auto goods = describeGoods();
    const Query lines = from(table).where(period.covers(DATA_DOK) && linesOfType(type));
    Groups<GoodsTurnoverRow, 3> groups;
    for (const Row& line : lines.only({SYMBOL, SPICHRZ, INDEX, JM, ILOSC}).rows()) {
        progress.zrob();
        const auto item = goods.find(GoodsKey::of(line));
        // Must come before the group is looked up, which would otherwise leave an empty row for an
        // item that is left out.
        if (item == goods.end()) continue;
        GoodsTurnoverRow& row = groups[{line[SPICHRZ], line[INDEX], line[JM]}];
        // An empty index marks a new group. The quantity is handed back to itself, so the sum
        // survives even if the line's index is empty and this branch runs again.
        if (row.index.empty()) {
            row = {line[SPICHRZ], line[INDEX], line[JM], item->second.name, item->second.classification, row.quantity};
        }
        // Substrates are stored as negative, so a PR line of -8 adds 8 to the issues. Other
        // symbols keep their sign: lines of 10 and -2 give 8.
        row.quantity += line[SYMBOL] == "PR" ? line[ILOSC].abs() : line[ILOSC];
    }
    return std::move(groups).sorted();
}

RaportObrotowPodsumowany::RaportObrotowPodsumowany() : Report(plainTitle) {}

bool RaportObrotowPodsumowany::init() {
    grid_.setColumns({
        {"Spichrz", 3, &GoodsTurnoverRow::warehouse, {.frozen = true}},
        {"Indeks", 20, &GoodsTurnoverRow::index, {.frozen = true}},
        {"Jednostka\nmiary", 12, &GoodsTurnoverRow::unit, {.frozen = true}},
        {"Nazwa", 40, &GoodsTurnoverRow::name},
        {"Symbol\nPKWiU", 10, &GoodsTurnoverRow::classification},
        {"Ilość", 14, &GoodsTurnoverRow::quantity, {.decimals = settings().IloscIMPP}},
    });
    addButtons({{"Utwórz", Icon::New, Key::F2, [this] { utworz(); }}, printButton()});
    later(guarded([this] { utworz(); }));
    return true;
}

std::vector<std::string> RaportObrotowPodsumowany::printedSubtitle() const {
    // A period that has no words gives no subtitle, rather than a caption with nothing after it.
    if (period_.inWords().empty()) return {};
    return {"Data dokumentu " + period_.inWords()};
}

void RaportObrotowPodsumowany::utworz() {
    const auto dialog = build<PeriodDialog>("Wybierz parametry raportu", Size{380, 165}, 105);
    auto& type = dialog->form().make<PoleZwijane>();
    for (const OperationType& each : operationTypes) type.addItem(each.caption);
    // The control returns the position of the chosen item, and type_ presets it with the last one
    // used.
    dialog->form().place("Typ operacji", 10, type, {130, 135, 240}).ustawDana(type_);
    dialog->preset(period_, lastDates_);
    dialog->confirmed = guarded([this, &type](const Period& period) { przygotuj(type.pobierzDana(), period); });
    dialog->show();
}

void RaportObrotowPodsumowany::przygotuj(int type, const Period& period) {
    // Comes first, so that a failed query leaves the remembered type, period and title as they
    // were.
    showRows(goodsTurnoverRows(operationTypes[type], period));
    type_ = type;
    period_ = period;
    // Each end is remembered only when it was given. After a period with no first date, the dialog
    // can still offer the first date used before it.
    if (period.first) lastDates_.first = period.first;
    if (period.last) lastDates_.last = period.last;
    setTitle(std::string(plainTitle) + " [" + std::string(operationTypes[type].caption) + "]");
}

}  // namespace sp
