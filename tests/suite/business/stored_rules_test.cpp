// The rules that read the firm's tables.

#include <gmock/gmock.h>

#include "data/currency_tables.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/price_tables.h"
#include "data/settings.h"
#include "data/tables.h"
#include "platform/storage/storage.h"
#include "suite/business/business.h"
#include "support/test_storage.h"

namespace sp {
namespace {

using namespace FunkcjeSpichrzu;

// Stores one row from field and value pairs, and returns what append gives back. Later pairs win
// over earlier ones for the same field.
Row add(const Table& table, const std::vector<std::pair<AnyField, Value>>& values) {
    Row row(table);
    for (const auto& [field, value] : values) row.value(field) = value;
    return append(row);
}

class BusinessBase : public testing::Test {
protected:
    static Row addGoods(const GoodsKey& key, std::vector<std::pair<AnyField, Value>> values = {}) {
        // The key goes last, so it overrides a warehouse or index passed among the values.
        values.insert(values.end(), {{towar::SPICHRZ, key.warehouse}, {towar::INDEX, key.index}});
        return add(towar::table, values);
    }

    static void addHeader(const DocumentKey& key) {
        Row header(headerTable(key.symbol));
        key.writeTo(header);
        // The day is fixed at 18 March of the key's year.
        header[header::DATA_DOK] = Date(key.year, 3, 18);
        append(header);
    }

    static void addLine(const DocumentKey& key, const GoodsKey& goods, Decimal quantity, Decimal price,
                        Date date = {}) {
        Row line(lineTable(key.symbol));
        key.writeTo(line);
        goods.writeTo(line);
        line[line::ILOSC] = quantity;
        line[line::CENA] = price;
        line[line::STAWKAVAT] = vat_code::standard;
        // Without a date the field is left alone, as in the tests where only amounts matter.
        if (!date.empty()) line[obrotyt::DATA_DOK] = date;
        append(line);
    }

