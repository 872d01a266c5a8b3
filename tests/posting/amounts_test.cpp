/*
 * Works out how a document's value becomes net and VAT amounts for each rate code, and how these
 * spread over accounts without losing a grosz. Amounts come from a header and a value, merge by
 * code, split into groups that carry net, VAT or settlement parts, and at last turn into postings.
 * Most results are compared as short texts, so a failure prints accounts and amounts together.
 */
#include <gmock/gmock.h>

#include "data/document_tables.h"
#include "posting/postings.h"

namespace sp::test {
namespace {

using Texts = std::vector<std::string>;
const Date day(2025, 3, 18);

// Each amount brings its own leading space, so an empty list gives an empty text and the result
// can follow an account's label directly.
std::string describe(const PostingAmounts& amounts) {
    std::string text;
    for (const auto& [code, net, vat] : amounts) {
        text += " " + std::to_string(code) + ":" + net.toString() + "+" + vat.toString();
    }
    return text;
}

/// "731 NV 22:100+23": the account, its parts and its amounts.
Texts describe(const std::vector<AccountGroup>& groups) {
    Texts texts;
    for (const AccountGroup& group : groups) {
        texts.push_back(std::to_string(group.account) + (group.customersDefault ? "* " : " ") +
                        (group.parts.net ? "N" : "") + (group.parts.vat ? "V" : "") +
                        (group.parts.settlement ? "R" : "") + describe(group.amounts));
    }
    return texts;
}

Row headerWith(const std::function<void(Row&)>& change) {
    Row header(obrotyd::table);
    header[obrotyd::SYMBOL] = "FA";
    header[obrotyd::DATA_DOK] = day;
    change(header);
    return header;
}

void inEuro(Row& header) {
    header[obrotyd::WALUTA] = "EUR";
    header[obrotyd::KURS] = 4.3_d;
}

TEST(PostingAmounts, FollowThePricesTheCurrencyAndTheMarginScheme) {
    using namespace obrotyd;
    // VAT is rounded before it is converted: 10.10 EUR takes 2.32, which times 4.3 gives 9.98,
    // while 23% of 43.43 would be 9.99. With gross prices the VAT is taken out of the value: 59.97
    // × 23 / 123 = 11.21, leaving 48.76 net. A value of zero yields no amount at all.
    const struct {
        std::function<void(Row&)> header;
        Decimal value;
        const char* expected;
    } cases[] = {
        {[](Row&) {}, 59.97_d, " 22:59.97+13.79"},
        {[](Row& row) { row[CENA_BRT] = true; }, 59.97_d, " 22:48.76+11.21"},
        {inEuro, 10.1_d, " 22:43.43+9.98"},
        {[](Row&) {}, -100, " 22:-100+-23"},
        {[](Row& row) { row[FAKTURAT] = "Towary używane"; }, -100, " 22:-100+0"},
        {[](Row& row) {
             // Issued in 2011 but delivered in 2010, the goods keep the 22% rate, which has a code
             // of its own.
             row[DATA_DOK] = {2011, 1, 3}, row[DATA_DOST] = {2010, 12, 30};
         },
         100, " 81:100+22"},
        {[](Row&) {}, 0, ""},
    };
    for (const auto& [header, value, expected] : cases) {
        EXPECT_EQ(describe(obliczVat(headerWith(header), {value})), expected);
    }
}

TEST(PostingAmounts, MergingWorksTheVatOutAgainButNeverBelowZeroOnAMargin) {
    // One 0.02 is too small to carry VAT, but two are not: 0.04 net takes 0.0092, rounded to 0.01,
    // and 0.04 gross holds 0.0075, also 0.01, with 0.03 left as net.
    const PostingAmounts small = {{22, 0.02_d, 0}};
    EXPECT_EQ(describe(polaczKwoty(small, {{7, 10, 0.8_d}, small[0]}, {day})), " 22:0.04+0.01 7:10+0.8");
    EXPECT_EQ(describe(polaczKwoty(small, small, {day, true})), " 22:0.03+0.01");
    EXPECT_EQ(describe(polaczKwoty({}, {{22, -100, 0}}, {day, true, true})), " 22:-100+0");
}

TEST(AccountGroups, OneSchemeGivesAGroupForEachOfItsAccounts) {
    const PostingAmounts amounts = {{22, 100, 23}};
    // A rule gives the accounts of net, VAT and settlement in that order. For a firm that pays no
    // VAT, the VAT follows the net and its account is ignored. Account 0 falls back to the
    // default, 5, which sorts last.
    const struct {
        SchematKsiegowania::Rule accounts;
        bool vatPayer;
        Texts expected;
    } cases[] = {
        {{"", 7, 7, 7}, true, {"7 NVR"}},
        {{"", 7, 7, 2}, true, {"2 R", "7 NV"}},
        {{"", 7, 3, 7}, true, {"3 V", "7 N", "7 R"}},
        {{"", 7, 3, 3}, true, {"3 VR", "7 N"}},
        {{"", 7, 3, 2}, true, {"2 R", "3 V", "7 N"}},
        {{"", 7, 3, 7}, false, {"7 NVR"}},
        {{"", 7, 3, 2}, false, {"2 R", "7 NV"}},
        {{"", 0, 9, 0}, true, {"9 V", "5* N", "5* R"}},
    };
    for (auto [accounts, vatPayer, expected] : cases) {
        for (std::string& group : expected) group += describe(amounts);
        EXPECT_EQ(describe(splitByAccounts({{accounts, amounts}}, amounts, {{day}, vatPayer, 5})), expected);
    }
}

TEST(AccountGroups, WithGrossPricesEachPartAddsUpToTheDocument) {
    // 1.00 holds 0.19 of VAT, but 2.00 only 0.37.
    const PostingAmounts half = {{22, 0.81_d, 0.19_d}};
    const PostingAmounts whole = {{22, 1.63_d, 0.37_d}};

    // Account 732 takes what 731 leaves of the whole, 1.63 - 0.81 = 0.82 and 0.37 - 0.19 = 0.18,
    // although its scheme is passed first.
    const auto groups =
        splitByAccounts({{{"", 732, 221, 201}, half}, {{"", 731, 221, 201}, half}}, whole, {{day, true}});

    EXPECT_EQ(describe(groups),
              (Texts{"201 R 22:1.63+0.37", "221 V 22:1.63+0.37", "731 N 22:0.81+0.19", "732 N 22:0.82+0.18"}));
}

TEST(AccountGroups, EachPartAddsUpToTheDocumentWhateverItsAccounts) {
    // 1.02 at 23% holds 0.23 of VAT, but 2.04 holds 0.47.
    const PostingAmounts share = {{22, 1.02_d, 0.23_d}};
    const PostingAmounts whole = {{22, 2.04_d, 0.47_d}};
    // Two settlement accounts share the gross of 2.51 as 1.25 and 1.26, and the extra grosz of the
    // second sits in its net, 1.03, not in its VAT.
    const struct {
        const char* name;
        SchematKsiegowania::Rule first, second;
        Texts expected;
    } cases[] = {
        {"two VAT accounts",
         {"", 731, 221, 201},
         {"", 732, 222, 201},
         {"201 R 22:2.04+0.47", "221 V 22:1.02+0.23", "222 V 22:1.02+0.24", "731 N 22:1.02+0.23",
          "732 N 22:1.02+0.24"}},
        {"two settlement accounts",
         {"", 731, 221, 201},
         {"", 732, 221, 202},
         {"201 R 22:1.02+0.23", "202 R 22:1.03+0.23", "221 V 22:2.04+0.47", "731 N 22:1.02+0.23",
          "732 N 22:1.02+0.24"}},
        {"an account for each scheme",
         {"", 731, 731, 731},
         {"", 732, 732, 732},
         {"731 NVR 22:1.02+0.23", "732 NVR 22:1.02+0.24"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(splitByAccounts({{c.first, share}, {c.second, share}}, whole, {{day}})), c.expected);
    }
}

TEST(AccountGroups, ThoseThatSettleShareTheDocumentsValueToTheGrosz) {
    const auto groups = splitByAccounts(
        {{{"", 1, 1, 1}, {{22, 43.43_d, 9.98_d}}}, {{"", 2, 2, 2}, {{22, 43.43_d, 9.98_d}}}}, {}, {{day}});

    // Each group makes 53.41 after conversion, which is 12.42 EUR at 4.3; the last one takes the
    // rest of 24.85, so 12.43.
    const auto postings = postingsOfGroups(PostedDocument(headerWith(inEuro)), groups, 24.85_d, true);

    EXPECT_EQ(postings.at(0).settlementValue, 12.42_d);
    EXPECT_EQ(postings.at(1).settlementValue, 12.43_d);
}

}  // namespace
}  // namespace sp::test
