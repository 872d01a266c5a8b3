#include "host/demo/demo_firm.h"

#include "data/currency_tables.h"
#include "data/ledger_tables.h"
#include "data/tables.h"
#include "goods/goods_editor.h"
#include "host/first_start.h"
#include "suite/business/document_values.h"
#include "support/firm.h"

namespace sp::test {
namespace {

/// The small firm, as `--demo` makes it.
struct Demo {
    Demo() {
        EXPECT_TRUE(fillWithDemoFirm(DemoSize::Small));
        settleDefaultWarehouse();
    }

    TestStorage storage{allTables()};
    OpenFirm open{storage.folder()};
};

using DemoFirm = WindowTest;

/// An invoice as its payments name it: the customer and the number, which a correction may share with an invoice.
using Invoice = std::pair<std::string, std::string>;

Invoice invoiceOf(const Row& header) {
    return {header[obrotyd::NAZWA_SKR], header[obrotyd::FAKTURA]};
}

/// What was paid of each invoice, by cash or by transfer, in the direction of the invoice: to the firm for a sale, by
/// the firm for a purchase.
std::map<Invoice, Decimal> payments(const std::set<Invoice>& purchases) {
    std::map<Invoice, Decimal> paid;
    for (const Row& cash : from(kasa::table).rows()) {
        paid[{cash[kasa::NAZWA_SKR], cash[kasa::NUMER_DOK]}] += cash[kasa::KWOTA];
    }
    for (const Row& transfer : from(przelewy::table).rows()) {
        const bool received = transfer[przelewy::ODB].empty();
        const Invoice invoice{received ? transfer[przelewy::ZLEC] : transfer[przelewy::ODB],
                              transfer[przelewy::TYTULEM]};
        const Decimal amount = received ? transfer[przelewy::KWOTA] : -transfer[przelewy::KWOTA];
        paid[invoice] += purchases.contains(invoice) ? -amount : amount;
    }
    return paid;
}

TEST_F(DemoFirm, ItsBooksAgree) {
    const Demo demo;

    EXPECT_EQ(from(towar::table).count(), 201);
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

    // Each posted document has one ledger entry of its values, and its settlement holds what was paid of it.
    const Query posted = from(obrotyd::table).where(obrotyd::STAN == posting_state::posted);
    EXPECT_GT(posted.count(), 1000);
    EXPECT_EQ(from(ksiega::table).count(), posted.count());
    EXPECT_EQ(from(ksiega::table).sum(ksiega::NETTO), posted.sum(obrotyd::WARTOSC_D));
    std::set<Invoice> purchases;
    std::set<Invoice> unposted;
    for (const Row& header : from(obrotyd::table).where(obrotyd::FAKTURA != "").rows()) {
        if (Symbol(header[obrotyd::SYMBOL]).in(symbols::supplierReceipts)) purchases.insert(invoiceOf(header));
        if (header[obrotyd::STAN] != posting_state::posted) unposted.insert(invoiceOf(header));
    }
    std::map<Invoice, Decimal> settled;
    for (const Row& header : posted.rows()) {
        const std::string number = DocumentKey::of(header).fullNumber();
        const std::vector<Row> entries = from(ksiega::table).where(ksiega::DOKUMENT == number).all();
        ASSERT_EQ(entries.size(), 1U) << number;
        EXPECT_EQ(entries[0][ksiega::NETTO], header[obrotyd::WARTOSC_D]) << number;
        EXPECT_EQ(entries[0][ksiega::BRUTTO], header[obrotyd::WARTOSC_F]) << number;
        EXPECT_NE(entries[0][ksiega::KONTO], 0) << number;
        const auto settlement = from(rozrach::table).where(rozrach::WPIS == static_cast<int>(entries[0].id())).first();
        ASSERT_TRUE(settlement) << number;
        EXPECT_EQ((*settlement)[rozrach::BRUTTO], header[obrotyd::WARTOSC_F]) << number;
        settled[invoiceOf(header)] += (*settlement)[rozrach::ZAPLACONO];
    }
    const std::map<Invoice, Decimal> paid = payments(purchases);
    for (const auto& [invoice, amount] : paid) {
        if (!unposted.contains(invoice)) EXPECT_EQ(settled[invoice], amount) << invoice.first << " " << invoice.second;
    }
    const auto cash = from(kasa::table).all();
    for (const Row& header : from(obrotyd::table).where(obrotyd::WARTOSC_Z != Decimal()).rows()) {
        EXPECT_TRUE(std::ranges::any_of(cash, [&](const Row& document) {
            return Invoice{document[kasa::NAZWA_SKR], document[kasa::NUMER_DOK]} == invoiceOf(header) &&
                   document[kasa::KWOTA] == header[obrotyd::WARTOSC_Z];
        })) << header[obrotyd::FAKTURA];
    }

    // A receipt at the shop's till is fiscal, and the printer's journal holds it under its number.
    const Query receipts = from(obrotyd::table).where(obrotyd::LPARA == true);
    EXPECT_GT(receipts.count(), 300);
    for (const Row& receipt : receipts.rows()) {
        ASSERT_TRUE(receipt[obrotyd::LFISK]) << receipt[obrotyd::FAKTURA];
        const auto printed = from(fiskal::table).where(fiskal::PARAGON == receipt[obrotyd::FAKTURA]).first();
        ASSERT_TRUE(printed) << receipt[obrotyd::FAKTURA];
        EXPECT_EQ((*printed)[fiskal::BRUTTO], receipt[obrotyd::WARTOSC_F]);
    }

    // Rates are published on working days.
    EXPECT_TRUE(from(kursy::table).exists());
    for (const Row& rate : from(kursy::table).rows()) EXPECT_LT(rate[kursy::TABELA_D].weekday(), 6);

    for (const Row& goods : from(towar::table).rows()) {
        act([key = GoodsKey::of(goods)] { EdycjaTowarow::edytuj(key); });
        window("Edycja danych towaru").close();
    }
}

TEST_F(DemoFirm, TheStatementsAndTheAdvancesAskForNothingOnFirstUse) {
    const Demo demo;

    for (const char* className : {"RaportSprzedazy", "RaportZakupow"}) {
        openWindow(className).key(Key::F2);
        EXPECT_THAT(top().title(), testing::StartsWith("Zestawienie"));
        top().close();
    }
    openWindow("FakturaZaliczkowa").close();
}

TEST_F(DemoFirm, NeverTouchesAFirmThatHoldsData) {
    const Firm firm;

    EXPECT_FALSE(fillWithDemoFirm(DemoSize::Small));

    EXPECT_FALSE(from(towar::table).exists());
    EXPECT_EQ(oFirma().nazwaSkrocona, "Tartak");
}

}  // namespace
}  // namespace sp::test
