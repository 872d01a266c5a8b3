#include "host/demo/demo_firm.h"

#include "data/tables.h"
#include "suite/business/document_values.h"
#include "support/firm.h"

namespace sp::test {
namespace {

TEST(DemoFirm, ItsBooksAgree) {
    const TestStorage storage(allTables());
    const OpenFirm open(storage.folder());
    ASSERT_TRUE(fillWithDemoFirm(DemoSize::Small));

    EXPECT_EQ(from(towar::table).count(), 200);
    EXPECT_EQ(from(klient::table).count(), 50);
    EXPECT_EQ(from(obrotyd::table).count(), 2000);
    EXPECT_EQ(from(obrotyt::table).count(), 10000);
    EXPECT_EQ(from(obrotyd::table).last().value()[obrotyd::DATA_DOK], today());

    std::map<GoodsKey, Decimal> stock;
    std::map<DocumentKey, std::vector<Row>> lines;
    for (const Row& line : from(obrotyt::table).rows()) {
        const DocumentKey key = DocumentKey::of(line);
        ASSERT_GE(stock[GoodsKey::of(line)] += line[obrotyt::ILOSC] * key.symbol.stockSign(), 0) << key;
        lines[key].push_back(line);
    }
    for (const Row& header : from(obrotyd::table).rows()) {
        const DocumentKey key = DocumentKey::of(header);
        ASSERT_FALSE(lines[key].empty()) << key;
        ASSERT_EQ(header[obrotyd::WARTOSC_F], FunkcjeSpichrzu::sumyDokumentu(header, lines[key]).gross) << key;
        if (const auto corrected = DocumentKey::correctedBy(header)) {
            const Row& change = lines[key].front();
            ASSERT_EQ(lines[*corrected].at(0)[obrotyt::ILOSC_RZ], change[obrotyt::ILOSC_RZ] + change[obrotyt::ILOSC]);
        }
    }
    const Query reserved =
        from(zamowt::table).where(linkedTo(from(zamowd::table).where(zamowd::ZAREZERW == true), byDocumentKey()));
    for (const Row& goods : from(towar::table).rows()) {
        const GoodsKey key = GoodsKey::of(goods);
        EXPECT_EQ(goods[towar::STAN], stock[key]) << key;
        EXPECT_EQ(goods[towar::REZERWA], reserved.where(key.matches()).sum(zamowt::ILOSC)) << key;
    }
}

TEST(DemoFirm, NeverTouchesAFirmThatHoldsData) {
    const Firm firm;

    EXPECT_FALSE(fillWithDemoFirm(DemoSize::Small));

    EXPECT_FALSE(from(towar::table).exists());
    EXPECT_EQ(oFirma().nazwaSkrocona, "Tartak");
}

}  // namespace
}  // namespace sp::test
