/*
 * Covers the pro forma invoice (FP) and the internal invoice (FW), mostly where they part from an
 * ordinary sale. A pro forma moves no stock and is not subject to posting; an internal invoice is
 * valued at cost, needs a supplier's invoice and pays the customer. The tests fill a window by its
 * labels, then compare the fields with the stored rows and the printout. The three aliases only
 * give the shared fixture separate suite names.
 */
#include "data/ledger_tables.h"
#include "invoice_test.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using namespace obrotyd;
using testing::HasSubstr;
using testing::IsEmpty;

using InvoiceWindows = InvoiceTest;
using ProFormaInvoice = InvoiceTest;
using InternalInvoice = InvoiceTest;

// With no goods or services left the picker has nothing to choose, so pressing its button must
// neither open a line editor nor add a row.
TEST_F(InvoiceWindows, AChoiceFromAnEmptyPickerOpensNoLineEditor) {
    for (const char* className : {"FakturowanieUslug", "FakturaProForma", "FakturaWewnetrzna"}) {
        Screen invoice = newInvoice(className);
        // Only some of these windows have the field, and the internal invoice takes no line until
        // it is filled.
        if (invoice.has("Faktura dostawcy")) invoice.type("Faktura dostawcy", "D/7");
        addLine(invoice, "MONTAZ", {.quantity = "2"});
        // The rows are copied before they are removed, because the next window in the loop needs
        // MONTAZ again.
        const std::vector<Row> goods = from(towar::table).all();
        for (const Row& item : goods) remove(item);

        invoice.press("Dodaj");
        Screen picker = window("Wybierz");
        picker.press("Wybierz");
        // The picker may close by itself or stay open; either way only the invoice may remain.
        if (picker.isOpen()) picker.press("Anuluj");
        EXPECT_EQ(openWindows().size(), 1) << className;
        EXPECT_EQ(invoice.grid().rowCount(), 1) << className;
        invoice.close();
        answerYes("zamknąć okno");
        appendAll(goods);
    }
}

TEST_F(ProFormaInvoice, TakesGoodsWithoutMovingStockAndIsNeverPosted) {
    Screen invoice = newInvoice("FakturaProForma").choose("Transakcja", "Podzielona płatność").press("Więcej");
    addLine(invoice, "DESKA", {.quantity = "5"});
    // Five at 20,00 make 100,00, and 23% VAT brings that to 123,00.
    EXPECT_EQ(invoice.value("Wartość faktury"), "123,00");
    EXPECT_EQ(newest("FP")[STAN], posting_state::notSubject);
    EXPECT_EQ(firm.stockOf("DESKA"), 0);

    invoice.press("Zakończ");
    answerYes("wprowadzić przelew");
    EXPECT_EQ(top().value("Odbiorca"), "ALFA");
    EXPECT_EQ(top().value("Kwota VAT"), "23,00");
    top().press("OK");
    // This question follows the transfer directly, with none about posting in between, as a pro
    // forma is never posted.
    answerYes("wydrukować lub wysłać");
    top().press("Drukuj");
    EXPECT_THAT(readPreview(), HasSubstr("123,00"));
    EXPECT_FALSE(invoice.isOpen());
}

TEST_F(ProFormaInvoice, AnOpenHeaderDoesNotActOnAnotherInvoice) {
    firm.document("FP").line("DESKA", 1, 20);
    // The new invoice has no lines yet, while a pro forma is already stored. None of these buttons
    // may open anything for that other document.
    Screen invoice = openWindow("FakturaProForma").press("Realizuj").press("Drukuj").press("Wyślij");
    EXPECT_EQ(openWindows().size(), 1);

    invoice.type("Kontrahent", "ALFA").type("Numer faktury/Numer kolejny", "1").press("Dodaj");
    expectError("Faktura pro forma o numerze 1/2025 już istnieje.");
    invoice.type("Termin zapłaty", "01.03.2025").press("Dodaj");
    // Yes accepts the early due date and lets the checks go on to the missing form of payment.
    answerYes("Termin zapłaty nie powinien");
    expectError("Proszę wypełnić pole formy płatności");
}

