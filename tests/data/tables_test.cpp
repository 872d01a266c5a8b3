/*
 * Checks what the tables work out or enforce by themselves: unique document keys, links from
 * corrections, a sortable form of goods indexes, and the series, year, month and number read out
 * of an invoice number. The fixture appends headers through store(), which picks the table by the
 * key's symbol, and the tests read them back by key or by query.
 */
#include "data/tables.h"

#include <gmock/gmock.h>

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/storage/storage.h"
#include "support/test_storage.h"

namespace sp {
namespace {

class Tables : public testing::Test {
protected:
    // The key is written before fill runs, so fill may add to it or override it. The returned row
    // is the appended one, with its id and the columns derived on storing.
    static Row store(const DocumentKey& key, const std::function<void(Row&)>& fill = {}) {
        Row header(headerTable(key.symbol));
        key.writeTo(header);
        if (fill) fill(header);
        return append(header);
    }

    static Row invoice(const DocumentKey& key, const std::string& number) {
        return store(key, [&](Row& header) { header[obrotyd::FAKTURA] = number; });
    }

    test::TestStorage storage{allTables()};
    std::optional<OpenFirm> firm{std::in_place, "dane"};
};

// Needs no storage, as it reads declarations only. A narrower column of the same name could not
// hold every value copied into it.
TEST(TableDeclarations, FieldsThatAreCopiedBetweenTablesAreEquallyWide) {
    using namespace obrotyd;
    const AnyField copied[] = {line::SPICHRZ, line::INDEX, line::JM, line::SWW, NAZWA_SKR, NAZWA_PEL,
                               ADRES,         WALUTA,      TABELA,   ZAPLATA,   TRANSPORT, FAKTURA};
    for (const Table* table : allTables()) {
        for (const AnyField& field : copied) {
            if (!table->has(field)) continue;
            EXPECT_EQ(table->fields()[table->indexOf(field)].width, field.width) << table->name() << '.' << field.name;
        }
    }
}

TEST_F(Tables, DocumentsAreFoundByKeyInTheTablesOfTheirSymbol) {
    // The blank in the symbol must not matter: this key equals one written with WZ. The same
    // number 7 in month 3 is a different document.
    const DocumentKey issue{2024, "WZ ", 0, 7};
    for (const DocumentKey& key :
         {issue, {2024, "WZ", 3, 7}, {2024, "WZ+", 0, 7}, {2024, "ZO", 0, 7}, {2024, "OF", 0, 7}}) {
        store(key);
        EXPECT_EQ(DocumentKey::of(requireHeader(key)), key);
        EXPECT_THROW(store(key), DuplicateKey);
    }
    // Of the five headers, both WZ and the WZ+ lie in this table, while ZO and OF have tables
    // elsewhere. The group query then leaves out WZ+, which gives 2.
    EXPECT_EQ(from(obrotyd::table).count(), 3);
    EXPECT_EQ(from(obrotyd::table).where(oneOf(obrotyd::SYMBOL, SymbolGroup{"WZ ", "RW"})).count(), 2);
    EXPECT_THROW(requireHeader({2025, "WZ", 0, 7}), Failure);

    const Row correction =
        store({2025, issue.symbol.correction(), 0, 1}, [&](Row& row) { issue.writeAsCorrected(row); });
    EXPECT_EQ(correctionsOf(issue).first().value().id(), correction.id());
    EXPECT_EQ(DocumentKey::correctedBy(correction), issue);
}

TEST_F(Tables, IndexesOfDigitsSortByValue) {
    const std::string longest(30, '9');
    for (const std::string& index :
         {longest, std::string("10"), std::string("A7"), std::string("9"), std::string("1.5")}) {
        Row goods(towar::table);
        GoodsKey("M1", index).writeTo(goods);
        append(goods);
    }
    std::vector<std::string> numeric;
    // INDEX_NR is empty for A7 and 1.5, which are not all digits. As plain text 10 would come
    // before 9, and thirty nines do not fit a 64-bit integer.
    for (const Row& goods : from(towar::table).where(towar::INDEX_NR != "").orderBy({towar::INDEX_NR}).all()) {
        numeric.push_back(goods[towar::INDEX]);
    }
    EXPECT_THAT(numeric, testing::ElementsAre("9", "10", longest));
}

TEST_F(Tables, AHeaderKnowsTheSequenceOfItsInvoiceNumber) {
    using namespace obrotyd;
    const struct {
        Symbol symbol;
        std::optional<Field<bool>> flag;
        int series;
    } cases[] = {
        {"WZ+", {}, invoice_series::sales},
        {"KFA", {}, invoice_series::salesCorrections},
        {"WZ", LPARA, invoice_series::receipts},
        {"FA", FAKTURA_DN, invoice_series::none},
        {"FP", FAKTURA_DN, invoice_series::proForma},
        {"KRR", {}, invoice_series::farmer},
        {"PZ", {}, invoice_series::none},
    };
    for (const auto& each : cases) {
        // The document is of 2024 but its number says 2025, so the year, month 1 and number 12 can
        // only come from the text.
        const Row header = store({2024, each.symbol, 0, 1}, [&](Row& row) {
            row[FAKTURA] = "12/01/2025";
            if (each.flag) row[*each.flag] = true;
        });
        EXPECT_EQ(header[FAKT_SERIA], each.series) << each.symbol;
        EXPECT_EQ(std::tuple(header[FAKT_ROK], header[FAKT_MIES], header[FAKT_NR]), std::tuple(2025, 1, 12));
    }
}

TEST_F(Tables, InvoiceNumbersAreReadAgainWhenTheyWereReadByOtherFormats) {
    // A number that could not be read counts as 0, so the next free one is 1 and this gives 0.
    const auto lastNumber = [] { return from(obrotyd::table).nextFree(obrotyd::FAKT_NR) - 1; };
    invoice({2025, "FA", 0, 1}, "FV 41-25");
    EXPECT_EQ(lastNumber(), 0);

    // Changing the format must also reread the headers already stored, which turns the 0 into 41.
    changeFirm([](auto& f) { f.numberFormats[2025] = "FV NNNNN-RR"; });
    EXPECT_EQ(lastNumber(), 41);

    // As when the storage rebuilds its indexes, before any setting can be read.
    firm.reset();
    invoice({2025, "FA", 0, 2}, "FV 42-25");
    firm.emplace("dane");
    EXPECT_EQ(lastNumber(), 42);
}

}  // namespace
}  // namespace sp
