#include "host/demo/demo_firm.h"

#include "conversion/advances.h"
#include "data/currency_tables.h"
#include "data/ledger_tables.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/tables.h"
#include "goods/goods_editor.h"
#include "goods/special_goods.h"
#include "host/first_start.h"
#include "orders/advance_rules.h"
#include "orders/advances.h"
#include "platform/values/text.h"
#include "posting/posting_rules.h"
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

    // A service, as the advance deducted on an issue, keeps no stock.
    std::set<GoodsKey> services;
    for (const Row& service : from(towar::table).where(towar::TOWAR == false).rows()) {
        services.insert(GoodsKey::of(service));
    }
    std::map<GoodsKey, Decimal> stock;
    std::map<DocumentKey, std::vector<Row>> lines;
    for (const Row& line : from(obrotyt::table).rows()) {
        const DocumentKey key = DocumentKey::of(line);
        lines[key].push_back(line);
        if (services.contains(GoodsKey::of(line))) continue;
        ASSERT_GE(stock[GoodsKey::of(line)] += line[obrotyt::ILOSC] * key.symbol.stockSign(), 0) << key;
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

    // Each posted document has one ledger entry of its values, and its settlement holds what was paid of it. The
    // advances deducted in a sale were revenue of their own invoices: its entry counts them again, as not subject to
    // VAT, and its settlement does not.
    const Query posted = from(obrotyd::table).where(obrotyd::STAN == posting_state::posted);
    EXPECT_GT(posted.count(), 1000);
    EXPECT_EQ(from(ksiega::table).count(), posted.count());
    const GoodsKey advanceService = PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka, false).value();
    Decimal postedNet;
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
        const Symbol symbol = header[obrotyd::SYMBOL];
        const Decimal deducted =
            symbol.in(symbols::advanceInvoices)
                ? Decimal()
                : -FunkcjeSpichrzu::sumyDokumentu(header, lines[DocumentKey::of(header)], {.goods = advanceService})
                       .net;
        postedNet += entries[0][ksiega::NETTO];
        EXPECT_EQ(entries[0][ksiega::NETTO], header[obrotyd::WARTOSC_D] + deducted) << number;
        EXPECT_EQ(entries[0][ksiega::BRUTTO], header[obrotyd::WARTOSC_F] + deducted) << number;
        // The rules of posting cover no advance invoice, whose account the accountant gives.
        if (symbol.in(PostingRules::covered)) EXPECT_NE(entries[0][ksiega::KONTO], 0) << number;
        const auto settlement = from(rozrach::table).where(rozrach::WPIS == static_cast<int>(entries[0].id())).first();
        ASSERT_TRUE(settlement) << number;
        EXPECT_EQ((*settlement)[rozrach::BRUTTO], header[obrotyd::WARTOSC_F]) << number;
        settled[invoiceOf(header)] += (*settlement)[rozrach::ZAPLACONO];
    }
    EXPECT_EQ(from(ksiega::table).sum(ksiega::NETTO), postedNet);
    const std::map<Invoice, Decimal> paid = payments(purchases);
    for (const auto& [invoice, amount] : paid) {
        if (!unposted.contains(invoice)) EXPECT_EQ(settled[invoice], amount) << invoice.first << " " << invoice.second;
    }
    // What was paid at once was paid in cash, or, of an advance, by a transfer before its invoice.
    const auto cash = from(kasa::table).all();
    const auto transfers = from(przelewy::table).all();
    for (const Row& header : from(obrotyd::table).where(obrotyd::WARTOSC_Z != Decimal()).rows()) {
        const bool byTransfer = header[obrotyd::ZAPLATA].starts_with("Przelew");
        EXPECT_TRUE(byTransfer
                        ? std::ranges::any_of(transfers,
                                              [&](const Row& transfer) {
                                                  return Invoice{transfer[przelewy::ZLEC],
                                                                 transfer[przelewy::TYTULEM]} == invoiceOf(header) &&
                                                         transfer[przelewy::KWOTA] == header[obrotyd::WARTOSC_Z];
                                              })
                        : std::ranges::any_of(cash,
                                              [&](const Row& document) {
                                                  return Invoice{document[kasa::NAZWA_SKR],
                                                                 document[kasa::NUMER_DOK]} == invoiceOf(header) &&
                                                         document[kasa::KWOTA] == header[obrotyd::WARTOSC_Z];
                                              }))
            << header[obrotyd::FAKTURA];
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

TEST_F(DemoFirm, TheDocumentsThatTheAccountantPostsLaterAgreeWithTheirPayments) {
    const Demo demo;

    Screen list = openWindow("PlanKsiegowania").press("Wszystko");
    answerYes("Czy chcesz zaksięgować wszystkie dokumenty");
    window("Podsumowanie księgowania").press("OK");
    EXPECT_THAT(list.grid().column("Numer dokumentu"), testing::IsEmpty());

    // Now each invoice has its settlement, which holds what its cash documents and transfers paid of it.
    using namespace obrotyd;
    EXPECT_EQ(from(ksiega::table).count(), from(table).where(STAN == posting_state::posted).count());
    std::set<Invoice> purchases;
    for (const Row& header : from(table).where(oneOf(SYMBOL, symbols::supplierReceipts) && FAKTURA != "").rows()) {
        purchases.insert(invoiceOf(header));
    }
    std::map<Invoice, Decimal> settled;
    for (const Row& settlement : from(rozrach::table).rows()) {
        settled[{settlement[rozrach::NAZWA_SKR], settlement[rozrach::NUMER_DOK]}] += settlement[rozrach::ZAPLACONO];
    }
    std::map<Invoice, Decimal> paid = payments(purchases);
    for (const auto& [invoice, amount] : settled) {
        EXPECT_EQ(amount, paid[invoice]) << invoice.first << " " << invoice.second;
    }
    for (const auto& [invoice, amount] : paid) EXPECT_TRUE(settled.contains(invoice)) << invoice.second;
}

TEST_F(DemoFirm, ItsAdvancesAndCorrectionNotesAgree) {
    const Demo demo;

    // An advance on a customer's order is invoiced to that customer on the day it is paid, at its amount. The sale that
    // realised the order deducts what the invoice states, once; an open order's advance waits for its realisation.
    using namespace obrotyd;
    const GoodsKey service = PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka, false).value();
    std::map<std::string, std::vector<Row>> deductions;
    for (const Row& line : from(obrotyt::table).where(service.matches() && obrotyt::CENA < Decimal()).rows()) {
        deductions[line[obrotyt::NAZWA]].push_back(line);
    }
    std::size_t realised = 0;
    std::optional<DocumentKey> open;
    for (const Row& advance : from(zaliczk::table).rows()) {
        const DocumentKey key = DocumentKey::of(advance);
        ASSERT_EQ(key.symbol, "ZO");
        const Row order = findHeader(key).value();
        const std::optional<Row> invoice = storedInvoiceOf(advance);
        ASSERT_TRUE(invoice) << key;
        EXPECT_EQ(DocumentKey::of(*invoice).symbol, "FZ");
        EXPECT_EQ((*invoice)[NAZWA_SKR], order[zamowd::NAZWA_SKR]);
        EXPECT_GE(advance[zaliczk::DATA_ZAL], order[zamowd::DATA_DOK]);
        EXPECT_EQ((*invoice)[DATA_FAKT], advance[zaliczk::DATA_ZAL]);
        EXPECT_EQ((*invoice)[WARTOSC_F], advance[zaliczk::ZALICZKA]);
        EXPECT_EQ((*invoice)[WARTOSC_Z], advance[zaliczk::ZALICZKA]);

        const std::vector<Row>& deducted = deductions["Faktura zaliczkowa " + text::trim((*invoice)[FAKTURA])];
        if (!order[zamowd::ZREALIZ]) {
            EXPECT_TRUE(deducted.empty()) << key;
            const std::optional<OrderAdvances> due = advancesToDeduct(key, AdvanceAmounts::AsInvoiced);
            ASSERT_TRUE(due) << key;
            ASSERT_EQ(due->amounts.size(), 1U) << key;
            EXPECT_EQ(due->amounts[0].gross, advance[zaliczk::ZALICZKA]) << key;
            open = key;
            continue;
        }
        ++realised;
        ASSERT_EQ(deducted.size(), 1U) << key;
        EXPECT_EQ(deducted[0][obrotyt::CENA], -linesOf(DocumentKey::of(*invoice)).first().value()[obrotyt::CENA]);
        const Row sale = findHeader(DocumentKey::of(deducted[0])).value();
        EXPECT_EQ(DocumentKey::of(sale).symbol, "WZ");
        EXPECT_EQ(sale[NAZWA_SKR], order[zamowd::NAZWA_SKR]);
        EXPECT_GE(sale[DATA_DOK], advance[zaliczk::DATA_ZAL]);
        EXPECT_GT(sale[WARTOSC_F], 0);
    }
    EXPECT_GE(realised, 10U);
    std::size_t deductionLines = 0;
    for (const auto& [name, lines] : deductions) deductionLines += lines.size();
    EXPECT_EQ(deductionLines, realised);
    ASSERT_TRUE(open);
    act([&] { zaliczki(*open); });
    window("Zaliczki").key(Key::F6);
    expectNotice("Dla wybranej zaliczki wystawiono już fakturę zaliczkową");
    top().close();

    // A correction note names an invoice of its supplier, which it follows, says what the invoice got wrong, and is
    // numbered in its year.
    EXPECT_GE(from(noty::table).count(), 10);
    std::map<int, std::vector<int>> numbers;
    for (const Row& note : from(noty::table).rows()) {
        const auto invoice = from(table)
                                 .where(oneOf(SYMBOL, symbols::supplierReceipts) &&
                                        NAZWA_SKR == note[noty::NAZWA_SKR] && FAKTURA == note[noty::FAKTURA])
                                 .first();
        ASSERT_TRUE(invoice) << note[noty::FAKTURA];
        EXPECT_EQ(note[noty::KOREKTA], Symbol((*invoice)[SYMBOL]).isCorrection());
        EXPECT_EQ(note[noty::DATA_FAKT], (*invoice)[DATA_FAKT]);
        EXPECT_EQ(note[noty::DATA_DOK], (*invoice)[DATA_DOK]);
        EXPECT_GT(note[noty::DATA], (*invoice)[DATA_FAKT]);
        EXPECT_LE(note[noty::DATA], today());
        EXPECT_NE(note[noty::BYLO], note[noty::POWINNO]);
        EXPECT_EQ(note[noty::ROK], note[noty::DATA].year());
        numbers[note[noty::ROK]].push_back(note[noty::NUMER]);
    }
    for (auto& [year, numbered] : numbers) {
        std::ranges::sort(numbered);
        for (std::size_t place = 0; place < numbered.size(); ++place) EXPECT_EQ(numbered[place], place + 1) << year;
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