TEST_F(ProFormaInvoice, AFreeNumberOfAnotherMonthIsEditedRealisedAndDeletedUnderItsOwnKey) {
    changeSettings([](Settings& all) { all.PreferowanaNumeracja = 1; });
    // With monthly numbering both documents have number 1, so only the month in the key tells them
    // apart.
    const DocumentKey march = firm.document("FP").number(1, 3).line("DOWOZ", 1, 5);
    const DocumentKey january =
        firm.document("FP").number(1, 1).line("MONTAZ", 1, 100).invoiced("wolny").set(FAKTURA_DN, true).paid(9);

    opened(EntryMode::Preview, january).key(Key::F4);
    window("Wybór roku").press("Anuluj");
    top().press("OK");

    Screen invoice = opened(EntryMode::Edit, january);
    // January's 100,00 with 23% VAT. March's line would give 5,40, so the value shows which
    // document was opened.
    EXPECT_EQ(invoice.value("Brutto"), "123,00");
    // Opening the pro forma for editing clears the 9 that was stored as paid.
    EXPECT_EQ(firm.header(january)[WARTOSC_Z], 0);
    invoice.press("Usuń dok.");
    answerYes("anulować fakturę");
    EXPECT_EQ(firm.documents("FP"), std::vector{march});
}

TEST_F(InternalInvoice, AnOpenHeaderDoesNotPrintOrMailAnotherInvoice) {
    firm.document("FW").line("DESKA", 1, 20);
    // The keys are tried along with the buttons, so that no shortcut gets round the rule.
    openWindow("FakturaWewnetrzna").press("Drukuj").press("Wyślij").key(Key::F5).key(Key::F8);
    EXPECT_EQ(openWindows().size(), 1);
}

TEST_F(InternalInvoice, NeedsAFirmWithVatRegisters) {
    changeFirm([](CompanySettings& all) { all.CzyWVAT = false; });
    startWindow("FakturaWewnetrzna");
    expectError("Faktura wewnętrzna nie może być wprowadzona");
    // A firm without VAT may not enter a new internal invoice but can still look at one already
    // stored.
    EXPECT_TRUE(opened(EntryMode::Preview, firm.document("FW").line("DESKA", 1, 10)).has("Netto"));
}

TEST_F(InternalInvoice, IsPaidOutInCashAndOffersItsReceipt) {
    Screen invoice = newInvoice("FakturaWewnetrzna", "Gotówka").press("Dodaj");
    expectError("Proszę wprowadzić fakturę dostawcy.");
    pickLine(invoice.type("Faktura dostawcy", "D/7"), "DESKA").type("Ilość", "10").press("OK");
    // The line goes in at the cost of 12,00, not the price of 20,00: ten make 120,00, or 147,60
    // with VAT. A cash invoice proposes the whole sum as paid.
    EXPECT_EQ(invoice.value("Zapłacono"), "147,60");
    EXPECT_EQ(firm.stockOf("DESKA"), 0);

    invoice.type("Zapłacono", "100").press("Drukuj");
    EXPECT_THAT(readPreview(), HasSubstr("147,60"));
    invoice.press("Zakończ");
    top().press("OK");
    declinePostingAndPrinting();
    answerNo("utworzyć dokument PZ");
    const Row cash = from(kasa::table).first().value();
    // The money goes out to the customer, hence a KW document, and for the 100 typed rather than
    // the full value.
    EXPECT_EQ(cash[kasa::SYMBOL], "KW");
    EXPECT_EQ(cash[kasa::KWOTA], 100);

    // Opening the invoice again must not put the proposed 147,60 back over the amount typed.
    EXPECT_EQ(opened(EntryMode::Edit, firm.documents("FW").at(0)).value("Zapłacono"), "100,00");
}