    // Declared before the firm, so the tables exist when it opens and are torn down only after it
    // has closed.
    test::TestStorage storage{allTables()};
    OpenFirm firm{"dane"};
    const GoodsKey plank{"M1", "DESKA"};
    const GoodsKey nail{"M2", "GWÓŹDŹ"};
};

// The order shows in the first price: the group takes 12.5% off 100 and the customer adds 2,
// giving 89.50. The other way round it would be 89.25. The customer's fixed 70 replaces the third
// price.
TEST_F(BusinessBase, TheGroupsPriceListAppliesBeforeTheCustomersOwn) {
    addGoods(plank, {{towar::CENA, 100_d}, {towar::CENA2, 90_d}, {towar::CENA3, 80_d}, {towar::CENA_ZAK, 50_d}});
    add(klient::table, {{klient::NAZWA_SKR, "ALFA"}, {klient::GRUPA_K, "HURT"}});
    add(klient::table, {{klient::NAZWA_SKR, "BETA"}, {klient::PREF_CENA, 2}});
    using namespace cennik;
    add(table,
        {{GRUPA_K, "HURT"}, {SPICHRZ, "M1"}, {INDEX, "DESKA"}, {TYP, "P"}, {CENA, -12.5_d}, {TYP2, "B"}, {CENA2, 1_d}});
    add(table,
        {{NAZWA_SKR, "ALFA"}, {SPICHRZ, "M1"}, {INDEX, "DESKA"}, {TYP, "W"}, {CENA, 2_d}, {TYP3, "A"}, {CENA3, 70_d}});

    EXPECT_EQ(preferowaneCeny("ALFA", plank), (SalePrices{89.50_d, 90, 70, 0}));
    // The last argument leaves out the customer's own list, so only the group's discount remains.
    EXPECT_EQ(preferowaneCeny("ALFA", plank, true), (SalePrices{87.50_d, 90, 80, 0}));
    EXPECT_EQ(preferowanaCena("BETA", {}, plank), 80);
    // A PREF_CENA of 2 picked the third price, 80, whereas 2 as an argument picks the second, 90.
    EXPECT_EQ(preferowanaCena("BETA", 2, plank), 90);
    EXPECT_EQ(preferowanaCena("", {}, plank), 100);
    // Goods without a record have a price of zero.
    EXPECT_EQ(preferowanaCena("ALFA", {}, nail), 0);

    EXPECT_EQ(cenaSprzedazy("BETA", plank, 22, true), 98.40_d);
    changeSettings([](auto& s) { s.CenyBrutto = true; });
    // Sale prices now count as gross, so the net one is 80 / 1.23 = 65.04. The purchase price
    // below stays net under the same setting.
    EXPECT_EQ(cenaSprzedazy("BETA", plank, 22, false), 65.04_d);
    EXPECT_EQ(cenaZakupu(plank, 22, false), 50);
    EXPECT_EQ(cenaZakupu(plank, 22, true), 61.50_d);
}

TEST_F(BusinessBase, OnlyGoodsOfAFirmThatKeepsStockRunOut) {
    addGoods(plank, {{towar::TOWAR, true}, {towar::STAN, 3_d}, {towar::REZERWA, 5_d}});
    const Row service = addGoods({"M1", "CIĘCIE"});
    // Reservations are subtracted without a floor: 3 - 5 = -2.
    EXPECT_EQ(dostepnyStan(plank), -2);
    EXPECT_EQ(dostepnyStan(nail), 0);
    // Its TOWAR flag was never set, so stock does not limit it, unlike missing goods, which have
    // none.
    EXPECT_EQ(dostepnyStan(service), unlimitedStock);

    changeFirm([](auto& f) { f.gospodarkaSpichrzowa = false; });
    EXPECT_EQ(dostepnyStan(plank), unlimitedStock);
}

// Starts from a stock of 22 and takes back what came after the day: +5 received, -3 issued, +1
// returned, -4 used in production, -1 in all, hence 23. The receipt on the day itself stays in,
// and a WZ+ does not move stock.
TEST_F(BusinessBase, StockAtADateUndoesLaterMovementsOfAllYears) {
    const Date day(2024, 12, 30);
    addLine({2024, "PZ", 0, 1}, plank, 100, 1, day);
    addLine({2025, "PZ", 0, 1}, plank, 5, 1, day + 5);
    addLine({2024, "WZ", 0, 1}, plank, 3, 1, day + 1);
    addLine({2025, "KWZ", 0, 1}, plank, -1, 1, day + 9);
    addLine({2025, "PR", 0, 1}, plank, -4, 1, day + 9);
    addLine({2025, "WZ+", 0, 2}, plank, 50, 1, day + 9);
    addLine({2025, "PZ", 0, 2}, nail, 7, 1, day + 9);

    EXPECT_EQ(Stan(plank, day, 22), 23);
    // Only warehouse M1 is asked for, so the nails of M2 do not appear.
    EXPECT_THAT(zmianyStanuPo(day, "M1"), testing::ElementsAre(testing::Pair(plank, -1)));
}

TEST_F(BusinessBase, TotalsCanBeRestrictedAndStored) {
    add(spichrz::table, {{spichrz::SPICHRZ, "M1"}, {spichrz::SCHEMATKS, "DREWNO"}});
    const GoodsKey beam{"M1", "BELKA"};
    addGoods(plank);
    addGoods(beam, {{towar::SCHEMATKS, "BUDOWA"}});
    const DocumentKey issue{2025, "WZ", 0, 1};
    addHeader(issue);
    addLine(issue, plank, 1, 100);
    addLine(issue, beam, 1, 20);
    addLine(issue, nail, 1, 3);
    addLine(issue, plank, 1, 100);

    // The scheme of the goods comes first, then that of their warehouse. The nail has neither and
    // yields an empty one. Each scheme is listed once, in the order of the lines.
    EXPECT_THAT(schematyKsiegowaniaDokumentu(issue), testing::ElementsAre("DREWNO", "BUDOWA", ""));
    EXPECT_EQ(wartoscDokumentuNetto(issue, {.scheme = "DREWNO"}), 200);
    // An empty scheme is a restriction too: it selects the nail alone, not the whole document.
    EXPECT_EQ(wartoscDokumentuNetto(issue, {.scheme = ""}), 3);
    EXPECT_EQ(wartoscDokumentuBrutto(issue, {.goods = beam}), 24.60_d);
    EXPECT_EQ(wartoscDokumentuNetto(issue, {.code = vat_code::reduced}), 0);
    // Here the prices are taken as gross: 223 / 1.23 = 181.30.
    EXPECT_EQ(wartoscDokumentuNettoIBrutto(issue, true), (NetAndGross{181.30_d, 223}));

    zapiszWartoscDokumentu(issue);
    // An issue stores its gross value, 223 * 1.23, while the order below stores its net value in
    // another field.
    EXPECT_EQ(requireHeader(issue)[obrotyd::WARTOSC_F], 274.29_d);

    const DocumentKey order{2025, "ZO", 0, 1};
    addHeader(order);
    addLine(order, plank, 2, 5);
    EXPECT_EQ(zapiszWartoscDokumentu(order), (NetAndGross{10, 12.30_d}));
    EXPECT_EQ(requireHeader(order)[header::WARTOSC_D], 10);
}

TEST_F(BusinessBase, TheRateComesFromTheLastTableBeforeTheDay) {
    const Date friday(2025, 3, 14);
    using namespace kursy;
    // The later table is added first, so that taking the first row found would fail.
    add(table, {{WALUTA, "EUR"}, {TABELA_D, friday + 3}, {TABELA, "52"}, {KURS, 4.2_d}});
    add(table, {{WALUTA, "EUR"}, {TABELA_D, friday}, {TABELA, "51"}, {KURS, 4.1834_d}});
    add(table, {{WALUTA, "USD"}, {TABELA_D, friday + 1}, {TABELA, "51"}, {KURS, 3.8_d}});

    const ExchangeRate fridays{4.1834_d, "51", friday};
    // The day itself does not count: Monday's own table is passed over for Friday's.
    EXPECT_EQ(Kursy::zDniaPoprzedzajacego("EUR", friday + 3), fridays);
    // Of two days the earlier decides, and an empty one is ignored.
    EXPECT_EQ(Kursy::zDniaPoprzedzajacego("EUR", friday + 9, friday + 2), fridays);
    EXPECT_EQ(Kursy::zDniaPoprzedzajacego("EUR", Date(), friday + 2), fridays);
    EXPECT_EQ(Kursy::zDniaPoprzedzajacego("EUR", friday), ExchangeRate());
}

// The format of 2024 serves that year alone; 2025 has none and falls back on a default, which
// gains a month once PreferowanaNumeracja is 1.
TEST_F(BusinessBase, InvoiceNumbersFollowTheFormatOfTheirYear) {
    ZmianaRokuKsiegowego(2025);
    NumerFaktury::ustawFormat(2024, "FV NNNNN/MM/RR/CCCCCCCCC");
    EXPECT_EQ(NumerFaktury::zrob(2024, 3, 7, "A"), "FV 7/03/24/A");
    EXPECT_EQ(NumerFaktury::zrob(2025, 3, 7), "7/2025");
    EXPECT_EQ(NumerFaktury::preferowanaNumeracja(2024), 1);
    // Without an argument the question is about the current year, 2025.
    EXPECT_FALSE(NumerFaktury::formatZawieraMiesiac());

    changeSettings([](auto& s) { s.PreferowanaNumeracja = 1; });
    EXPECT_EQ(NumerFaktury::zrob(2025, 3, 7), "7/03/2025");
    EXPECT_EQ(NumerFaktury::rozbierz("FV 7/03/24/A"), (InvoiceNumber{2024, 3, 7, "A"}));
    // A number without a month is still understood after the default has gained one; its month is
    // 0. Text that fits no format gives an empty result.
    EXPECT_EQ(NumerFaktury::rozbierz("7/2025"), (InvoiceNumber{2025, 0, 7}));
    EXPECT_EQ(NumerFaktury::rozbierz("dowolny 7"), InvoiceNumber());

    // A format needs a place for the number.
    EXPECT_THROW(NumerFaktury::ustawFormat(2025, "FV RRRR"), Failure);
    NumerFaktury::ustawFormat(2024, "");
    // An empty format removes the year's own, which brings back the default.
    EXPECT_EQ(NumerFaktury::format(2024), "NNNNN/MM/RRRR");
}

TEST_F(BusinessBase, ADocumentKeepsTheAddressOfItsDay) {
    const Row customer =
        add(klient::table, {{klient::NAZWA_SKR, "ALFA"}, {klient::MIASTO, "Łódź"}, {klient::NIP, "111"}});
    Row order(headerTable("ZO"));
    order[header::NAZWA_SKR] = "ALFA";
    order[header::NIP] = "222";
    // Fills in the customer's data but keeps what the order already has, here the NIP. It must run
    // before the customer moves, since the test is about the older address.
    Kontrahent::wstawDane(order);
    update(customer, [](Row& row) { row[klient::MIASTO] = "Kraków"; });

    Row invoice(obrotyd::table);
    Kontrahent::wklej(Kontrahent::kopiuj(order), invoice);
    EXPECT_EQ(invoice[header::MIASTO], "Łódź");
    EXPECT_EQ(invoice[header::NIP], "222");
}

}  // namespace
}  // namespace sp
