/*
 * Checks how sumyDokumentu turns a header and its lines into net and VAT amounts for each rate. A
 * table of cases supplies both: lineRow writes each line into a row, an optional function adjusts
 * the header, and the resulting list is compared whole, order included. No table is read or
 * written, so the cases are independent of each other.
 */
#include "suite/business/document_values.h"

#include <gtest/gtest.h>

#include "data/document_tables.h"

namespace sp {
namespace {

struct Side {
    Decimal quantity;
    Decimal price;
    int code = vat_code::standard;
};

// The twin goes to the _RZ fields. In a correction it holds the line as it was: a twin of 10 at 28
// with a change of 0 and a new code moves 280 from the old rate to the new.
struct Line {
    /// In a correction the quantity is the change.
    Side is;
    Decimal discount;
    Side twin;
    // Matters under the margin scheme: a price of 1123 and a cost of 1000 leave 123 gross, so 100
    // net and 23 VAT, and the 1000 goes under code -2.
    Decimal cost;
};

struct Case {
    const char* name;
    Symbol symbol;
    // May be empty, when the default header will do.
    std::function<void(Row&)> header;
    std::vector<Line> lines;
    std::vector<RateAmount> expected;
};

void grossPrices(Row& header) {
    header[obrotyd::CENA_BRT] = true;
}

void marginScheme(Row& header) {
    grossPrices(header);
    header[obrotyd::FAKTURAT] = "Towary używane";
}

Row lineRow(const Symbol& symbol, const Line& line) {
    using namespace obrotyt;
    Row row(table);
    row[SYMBOL] = symbol;
    row[ILOSC] = line.is.quantity;
    row[CENA] = line.is.price;
    row[STAWKAVAT] = line.is.code;
    // A correction is discounted through the _RZ field: 19.99 less 12.5% is 17.49, and two
    // returned pieces make -34.98.
    row[symbol.isCorrection() ? RABAT_RZ : RABAT] = line.discount;
    row[ILOSC_RZ] = line.twin.quantity;
    row[CENA_RZ] = line.twin.price;
    row[STAWKA_RZ] = line.twin.code;
    row[CENA_ZAK] = line.cost;
    return row;
}

TEST(DocumentValues, SumEachRateAndThenTaxIt) {
    // Rounding shows in the first two: 7 * 17.49 = 122.43, where the unrounded price would give
    // 122.44; and two lines of 0.02 owe 0.01 together, though each alone would owe nothing.
    const Case cases[] = {
        {"the discounted price is rounded first, and twins do not count",
         "WZ",
         {},
         {{.is = {7, 19.99_d}, .discount = 12.5_d, .twin = {1, 1}}},
         {{22, 122.43_d, 28.16_d}}},
        {"VAT is rounded once for a rate",
         "FA",
         {},
         {{{1, 0.02_d}}, {{1, 0.02_d}}, {{1, 100, 7}}},
         {{22, 0.04_d, 0.01_d}, {7, 100, 8}}},
        {"VAT comes out of gross prices", "WZ", grossPrices, {{{3, 19.99_d}}}, {{22, 48.76_d, 11.21_d}}},
        {"a return",
         "KWZ",
         {},
         {{.is = {-2, 19.99_d}, .discount = 12.5_d, .twin = {7, 19.99_d}}},
         {{22, -34.98_d, -8.05_d}}},
        {"a new rate", "KFA", {}, {{.is = {0, 28, 7}, .twin = {10, 28}}}, {{22, -280, -64.40_d}, {7, 280, 22.40_d}}},
        {"a correction of nothing", "KFA", {}, {{.is = {0, 28}, .twin = {10, 28}}}, {}},
        {"substrates are left out",
         "PR",
         {},
         {{.is = {5, 10}, .twin = {1}}, {.is = {-10, 4}, .twin = {-2}}},
         {{22, 50, 11.50_d}}},
        {"only a margin is taxed",
         "FA",
         marginScheme,
         {{.is = {1, 1123}, .cost = 1000}},
         {{22, 100, 23}, {-2, 1000, 0}}},
        {"a loss is not", "FA", marginScheme, {{.is = {1, 900}, .cost = 1000}}, {{-2, 900, 0}}},
        {"the cost of a margin is in złoty",
         "FA",
         [](Row& header) {
             marginScheme(header);
             header[obrotyd::WALUTA] = "EUR";
             // The cost of 1000 zł is 250 EUR at this rate, so 373 leaves the same margin of 123.
             header[obrotyd::KURS] = 4;
         },
         {{.is = {1, 373}, .cost = 1000}},
         {{22, 100, 23}, {-2, 250, 0}}},
        {"delivered before the change of rates",
         "WZ",
         [](Row& header) {
             // The delivery date decides: code 22 becomes 81, which still means 22% in 2011.
             header[obrotyd::DATA_DOST] = Date(2010, 12, 30);
             header[obrotyd::DATA_DOK] = Date(2011, 1, 3);
         },
         {{{1, 100}}},
         {{81, 100, 22}}},
    };
    for (const Case& each : cases) {
        Row header(obrotyd::table);
        // Set before the case's own function runs, so that a case can replace the date.
        header[obrotyd::DATA_DOK] = Date(2025, 3, 18);
        // Calling an empty std::function would throw.
        if (each.header) each.header(header);
        std::vector<Row> lines;
        for (const Line& line : each.lines) lines.push_back(lineRow(each.symbol, line));

        EXPECT_EQ(FunkcjeSpichrzu::sumyDokumentu(header, lines).rates, each.expected) << each.name;
    }
}

}  // namespace
}  // namespace sp
