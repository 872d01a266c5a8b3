/*
 * Shows the stock of the default warehouse in four age buckets and marks the items that sell too
 * slowly. The window builds its columns and criteria once, then fills them through przygotuj,
 * first for today and later for the day and thresholds that the dialog hands back. Each run
 * replaces the rows, keeps the thresholds for the next dialog and rewords the headings and
 * criteria to match. Changing the warehouse leads back to the dialog.
 */
#include "reports/slow_moving.h"

#include "core/default_warehouse.h"
#include "data/settings.h"
#include "reports/cells.h"

namespace sp {
namespace {

constexpr char plainTitle[] = "Zestawienie towarów trudno zbywalnych";
// One more than the thresholds: three limits cut the ages into four buckets.
constexpr int bucketCount = 4;
constexpr Color slowMovingColor{217, 83, 79};

class AgeingDialog : public OknoModalne {
public:
    using Create = std::function<void(Date, const AgeThresholds&)>;

    AgeingDialog(const AgeThresholds& thresholds, Create create)
        : OknoModalne("Tworzenie zestawienia towarów trudno zbywalnych...", {320, 175}), create_(std::move(create)) {
        showThresholds(thresholds);
    }

private:
    bool init() override {
        auto column = form().column({10, 140}, 110);
        column.add("Utwórz na dzień", day_);
        for (int i = 0; i < std::ssize(fields_); ++i) {
            form().label("dni", {180, column.y()});
            // The index of the changed field goes along, so that keptIncreasing knows which value
            // the user has just set; the result is written back to all three fields.
            column.add("Próg " + std::to_string(i + 1), fields_[i], 60).bZmiana = [this, i] {
                showThresholds(keptIncreasing(thresholds(), i));
            };
        }
        addOkCancel([this] { accept(); }, Key::F2);
        return true;
    }

    AgeThresholds thresholds() const {
        return {fields_[0].pobierzDana(), fields_[1].pobierzDana(), fields_[2].pobierzDana()};
    }

    void showThresholds(const AgeThresholds& thresholds) {
        for (std::size_t i = 0; i < thresholds.size(); ++i) fields_[i].ustawDana(thresholds[i]);
    }

    /// A day left empty means today.
    void accept() {
        const Date day = day_.pobierzDana().empty() ? today() : day_.pobierzDana();
        // The dialog stays open, so that the user can correct the day.
        if (day > today()) {
            nieprawidlowePole("Nie można utworzyć zestawienia towarów trudno zbywalnych z przyszłą datą", day_);
            return;
        }
        destroy();
        create_(day, thresholds());
    }

