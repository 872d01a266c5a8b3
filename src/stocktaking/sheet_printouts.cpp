/*
 * Builds the printed sheets and opens each one in a preview. The three public functions choose the
 * figure columns and hand them to contentsOf, which puts them after five fixed columns that name
 * the item, fills one line per row and adds up the columns that carry an amount. previewSheet then
 * wraps the result in a printout, with the VAT table, where there is one, between the rows and the
 * signatures. The registered goods are read afresh for each printout, and nothing is kept between
 * calls.
 */
#include "stocktaking/sheet_printouts.h"

#include <map>
#include <unordered_map>

#include "data/goods_tables.h"
#include "data/settings.h"
#include "goods/goods_texts.h"
#include "platform/ui/printout.h"
#include "suite/printing/amounts.h"

namespace sp {
namespace {

using namespace sheet;
using printing::amountText;

/// A column that follows those that name the item.
struct Figure {
    std::string heading;
    std::function<std::string(const Row&)> text;
    /// Set in a column that is added up.
    std::function<Decimal(const Row&)> amount;
};

// The lambda copies the field and the decimals, so a column does not depend on the arguments still
// existing when the rows are read.
Figure number(std::string heading, const Field<Decimal>& field, int decimals) {
    return {std::move(heading), [=](const Row& row) { return amountText(row[field], decimals); }};
}

Figure quantity(std::string heading, const Field<Decimal>& field) {
    return number(std::move(heading), field, stockDecimals());
}

Figure price(std::string heading, const Field<Decimal>& field) {
    return number(std::move(heading), field, settings().SpichrzIMPP);
}

// The cell's text and its share of the total come from the same function, so a new summed column
// needs only one definition.
Figure summed(std::string heading, const std::function<Decimal(const Row&)>& amount) {
    return {std::move(heading), [=](const Row& row) { return amountText(amount(row)); }, amount};
}

// With no amount set, the column is not added up, so the unfilled count sheet ends without a line
// of totals.
Figure toFillIn(std::string heading) {
    return {std::move(heading), [](const Row&) { return std::string(); }};
}

Decimal countedValue(const Row& row) {
    return zaokraglij(row[ILOSC_S] * row[CENA_S], 2);
}

// Blank where the count agrees with the book quantity. A shortage comes out negative: 7 counted
// against 10 in the books gives -3.
std::string differenceText(const Row& row) {
    return row[ILOSC_S] == row[ILOSC] ? "" : amountText(row[ILOSC_S] - row[ILOSC], stockDecimals());
}

struct Registered {
    std::string name;
    std::string unit;
};

/// A sheet keeps no units, and no name in a row that was added by hand.
std::unordered_map<GoodsKey, Registered> registeredGoods() {
    std::unordered_map<GoodsKey, Registered> goods;
    for (const Row& item : from(towar::table).only({towar::SPICHRZ, towar::INDEX, towar::NAZWA, towar::JM}).rows()) {
        goods[GoodsKey::of(item)] = {item[towar::NAZWA], item[towar::JM]};
    }
    return goods;
}

GridContents contentsOf(const Query& rows, const std::vector<Figure>& figures) {
    GridContents contents{.headings = {{"Lp.", 5, true}, {"Spichrz", 7}, {"Indeks", 20}, {"Nazwa", 45}, {"JM", 6}}};
    const std::size_t firstFigure = contents.headings.size();
    for (const Figure& figure : figures) contents.headings.push_back({figure.heading, 14, true});

    auto goods = registeredGoods();
    std::map<std::size_t, Decimal> sums;
    for (const Row& row : rows.rows()) {
        // Goods missing from the register get an empty entry here, so their row prints without a
        // unit instead of failing.
        const Registered& item = goods[GoodsKey::of(row)];
        std::vector<std::string> cells = {std::to_string(contents.rows.size() + 1), row[SPICHRZ], row[INDEX],
                                          row[NAZWA].empty() ? item.name : row[NAZWA], item.unit};
        for (const Figure& figure : figures) {
            // The size of `cells` is the index of the column about to be pushed, so the sum must
            // be taken before push_back. The first figure has index 5; the value in drukujMArkusz,
            // its third figure, is summed under 7.
            if (figure.amount) sums[cells.size()] += figure.amount(row);
            cells.push_back(figure.text(row));
        }
        contents.rows.push_back(std::move(cells));
    }
    // Empty when no column carries an amount, and also when the sheet has no rows; neither gets a
    // line of totals.
    if (sums.empty()) return contents;

    contents.totals.resize(contents.headings.size());
    // Index 5 - 2 = 3 puts the label in the column of names.
    contents.totals[firstFigure - 2] = "Razem";
    for (const auto& [column, sum] : sums) contents.totals[column] = amountText(sum);
    return contents;
}

print::Table rateTable(const Query& rows) {
    constexpr auto right = print::Align::Right;
    print::Table table{.columns = {{"Stawka VAT", right}, {"Wartość netto", right}, {"Wartość VAT", right}},
                       .compact = true};
    for (const RateAmount& rate : amountsByRate(rows)) {
        table.rows.push_back({{FunkcjeSpichrzu::stawkaVAT(rate.code), amountText(rate.net), amountText(rate.vat)}});
    }
    return table;
}

void previewSheet(std::string_view title, const std::string& scope, GridContents contents,
                  std::optional<print::Table> summary = {}) {
    Printout printout = listPrintout(title, {scope}, std::move(contents));
    std::vector<print::Block>& blocks = printout.sections.back().blocks;
    if (summary) {
        blocks.emplace_back(print::Gap{});
        blocks.emplace_back(std::move(*summary));
    }
    blocks.emplace_back(print::Signatures{{"Osoby sporządzające spis", "Właściciel lub osoba upoważniona"}});
    preview(printout);
}

}  // namespace

void drukujMRemanent(const Query& rows, const std::string& scope, bool filled) {
    std::vector<Figure> figures = {price("Cena", CENA), quantity("Stan", ILOSC)};
    if (filled) {
        figures.insert(figures.end(),
                       {quantity("Stwierdzono", ILOSC_S),
                        price("W cenie", CENA_S),
                        {"Różnica", differenceText},
                        summed("Wartość", countedValue),
                        summed("Różnica wartości", [](const Row& row) { return countedValue(row) - bookValue(row); })});
    } else {
        figures.insert(figures.end(), {toFillIn("Stwierdzono"), toFillIn("Uwagi")});
    }
    previewSheet("Arkusz spisowy", scope, contentsOf(rows, figures));
}

void drukujMArkusz(const Query& rows, const std::string& scope) {
    previewSheet(sheetName(SheetMode::CountSheet), scope,
                 contentsOf(rows, {quantity("Ilość", ILOSC), price("Cena", CENA), summed("Wartość", bookValue)}));
}

void drukujMArkuszDlaCelowVat(const Query& rows, const std::string& scope) {
    const std::vector<Figure> figures = {
        quantity("Ilość", ILOSC),
        price("Cena", CENA),
        {"Stawka VAT", [](const Row& row) { return FunkcjeSpichrzu::stawkaVAT(row[STAWKAVAT]); }},
        summed("Wartość netto", [](const Row& row) { return row[NETTO]; }),
        summed("Wartość VAT", [](const Row& row) { return row[VAT]; }),
    };
    previewSheet(sheetName(SheetMode::VatList), scope, contentsOf(rows, figures), rateTable(rows));
}

}  // namespace sp
