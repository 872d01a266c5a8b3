// The rules that are pure arithmetic.

#include <gmock/gmock.h>

#include "platform/values/failure.h"
#include "suite/business/business.h"

namespace sp {
namespace {

using namespace FunkcjeSpichrzu;

const Date in2010(2010, 12, 20);
const Date in2011(2011, 1, 1);
const Date later(2025, 3, 18);

// A stored code is a key, not a percentage: 22 reads as 22% until the end of 2010 and as 23% from
// 1 January 2011. Codes 81 and 83 run the other way, and an unknown code gives an empty text.
TEST(Vat, ACodeMeansThePercentageOfItsDay) {
    const struct {
        int code;
        const char* before;
        const char* after;
    } cases[] = {{22, "22%", "23%"}, {7, "7%", "8%"},    {3, "3%", "5%"},  {0, "0%", "0%"}, {-1, "zw", "zw"},
                 {-2, "np", "np"},   {81, "23%", "22%"}, {83, "8%", "7%"}, {-99, "", ""}};
    for (const auto& [code, before, after] : cases) {
        EXPECT_EQ(stawkaVAT(code, in2010), before);
        EXPECT_EQ(stawkaVAT(code, in2011), after);
    }
    EXPECT_EQ(stawkaVAT(-2, later, transaction_type::reverseCharge), "oo");
    // 23 is a percentage and no code, so it has no value to return.
    EXPECT_THROW(StawkiVat::wartosc(23, later), Failure);
}

// Moving a line across the change swaps its code to keep the percentage: 22 means 22% in 2010, and
// in 2011 that is 81. The code stays when both days lie on one side, when the first day is empty,
// and when the second is years later.
TEST(Vat, TheChangeOfRatesKeepsThePercentageOfTheDelivery) {
    const struct {
        int code;
        Date from, to;
        int expected;
    } cases[] = {{22, in2010, in2011, 81}, {81, in2010, in2011, 22}, {7, in2011, in2010, 83},
                 {12, in2010, in2011, 12}, {22, in2010, later, 22},  {22, in2011, Date(2011, 6, 1), 22},
                 {22, Date(), in2011, 22}};
    for (const auto& [code, from, to, expected] : cases) {
        EXPECT_EQ(StawkiVat::wDacie(code, from, to), expected) << code << " from " << from << " to " << to;
    }
    EXPECT_THAT(StawkiVat::offeredOn(later), testing::ElementsAre(22, 12, 7, 3, 0, -1, -2));
    EXPECT_THAT(StawkiVat::offeredOn(in2011), testing::Contains(84));
}

// Both 23 and 22 map to code 22, so the old percentage cannot be told from the new afterwards.
TEST(Vat, PercentagesFromOutsideBecomeCodes) {
    for (const auto& [percent, code] : {std::pair{23, 22}, {22, 22}, {8, 7}, {5, 3}, {12, 12}, {0, 0}}) {
        EXPECT_EQ(StawkiVat::stawkaWBazieDanych(percent), code);
    }
    EXPECT_THROW(StawkiVat::stawkaWBazieDanych(19), Failure);
}

TEST(Vat, PricesConvertBothWays) {
    EXPECT_EQ(cenaBrutto(17.30_d, 22, later), 21.28_d);
    // 21.28 / 1.23 = 17.3008, which rounds back to the price started from.
    EXPECT_EQ(cenaNetto(21.28_d, 22, later), 17.30_d);
    EXPECT_EQ(cenaBrutto(17.30_d, vat_code::exempt, later), 17.30_d);
}

// A type can override the rate of the goods, here 7, but the symbol counts too: type 1 gives 0 on
// a WZ and keeps 7 on an FW, trailing space and all.
TEST(TransactionTypes, DecideTheRateOfANewLine) {
    const struct {
        int type;
        Symbol symbol;
        int expected;
    } cases[] = {{0, "WZ", 7}, {8, "FA", 7}, {1, "WZ", 0}, {3, "PZ", 0}, {11, "FA", -2}, {1, "FW ", 7}, {7, "KFW", 7}};
    for (const auto& [type, symbol, expected] : cases) {
        EXPECT_EQ(TypTransakcji::stawkaVAT(7, type, symbol), expected) << type << ' ' << symbol;
    }

    std::vector<int> forSales;
    for (const TypTransakcji& type : TypTransakcji::offeredIn(VatRegister::Sale)) forSales.push_back(type.code);
    EXPECT_THAT(forSales, testing::ElementsAre(0, 1, 2, 3, 4, 6, 8, 9, 11));
}

TEST(Currency, ConvertsOnlyForeignAmountsWithARate) {
    EXPECT_EQ(Kursy::przelicz(2.32_d, 4.30_d, "EUR"), 9.98_d);
    EXPECT_EQ(Kursy::przeliczOdwrotnieCene(10, 4.30_d, "EUR"), 2.33_d);
    // Without a rate the amount comes back untouched, not even rounded.
    EXPECT_EQ(Kursy::przelicz(2.325_d, 0, "EUR"), 2.325_d);
    for (const char* home : {"", "   ", "zł ", "ZŁ", "pln"})
        EXPECT_EQ(Kursy::przelicz(2.325_d, 4, home), 2.325_d) << home;

    // The arguments are the price, its currency and rate, then the target currency and rate: 10 zł
    // at 4 is 2.5 EUR.
    EXPECT_EQ(konwertujCene(10, "", 0, "EUR", 4), 2.5_d);
    EXPECT_EQ(konwertujCene(10.1234_d, "", 0, "", 0), 10.1234_d);
    // Rounding the złoty on the way would give 83.33.
    EXPECT_EQ(konwertujCene(0.25_d, "EUR", 4.015_d, "HUF", 0.012_d), 83.65_d);
}

// In 2912345012502 the digits 01250 after the first seven are a weight of 1.250; after a leading
// 23 they are a price, 01999 being 19.99. The registered code has zeros there and a new check
// digit. Shorter codes, codes with letters and codes with zeros there pass unchanged, with a count
// of 1 and no price.
TEST(Barcodes, ScalesEmbedAWeightOrAPrice) {
    const struct {
        const char* scanned;
        const char* registered;
        Decimal count, price;
    } cases[] = {
        {"2912345012502", "2912345000004", 1.250_d, 0}, {"2312345019994", "2312345000002", 1, 19.99_d},
        {"2912345000004", "2912345000004", 1, 0},       {"5901234123457", "5901234123457", 1, 0},
        {"29123450125", "29123450125", 1, 0},           {"29123450125AB", "29123450125AB", 1, 0},
    };
    for (const auto& [scanned, registered, count, price] : cases) {
        SCOPED_TRACE(scanned);
        EXPECT_EQ(CzytnikKodowKreskowych::normalizeEmbeddedBarcode(scanned), registered);
        EXPECT_EQ(CzytnikKodowKreskowych::getCountEmbedded(scanned), count);
        EXPECT_EQ(CzytnikKodowKreskowych::getPriceEmbedded(scanned), price);
    }
}

TEST(DocumentNumbers, LineUpInAColumn) {
    // Padding goes between symbol and number, so that the year ends in the same column with or
    // without a month.
    EXPECT_EQ(pelenNumer({2025, "WZ", 0, 7}), "WZ        7/2025");
    EXPECT_EQ(pelenNumer({2025, "MM+", 3, 7}), "MM+    7/03/2025");
    // Fixed widths: year, symbol padded to three, month in two digits, number in five.
    EXPECT_EQ(kluczDokumentu({2025, "WZ", 3, 7}), "2025WZ 0300007");
}

}  // namespace
}  // namespace sp