    Create create_;
    PoleDaty day_;
    // The staggered ranges leave room for a larger value in the next field: even 997 in the first
    // can be followed by 998 and 999.
    PoleObrotowe fields_[3] = {{1, 997}, {2, 998}, {3, 999}};
};

using Figure = Decimal StockAgeRow::Portion::*;
constexpr Figure quantity = &StockAgeRow::Portion::quantity;
constexpr Figure value = &StockAgeRow::Portion::value;

// Serves both the grid's columns and the filter's criteria, so the two read the same number.
auto inBucket(int bucket, Figure figure) {
    return [=](const StockAgeRow& row) { return row.buckets[bucket].*figure; };
}

auto slowPart(Figure figure) {
    return [=](const StockAgeRow& row) { return row.slow.*figure; };
}

// Blank for an item without a sale period, where a slow part would mean nothing. The filter uses
// slowPart instead, since it compares plain numbers.
auto slowPartCell(Figure figure) {
    return [=](const StockAgeRow& row) { return row.salePeriod > 0 ? Cell(row.slow.*figure) : Cell(); };
}

// The first bucket gives "TERMIN1" and "WARTOSC1". addColumns and nameBuckets must both take ids
// from here, or the headings would not find their columns.
std::string columnId(int bucket, Figure figure) {
    return (figure == quantity ? "TERMIN" : "WARTOSC") + std::to_string(bucket + 1);
}

std::string boughtCaption(Figure figure) {
    return figure == quantity ? "Ilość towaru zakupionego" : "Wartość towaru zakupionego";
}

// Thresholds 30, 60 and 90 give "do 30", "31-60", "61-90" and "ponad 90".
std::string agesInHeading(int bucket, const AgeThresholds& thresholds) {
    if (bucket == 0) return "do " + std::to_string(thresholds.front());
    if (bucket == bucketCount - 1) return "ponad " + std::to_string(thresholds.back());
    return std::to_string(thresholds[bucket - 1] + 1) + "-" + std::to_string(thresholds[bucket]);
}

// The first bucket starts from 0, as in "od 0 do 30"; the last has no upper end, as in "od 90".
std::string agesInFilter(int bucket, const AgeThresholds& thresholds) {
    const std::string from = "od " + std::to_string(bucket == 0 ? 0 : thresholds[bucket - 1]);
    return bucket == bucketCount - 1 ? from : from + " do " + std::to_string(thresholds[bucket]);
}

std::string salePeriodOf(const StockAgeRow& row) {
    return salePeriodText(row.salePeriod);
}

std::string lastMovementOf(const StockAgeRow& row) {
    return lastMovementText(row.daysSinceMovement);
}

}  // namespace

RaportTerminarzaTowarow::RaportTerminarzaTowarow() : Report(plainTitle) {}

bool RaportTerminarzaTowarow::init() {
    addColumns();
    addCriteria();
    grid_.colorBlock = [](const StockAgeRow& row) {
        return row.slowMoving() && !Opcje().tabelaBezKoloru ? RowColors{.background = slowMovingColor} : RowColors();
    };
    addButtons({
        {"Utwórz", Icon::New, Key::F2, [this] { rozpocznij(); }},
        printButton(),
        filterButton(),
        searchButton(Key::F7, {{"Indeks", &StockAgeRow::index}, {"Nazwa", &StockAgeRow::name}}),
        {"Spichrz", Icon::Warehouse, Key::F9, [this] { ZmienSpichrz(guarded([this] { rozpocznij(); })); }},
    });
    // Comes after the columns and criteria, because it words both of them.
    przygotuj(today(), thresholds_);
    return true;
}

void RaportTerminarzaTowarow::addColumns() {
    grid_.addColumn({"Indeks", 20, &StockAgeRow::index, {.frozen = true}});
    for (int bucket = 0; bucket < bucketCount; ++bucket) {
        // The headings stay empty until nameBuckets fills them, since they depend on the
        // thresholds.
        grid_.addColumn({"", 14, inBucket(bucket, quantity), {columnId(bucket, quantity), reportedQuantityDecimals()}});
        grid_.addColumn({"", 16, inBucket(bucket, value), {.id = columnId(bucket, value), .summed = true}});
    }
    grid_.addColumn({"Normalny okres\nzbywania towaru", 11, salePeriodOf, {.right = true}});
    grid_.addColumn({"Ilość towaru\ntrudno zbywalnego", 14, slowPartCell(quantity), quantityColumn()});
    grid_.addColumn({"Wartość towaru\ntrudno zbywalnego", 14, slowPartCell(value), {.summed = true}});
    grid_.addColumn({"Ostatni\nobrót towarem", 14, lastMovementOf, {.right = true}});
    grid_.addColumn({"Nazwa", 50, &StockAgeRow::name});
}

void RaportTerminarzaTowarow::addCriteria() {
    const AmountFormat units{9, reportedQuantityDecimals(), false, "j.m."};
    const AmountFormat money{10, 2, false, "zł"};
    // These eight criteria must be added first, and in this order: nameBuckets addresses them by
    // number from 0.
    for (int bucket = 0; bucket < bucketCount; ++bucket) {
        filtr_.addAmount(boughtCaption(quantity), units, inBucket(bucket, quantity), Comparison::Less);
        filtr_.addAmount(boughtCaption(value), money, inBucket(bucket, value), Comparison::Less);
    }
    filtr_.addChoice("Towary",
                     {{"trudno zbywalne", &StockAgeRow::slowMoving}, {"łatwo zbywalne", &StockAgeRow::easilySold}});
    filtr_.addAmount("Ilość towaru trudno zbywalnego", units, slowPart(quantity), Comparison::Less);
    filtr_.addAmount("Wartość towaru trudno zbywalnego", money, slowPart(value), Comparison::Less);
}

// Offers the thresholds of the last run, not the initial ones.
void RaportTerminarzaTowarow::rozpocznij() {
    open<AgeingDialog>(thresholds_,
                       guarded([this](Date day, const AgeThresholds& thresholds) { przygotuj(day, thresholds); }));
}

void RaportTerminarzaTowarow::przygotuj(Date day, const AgeThresholds& thresholds) {
    const std::string warehouse = settings().cDomyslnySpichrz;
    // The rows are worked out before anything else changes. If that throws, the old rows still
    // stand under the thresholds, headings and title that belong to them.
    showRows(stockAges(warehouse, day, thresholds));
    thresholds_ = thresholds;
    nameBuckets();
    // The title gives the day just when it is not today.
    const std::string when = day == today() ? "" : " na dzień " + day.toString();
    setTitle(std::string(plainTitle) + " [" + defaultWarehouseInWords() + when + "]");
}

void RaportTerminarzaTowarow::nameBuckets() {
    // Counts in the order in which addCriteria added them, quantity before value: the value of the
    // second bucket is number 3.
    int criterion = 0;
    for (int bucket = 0; bucket < bucketCount; ++bucket) {
        for (const Figure figure : {quantity, value}) {
            const std::string bought = boughtCaption(figure);
            grid_.ustawNaglowek(columnId(bucket, figure),
                                bought + "\n" + agesInHeading(bucket, thresholds_) + " dni temu");
            filtr_.setCaption(criterion++, bought + " " + agesInFilter(bucket, thresholds_) + " dni temu");
        }
    }
}

}  // namespace sp
