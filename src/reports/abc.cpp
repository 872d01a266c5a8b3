/*
 * Computes an ABC analysis of sales. The data passes through in stages: salesByItem sums the lines
 * of a warehouse per item, classified ranks those rows and gives them letters, and abcClasses and
 * abcCurve read the ranked rows for the summary and the chart. The later two rely on the letters
 * and running shares, so classified has to come first.
 */
#include "reports/abc.h"

#include <algorithm>

#include "data/document_tables.h"
#include "platform/values/text.h"
#include "reports/line_amounts.h"
#include "suite/business/currency.h"

namespace sp {
namespace {

constexpr int shareOfA = 75;
constexpr int shareOfB = 20;

// A zero total, as with no sales, gives 0 instead of a division by zero.
Decimal shareOf(Decimal part, Decimal whole) {
    return whole.isZero() ? 0 : 100 * part / whole;
}

/// Returns can make the total so small that a share runs into thousands.
Decimal capped(Decimal share) {
    // For example, sales of 5000 with returns of 4900 leave a total of 100, and a share of 5000
    // percent becomes 999.99.
    return std::min(share, 999.99_d);
}

}  // namespace

std::vector<AbcRow> salesByItem(const std::string& warehouse, const Period& period,
                                const std::optional<GoodsKey>& advance) {
    const Pairing pairing{symbols::salesCorrections, obrotyt::RABAT};
    // An item is named as on its line entered last.
    struct Sold {
        AbcRow row;
        RowId latest = 0;
    };
    // Items kept apart from the map of their places, which stays small enough to be quick to search.
    std::vector<Sold> sold;
    std::unordered_map<std::string, std::size_t> placeOf;
    const Query sales =
        from(obrotyd::table).where(period.covers(obrotyd::DATA_DOK) && oneOf(obrotyd::SYMBOL, reportedSales));
    // Sums need no order; that of dates tells the storage to find the period's headers through their order.
    walkDocuments(
        sales.orderBy({obrotyd::DATA_DOK}), line::SPICHRZ == warehouse && otherThan(advance),
        "Trwa generowanie raportu klasyfikacji ABC sprzedaży",
        [&](const SharedHeader& header, const Row& line) {
            // The size before insertion is the position the new item is about to take, so the map
            // and the vector stay in step as long as each new key is followed by exactly one
            // emplace_back.
            const auto [place, added] = placeOf.try_emplace(line[line::INDEX], sold.size());
            if (added) sold.emplace_back().row.index = line[line::INDEX];
            Sold& item = sold[place->second];
            AbcRow& row = item.row;
            // The line with the highest id decides the name and unit, so the result does not
            // depend on the order in which lines are visited, which anyOrder leaves open.
            if (line.id() > item.latest) {
                item.latest = line.id();
                row.name = line[line::NAZWA];
                row.unit = line[line::JM];
            }
            for (const LineAmount& amount : amountsOf(line, pairing)) {
                const Decimal net = netPriceOf(amount, *header, header->date);
                row.quantity += amount.quantity;
                row.value += Kursy::przelicz(net, header->rate, header->currency) * amount.quantity;
            }
        },
        {.anyOrder = true,
         .lineFields = {line::INDEX, line::NAZWA, line::JM, obrotyt::ILOSC, obrotyt::CENA, obrotyt::RABAT,
                        obrotyt::STAWKAVAT, obrotyt::ILOSC_RZ, obrotyt::CENA_RZ, obrotyt::RABAT_RZ, obrotyt::STAWKA_RZ},
         .headerFields = {obrotyd::DATA_DOK, obrotyd::CENA_BRT, obrotyd::WALUTA, obrotyd::KURS}});

    std::vector<AbcRow> rows;
    for (Sold& item : sold) rows.push_back(std::move(item.row));
    std::ranges::sort(rows, {}, &AbcRow::index);
    return rows;
}

std::vector<AbcRow> classified(std::vector<AbcRow> rows) {
    // A stable sort leaves items of equal value in the order they came in, which after salesByItem
    // is by index.
    std::ranges::stable_sort(rows, std::greater(), &AbcRow::value);
    Decimal total;
    for (const AbcRow& row : rows) total += row.value;

    Decimal runningValue;
    Decimal runningShare;
    Decimal inA;
    Decimal inB;
    for (AbcRow& row : rows) {
        row.share = capped(zaokraglij(shareOf(row.value, total), 2));
        runningValue += row.value;
        runningShare += row.share;
        // A row with a blank index gets no running figures of its own, though its amounts count
        // towards those of the rows after it.
        if (!text::blank(row.index)) {
            row.runningValue = runningValue;
            row.runningShare = capped(runningShare);
        }
        // The sum is tested before the row is added, so the row that crosses a limit still belongs
        // to the class. Shares of 60, 16, 12, 9 and 3 give A, A, B, B, C: 60 is under 75, so 16
        // joins A; 12 is under 20, so 9 joins B; the sums are then 76 and 21.
        if (inA < shareOfA) {
            row.letter = "A";
            inA += row.share;
        } else if (inB < shareOfB) {
            row.letter = "B";
            inB += row.share;
        } else {
            row.letter = "C";
        }
    }
    return rows;
}

std::vector<AbcClass> abcClasses(const std::vector<AbcRow>& ranked) {
    std::vector<AbcClass> classes = {{"A"}, {"B"}, {"C"}};
    Decimal total;
    for (const AbcRow& row : ranked) {
        // Dereferenced without a check, so each row must already have the letter A, B or C.
        AbcClass& own = *std::ranges::find(classes, row.letter, &AbcClass::letter);
        ++own.count;
        own.value += row.value;
        total += row.value;
    }
    for (AbcClass& each : classes) {
        each.countShare = shareOf(each.count, std::ssize(ranked));
        each.valueShare = shareOf(each.value, total);
    }
    return classes;
}

AbcCurve abcCurve(const std::vector<AbcRow>& ranked) {
    AbcCurve curve{.points = {{0, 0}}};
    for (int place = 0; const AbcRow& row : ranked) {
        const Decimal items = shareOf(++place, std::ssize(ranked));
        curve.points.push_back({items, row.runningShare});
        // Strict limits leave out the row that reaches them. Running shares of 60, 76, 88, 97 and
        // 100 over five items give endOfA 20 and endOfB 60.
        if (row.runningShare < shareOfA) curve.endOfA = items;
        if (row.runningShare < shareOfA + shareOfB) curve.endOfB = items;
    }
    return curve;
}

}  // namespace sp
