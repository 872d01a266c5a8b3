#include "invoices/advance_invoice.h"

#include "goods/special_goods.h"
#include "invoice_test.h"

namespace sp::test {
namespace {

using namespace obrotyd;
using testing::ElementsAre;
using testing::IsEmpty;

class AdvanceInvoice : public InvoiceTest {
protected:
    AdvanceInvoice() {
        Row binding(towars::table);
        binding[towars::FUNKCJA] = PlanTowarowSpecjalnych::zaliczka;
        firm.service("ZALICZKA").key().writeTo(binding);
        append(binding);
        updateAll(advancesOf(order), [](Row& row) { row[zaliczk::ZAPLATA] = "Karta"; });
    }

    Row advance(int position) const { return advancesOf(order).all().at(position); }

    Screen startInvoice(int position) const {
        act([row = advance(position)] { FakturaZaliczkowa::utworz(row); });
        window("Wybór roku").press("OK");
        return top();
    }

    const DocumentKey order = firm.document("ZO", "BETA").line("DESKA", 50, 20).advance(123).advance(100);
};

TEST_F(AdvanceInvoice, IsLinkedToItsAdvanceUntilItIsDeletedOrEmptied) {
    startInvoice(1).key(Key::F10);
    EXPECT_THAT(firm.documents("FZ"), IsEmpty());

    for (const std::string button : {"Usuń dok.", "Usuń"}) {
        Screen invoice = startInvoice(1).screenshot("FZ start");
        invoice.press("Rozpocznij");
        const Row header = newest("FZ");
        EXPECT_EQ(header[NAZWA_SKR], "BETA");
        EXPECT_EQ(header[WARTOSC_D], 81.30_d);
        EXPECT_EQ(header[WARTOSC_F], 100);
        EXPECT_EQ(header[WARTOSC_Z], 100);
        EXPECT_EQ(DocumentKey::invoiceOf(advance(1)), DocumentKey::of(header));
        EXPECT_FALSE(DocumentKey::invoiceOf(advance(0)));

        invoice.press(button);
        answerYes("Czy jesteś pewien");
        EXPECT_THAT(firm.documents("FZ"), IsEmpty());
        EXPECT_FALSE(DocumentKey::invoiceOf(advance(1)));
    }
}

TEST_F(AdvanceInvoice, AGrossOrderGivesAGrossPriceAndAMissingAdvanceIsReported) {
    DocumentBuilder(order).gross();
    Screen invoice = startInvoice(0);
    const Row gone = advance(0);
    remove(gone);
    invoice.press("Rozpocznij");
    expectError("Nie można było zaktualizować numeru faktury zaliczkowej");
    EXPECT_EQ(firm.lines(firm.documents("FZ").at(0)).at(0)[line::CENA], 123);

    act([&] { FakturaZaliczkowa::utworz(gone, 2025); });
    expectError("Nie można odnaleźć zaliczki");
}

TEST_F(AdvanceInvoice, APartlyPaidOneStaysSoUntilItIsSettledInFull) {
    const DocumentKey key = firm.document("FZ").line("ZALICZKA", 1, 100).set(ZAPLATA, "Gotówka").paid(40);
    Screen invoice = opened(EntryMode::Edit, key);
    EXPECT_FALSE(invoice.ticked("Rozlicz całość"));
    EXPECT_EQ(firm.header(key)[WARTOSC_Z], 40);

    invoice.tick("Rozlicz całość").press("Dodaj");
    confirmLine(top(), {.price = "10"});
    EXPECT_EQ(firm.header(key)[WARTOSC_Z], 135.30_d);
    EXPECT_FALSE(invoice.enabled("Zapłacono"));
}

TEST_F(AdvanceInvoice, IsCorrectedFiscalisedAndDeductedFromTheFinalInvoice) {
    changeSettings([](Settings& all) { all.lDrukarkaFiskalna = true; });
    Screen invoice = startInvoice(0).press("Rozpocznij").press("Paragon");
    window("Fiskalizacja").press("Anuluj");
    invoice.press("Zakończ");
    declinePostingAndPrinting();

    Screen final = newInvoice("FakturowanieUslug");
    addLine(final, "MONTAZ", {.quantity = "3"});
    final.press("Rozlicz zal.");
    top().grid().activate();
    EXPECT_EQ(final.value("Brutto"), "246,00");

    opened(EntryMode::Correction, firm.documents("FZ").at(0)).type("Powód korekty", "Zwrot").press("Rozpocznij");
    EXPECT_EQ(newest("KFZ")[TERMIN], today());
    EXPECT_THAT(top().grid().column("Indeks"), ElementsAre("ZALICZKA"));
}

}  // namespace
}  // namespace sp::test