TEST_F(InternalInvoice, TheRateGoesByTheAcquisitionAlone) {
    firm.exchangeRate("EUR", {2025, 3, 10}, 4.2_d);
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.3_d);
    Screen invoice = newInvoice("FakturaWewnetrzna").type("Data faktury", "12.03.2025").type("Waluta", "EUR");
    // The invoice date of 12.03 would lead to the table of 10.03 and 4,2. The acquisition date,
    // not yet typed, is later than 17.03 and gives 4,3.
    EXPECT_EQ(invoice.value("Kurs"), "4,300000");
    // Now the newest table before the acquisition is that of 10.03.
    EXPECT_EQ(invoice.type("Data nabycia", "11.03.2025").value("Kurs"), "4,200000");

    // On this basis there is no supplier's invoice to name, so the field is emptied as well as
    // disabled.
    invoice.type("Faktura dostawcy", "D/7").choose("Na podstawie", "obowiązku podatkowego");
    EXPECT_EQ(invoice.value("Faktura dostawcy"), "");
    EXPECT_FALSE(invoice.enabled("Faktura dostawcy"));
}

TEST_F(InternalInvoice, ASuppliersInvoiceInEuroIsShownAndPrintedInZloty) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.3_d);
    Screen invoice = newInvoice("FakturaWewnetrzna").type("Faktura dostawcy", "D/7").type("Waluta", "EUR");
    pickLine(invoice, "DESKA").type("Cena zakupu netto", "10").type("Ilość", "10").press("OK");

    // Ten at 10,00 EUR and the rate 4,3 make 430,00 zł, plus 98,90 VAT.
    EXPECT_EQ(invoice.value("Brutto"), "528,90");
    EXPECT_EQ(newest("FW")[WARTOSC_F], 528.90_d);
    invoice.press("Drukuj");
    EXPECT_THAT(readPreview(), testing::AllOf(HasSubstr("Razem 430,00 98,90 528,90"), testing::Not(HasSubstr("EUR"))));
}

TEST_F(InternalInvoice, ACorrectionKeepsItsTermsAndIsPaidBack) {
    firm.goods("DESKA").stock(10);
    const DocumentKey invoice = firm.document("FW").line("DESKA", 10, 12).set(FAKTURA_D, "D/7");
    Screen correction = opened(EntryMode::Correction, invoice);
    EXPECT_FALSE(correction.enabled("Kontrahent") || correction.enabled("Waluta"));
    // F2 on a correction already started opens the editor of the selected line. Unlike the sales
    // corrections, this one starts without a reason being typed.
    correction.type("Forma płatności", "Przelew 14 dni").press("Rozpocznij").key(Key::F2);
    top().type("Zwrot", "1").press("OK");

    const Row header = newest("KFW");
    EXPECT_EQ(header[FAKTURA], "2/2025");
    // Fourteen days from 18.03.2025, by the form chosen on the correction.
    EXPECT_EQ(header[TERMIN], Date(2025, 4, 1));
    // The supplier's invoice number D/7 stays with the original and is not copied.
    EXPECT_EQ(header[FAKTURA_D], "");
    EXPECT_EQ(header[WARTOSC_D], -12);
    correction.press("Zakończ");
    answerYes("wprowadzić przelew");
    // The signs are reversed: the customer was paid for the invoice, so the correction has the
    // customer sending money back.
    EXPECT_EQ(top().value("Zleceniodawca"), "ALFA");
    top().press("OK");
    declinePostingAndPrinting();

    opened(EntryMode::Edit, DocumentKey::of(header)).press("Usuń dok.");
    answerYes("usunąć fakturę");
    EXPECT_THAT(firm.documents("KFW"), IsEmpty());
    // Deleting the correction gives the returned piece back to the original line, from 9 to 10.
    EXPECT_EQ(firm.lines(invoice).at(0)[obrotyt::ILOSC_RZ], 10);
}

}  // namespace
}  // namespace sp::test
