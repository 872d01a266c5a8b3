/*
 * Tests the sales invoice window from the first field to the mailed PDF, along with the rules it
 * shares with RR and other invoices. The usual path is to fill the header, add a line, which
 * stores the header and locks part of it, and then finish through payment, posting and printing.
 * Corrections start from a stored invoice, copy its lines and keep the remaining quantity in the
 * original's ILOSC_RZ. Most tests compare three views of the same data: the window, the stored
 * rows and the printed text. Dates that a test does not type come out as 18.03.2025.
 */
#include "invoices/vat_invoice.h"

#include "data/ledger_tables.h"
#include "data/register_tables.h"
#include "data/sections.h"
#include "invoice_test.h"
#include "support/mail_server.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using namespace obrotyd;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Hides the base class's newInvoice and fixes the window class, so a test that needs another
// window, such as FakturaRR, must call InvoiceTest::newInvoice by its full name.
class VatInvoice : public InvoiceTest {
protected:
    static Screen newInvoice(std::string_view paymentForm = "Przelew 14 dni") {
        return InvoiceTest::newInvoice("FakturowanieUslug", paymentForm);
    }
};

TEST_F(VatInvoice, TotalsAreTheSameInTheWindowTheHeaderAndThePdf) {
    // The amounts are text, as the window shows them, and the stored numbers are formatted the
    // same way before they are compared.
    struct Case {
        bool gross;
        std::string net;
        std::string total;
    };
    // 3 x 19,99 at 23% and 7 x 17,30 at 8%, less 12,5%: 52,47 and 105,98.
    firm.customer("ALFA").discount(12.5_d);
    // The discount is rounded on the unit price: 17,30 becomes 15,14, and seven make 105,98. As
    // net prices the two lines sum to 158,45, and VAT of 12,07 and 8,48 brings 179,00. As gross
    // prices 158,45 is already the total, and taking the VAT out of each rate leaves 42,66 and
    // 98,13, which is 140,79.
    for (const Case& sale : {Case{false, "158,45", "179,00"}, Case{true, "140,79", "158,45"}}) {
        Screen invoice = newInvoice().tick("W cenach brutto", sale.gross);
        addLine(invoice, "MONTAZ", {.quantity = "3", .price = "19,99"});
        addLine(invoice, "DOWOZ", {.quantity = "7", .price = "17,30"});

        EXPECT_EQ(invoice.value("Netto"), sale.net);
        EXPECT_EQ(invoice.value("Brutto"), sale.total);
        EXPECT_EQ(invoice.value("Wartość faktury"), sale.total);
        EXPECT_EQ(newest("FA")[WARTOSC_D].fixed(2, ','), sale.net);
        EXPECT_EQ(newest("FA")[WARTOSC_F].fixed(2, ','), sale.total);
        invoice.key(Key::F5);
        EXPECT_THAT(readPreview(), testing::AllOf(HasSubstr(sale.net), HasSubstr(sale.total)));
        // The window must be closed before the next pass opens its own.
        invoice.close();
        answerYes("zamknąć okno");
    }
    // Two passes, two invoices: adding the second line to an invoice uses up no further number.
    EXPECT_EQ(newest("FA")[FAKTURA], "2/2025");
}

TEST_F(VatInvoice, TheHeaderIsStoredWithTheFirstLineAndGoesWithTheLast) {
    firm.customer("ALFA").set(klient::ZAPLATA, "Przelew 14 dni").set(klient::P_KONTO, "11 2222");
    // The form of payment is not typed here, so that it has to come from the customer, together
    // with the bank account.
    Screen invoice = openWindow("FakturowanieUslug").type("Kontrahent", "ALFA").press("Więcej");
    invoice.type("Data faktury", "20.03.2025").type("Na pdst paragonu", "P7").type("Nr zamówienia kth", "Z/1");
    invoice.choose("Procedura marży", "Procedura marży - towary używane");
    invoice.key(Key::F5).press("Dodaj");
    // The picker for a sales invoice offers services only; DESKA is goods and must not appear.
    EXPECT_THAT(top().grid().column("Indeks"), ElementsAre("DOWOZ", "MONTAZ"));
    top().press("Anuluj");
    // Cancelling the picker leaves no trace, as only a line makes the header worth storing.
    EXPECT_THAT(firm.documents("FA"), IsEmpty());

    addLine(invoice, "MONTAZ");
    const Row header = newest("FA");
    // The document date was not typed and follows the invoice date of 20.03. The due date is
    // fourteen days after it, 3.04.
    EXPECT_EQ(header[DATA_DOK], Date(2025, 3, 20));
    EXPECT_EQ(header[TERMIN], Date(2025, 4, 3));
    EXPECT_EQ(header[KONTO], "11 2222");
    EXPECT_EQ(header[PARAGON], "P7");
    EXPECT_EQ(header[NR_ZAM_K], "Z/1");
    EXPECT_EQ(header[FAKTURAT], "Towary używane");
    EXPECT_TRUE(header[LFAKT]);
    // Once stored, the header is locked for the customer, while the paid amount stays open to
    // change.
    EXPECT_FALSE(invoice.enabled("Kontrahent"));
    EXPECT_TRUE(invoice.enabled("Zapłacono"));
    invoice.screenshot("FA pelna");

    invoice.grid().key(Key::Delete);
    answerYes("usunąć tę usługę z faktury");
    // Without lines the header is removed again, which also unlocks the customer.
    EXPECT_THAT(firm.documents("FA"), IsEmpty());
    EXPECT_TRUE(invoice.enabled("Kontrahent"));
    EXPECT_EQ(invoice.value("Wartość faktury"), "0,00");
}

TEST_F(VatInvoice, TheReceiptPanelKeepsNoDateOrTickWithoutANumber) {
    Screen invoice = newInvoice().press("Więcej");
    // The two fields belong to the receipt number and are shown only once it is filled in.
    EXPECT_FALSE(invoice.has("z dnia") || invoice.has("Fiskalny"));
    invoice.type("Na pdst paragonu", "P7").type("z dnia", "17.03.2025").tick("Fiskalny");
    // Emptying the number must drop the values as well as hide the fields; otherwise the date of
    // P7 would return with P8.
    invoice.type("Na pdst paragonu", "");
    EXPECT_FALSE(invoice.has("z dnia") || invoice.has("Fiskalny"));

    invoice.type("Na pdst paragonu", "P8");
    EXPECT_EQ(invoice.value("z dnia"), "");
    EXPECT_FALSE(invoice.ticked("Fiskalny"));
    invoice.type("z dnia", "16.03.2025").tick("Fiskalny");
    addLine(invoice, "MONTAZ");
    const Row header = newest("FA");
    EXPECT_EQ(header[PARAGON], "P8");
    EXPECT_EQ(header[DATA_PARA], Date(2025, 3, 16));
    EXPECT_TRUE(header[LFISK]);
    // A ticked field for a fiscal receipt sets LFISK alone and leaves LPARA untouched.
    EXPECT_FALSE(header[LPARA]);

    invoice.close();
    answerYes("zamknąć okno");
    // The fuller level of the header is remembered.
    Screen edited = opened(EntryMode::Edit, DocumentKey::of(header));
    EXPECT_EQ(edited.value("Na pdst paragonu"), "P8");
    EXPECT_EQ(edited.value("z dnia"), "16.03.2025");
    EXPECT_TRUE(edited.ticked("Fiskalny"));
}

// Each press stops at the first failed check, so the messages also fix the order: number missing,
// number taken, form of payment, delivery date, due date.
TEST_F(VatInvoice, AnOpenHeaderIsCheckedInOrder) {
    firm.document("FA").line("MONTAZ", 1, 10);
    Screen invoice = openWindow("FakturowanieUslug");
    invoice.type("Numer faktury/Numer kolejny", "").press("Dodaj");
    expectError("Należy wprowadzić numer faktury");
    invoice.type("Numer faktury/Numer kolejny", "1").type("Kontrahent", "ALFA").press("Dodaj");
    expectError("Faktura o numerze 1/2025 już istnieje. Nie można wprowadzić nowej faktury");
    // The refused number is replaced by the next free one, so pressing again gets past this check.
    EXPECT_EQ(invoice.value("Numer faktury/Numer kolejny"), "2");
    invoice.press("Dodaj");
    expectError("Proszę wypełnić pole formy płatności");

    invoice.type("Forma płatności", "Karta").type("Termin zapłaty", "17.03.2025");
    // From 18.03 to 18.04 is 31 days, one more than passes without a question. The 17.04 typed
    // further on is exactly 30 days away and raises none.
    invoice.type("Data zakończenia dostawy/usługi", "18.04.2025").press("Dodaj");
    answerNo("30 dni");
    // Answering no puts the cursor in the field to be corrected.
    EXPECT_TRUE(invoice.focused("Data faktury"));
    invoice.type("Data zakończenia dostawy/usługi", "17.04.2025").press("Dodaj");
    answerNo("Termin zapłaty nie powinien");
    EXPECT_TRUE(invoice.focused("Termin zapłaty"));
}

TEST_F(VatInvoice, ANumberTakenBesideThePickerGetsNoLine) {
    Screen invoice = newInvoice().press("Dodaj");
    // The picker is open and number 1 has only been proposed, so another invoice can still be
    // stored under it.
    const DocumentKey other = firm.document("FA", "BETA").line("DOWOZ", 1, 10);

    window("Wybierz").grid().select("Indeks", "MONTAZ").activate();
    expectError("Faktura o numerze 1/2025 już istnieje");
    // The line must not end up on the other customer's invoice, which now owns the number.
    EXPECT_EQ(firm.lines(other).size(), 1);

    // The second attempt uses the next number, so the user need not change it by hand.
    addLine(invoice, "MONTAZ");
    EXPECT_EQ(newest("FA")[FAKTURA], "2/2025");
    EXPECT_EQ(newest("FA")[NUMER], 2);
}

// In the network version the header is stored as soon as the picker opens, so that no other
// workstation takes the number. Cancelling must remove it and unlock the header.
TEST_F(VatInvoice, OnANetworkTheNumberIsHeldOnlyWhileThePickerIsOpen) {
    changeFirm([](CompanySettings& all) { all.wersjaSieciowa = true; });
    Screen invoice = newInvoice().press("Dodaj");
    EXPECT_EQ(newest("FA")[FAKTURA], "1/2025");

    top().press("Anuluj");
    EXPECT_THAT(firm.documents("FA"), IsEmpty());
    EXPECT_TRUE(invoice.enabled("Konto"));
}

TEST_F(VatInvoice, AMarginInvoiceIsTaxedOnItsMarginAlone) {
    Screen invoice = newInvoice().choose("Procedura marży", "Procedura marży - towary używane").tick("W cenach brutto");
    Screen line = pickLine(invoice, "MONTAZ").type("Cena zakupu brutto", "1000");
    line.type("Cena sprzedaży brutto", "1123").press("OK");

    // The margin is 1123 less 1000, or 123 gross, which holds 23 of VAT. Net is therefore 1123
    // less 23, not 1123 divided by 1,23.
    EXPECT_EQ(invoice.value("Netto"), "1100,00");
    EXPECT_EQ(invoice.value("Brutto"), "1123,00");
    invoice.press("Drukuj");
    EXPECT_THAT(readPreview(), HasSubstr("123,00"));
}

TEST_F(VatInvoice, ASelfBillingInvoiceHasAFreeNumberOutsideTheMonths) {
    changeSettings([](Settings& all) { all.PreferowanaNumeracja = 1; });
    // The kind and the free number are set in code on the window object, so it is opened through
    // act() and not by name.
    act([] { open<FakturowanieUslug>()->ustawRodzaj("samofakturowanie").dowolnyNumerFaktury(); });
    Screen invoice = top().type("Numer faktury/Numer dowolny", "SF-9").type("Kontrahent", "ALFA");
    addLine(invoice.type("Forma płatności", "Karta"), "MONTAZ");

    const Row header = newest("FA");
    EXPECT_EQ(header[FAKTURA], "SF-9");
    // Monthly numbering is switched on, yet a free number belongs to no month and is stored with
    // 0.
    EXPECT_EQ(header[MIESIAC], 0);
    EXPECT_TRUE(header[FAKTURA_DN] && header[LFAKT_SF] && !header[LFAKT]);
}

// For cash the paid amount follows the total, but only when the total changes. Opening and
// cancelling the notes changes nothing, so the 50 typed by hand stays.
TEST_F(VatInvoice, ThePaidAmountFollowsOnlyAChangeOfValue) {
    Screen invoice = newInvoice("Gotówka");
    addLine(invoice, "MONTAZ");
    EXPECT_EQ(newest("FA")[WARTOSC_Z], 123);

    invoice.type("Zapłacono", "50").press("Uwagi");
    top().press("Anuluj");
    EXPECT_EQ(newest("FA")[WARTOSC_Z], 50);

    addLine(invoice, "MONTAZ");
    // A new line changes the total, and the proposal of 246,00 replaces the 50.
    EXPECT_EQ(invoice.value("Zapłacono"), "246,00");

    changeFirm([](CompanySettings& all) { all.domyslnieZaplataZero = true; });
    addLine(invoice, "MONTAZ");
    // With this setting the proposal is 0 even for cash, so a third line resets the amount instead
    // of raising it to 369.
    EXPECT_EQ(newest("FA")[WARTOSC_Z], 0);
}

TEST_F(VatInvoice, ASplitPaymentTransferLeadsOnToPostingAndMail) {
    MailServer server;
    firm.customer("ALFA").set(klient::EMAIL, "alfa@example.com");
    // With this method posting prepares a record for export, which is what the notice further down
    // confirms.
    changeFirm([](CompanySettings& all) { all.sposobKsiegowaniaWSpichrzu = posting_method::exportRecord; });
    Screen invoice = newInvoice().choose("Transakcja", "Podzielona płatność");
    addLine(invoice, "MONTAZ");

    // F10 does the same as the button that finishes the invoice. A negative payment on a positive
    // total is stopped before any window opens.
    invoice.type("Zapłacono", "-10").key(Key::F10);
    expectError("Kwota zapłaty musi być tego samego znaku");
    invoice.type("Zapłacono", "0").key(Key::F10);
    answerYes("wprowadzić przelew");
    window("Wprowadzanie nowego przelewu").press("OK");
    answerYes("nie została jeszcze zaksięgowana");
    expectNotice("przygotowany do wyeksportowania");
    answerYes("wydrukować lub wysłać");
    top().press("Wyślij e-mailem");
    top().press("Wyślij");

    // The transfer is for the whole 123 with its VAT of 23 shown separately. The buyer is the one
    // who pays, while the tax number is that of our own firm.
    const Row transfer = from(przelewy::table).first().value();
    EXPECT_EQ(transfer[przelewy::ZLEC], "ALFA");
    EXPECT_EQ(transfer[przelewy::KWOTA], 123);
    EXPECT_EQ(transfer[przelewy::VAT], 23);
    EXPECT_EQ(transfer[przelewy::NIP], oFirma().nip);
    EXPECT_EQ(newest("FA")[STAN], posting_state::posted);
    EXPECT_THAT(pdfText(server.received().at(0).attachment), HasSubstr("123,00"));
    EXPECT_FALSE(invoice.isOpen());
}

TEST_F(VatInvoice, AForeignInvoiceTakesTheRateOfTheDayBeforeAndIsPaidInZloty) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.2_d);
    firm.exchangeRate("EUR", {2025, 3, 19}, 4.3_d);
    Screen invoice = newInvoice("Gotówka");
    EXPECT_FALSE(invoice.has("Kurs"));
    invoice.type("Waluta", "EUR").type("Data faktury", "20.03.2025").press("Więcej").tick("Konto VAT (zł)");
    EXPECT_TRUE(invoice.has("Konto netto (EUR)"));
    addLine(invoice, "MONTAZ", {.price = "10"});
    // For an invoice of 20.03 the newest earlier table is that of 19.03; the one of 17.03 would
    // give 4,2.
    EXPECT_EQ(newest("FA")[KURS], 4.3_d);
    EXPECT_TRUE(newest("FA")[VOK]);

    invoice.screenshot("FA w walucie").press("Zakończ");
    window("Wprowadzanie nowego dokumentu kasowego").press("OK");
    declinePostingAndPrinting();
    // Ten EUR with 23% VAT are 12,30 EUR, and at 4,3 the cash document is for 52,89 zł.
    EXPECT_EQ(from(kasa::table).first().value()[kasa::KWOTA], 52.89_d);
}

// Without VAT there is nothing to split, so the window shows a single total and drops the fields
// that only make sense with tax.
TEST_F(VatInvoice, AFirmOutsideVatHasOneTotal) {
    changeFirm([](CompanySettings& all) { all.CzyWVAT = false; });
    Screen invoice = newInvoice();
    EXPECT_TRUE(invoice.has("Razem"));
    for (const char* absent : {"Netto", "Metoda kasowa", "W cenach brutto"}) EXPECT_FALSE(invoice.has(absent));
}

// Uses start() because no window may appear. A posted or already corrected invoice cannot be
// edited, a correction cannot itself be corrected, and a symbol that is not an invoice is refused
// even for preview.
TEST_F(VatInvoice, SomeInvoicesCannotBeOpened) {
    const DocumentKey posted = firm.document("FA").line("MONTAZ", 1, 10).posted();
    const DocumentKey corrected = firm.document("FA").line("MONTAZ", 1, 10);
    const DocumentKey correction = firm.correction(corrected);
    const DocumentKey internal = firm.document("FW").line("MONTAZ", 1, 10);
    const DocumentKey internalCorrection = firm.correction(internal);
    const std::tuple<EntryMode, DocumentKey, std::string> cases[] = {
        {EntryMode::Edit, posted, "Nie można edytować zaksięgowanej faktury."},
        {EntryMode::Edit, corrected, "Nie można edytować wybranej faktury, gdyż uległa ona już korekcie."},
        {EntryMode::Edit, internal, "gdyż uległa ona już korekcie."},
        {EntryMode::Correction, correction, "jedynie do dokumentu FA."},
        {EntryMode::Correction, internalCorrection, "jedynie do dokumentu FW."},
        {EntryMode::Preview, firm.document("WZ"), "Nieobsługiwany dokument w oknie faktur WZ"},
    };
    for (const auto& [mode, key, message] : cases) {
        start(mode, key);
        expectError(message);
        EXPECT_THAT(openWindows(), IsEmpty());
    }
}

TEST_F(VatInvoice, APreviewShowsWhatIsStoredAndWritesNothing) {
    const DocumentKey key = firm.document("FA").line("MONTAZ", 1, 100).set(ZAPLATA, "Gotówka").paid(7);
    // The stored total is changed to 999, which the line of 100,00 cannot give, so the test can
    // tell a stored value from a recalculated one.
    const Row before = update(firm.header(key), [](Row& header) { header[WARTOSC_F] = 999; });

    Screen preview = opened(EntryMode::Preview, key);
    EXPECT_EQ(preview.value("Brutto"), "999,00");
    EXPECT_FALSE(preview.enabled("Zapłacono"));
    EXPECT_TRUE(preview.focused("Drukuj"));
    // The key that finishes an invoice elsewhere must leave every stored field of a previewed one
    // as it was.
    preview.key(Key::F10);
    EXPECT_THAT(firm.header(key).differences(before), IsEmpty());

    // Editing, by contrast, recalculates the total to 123 from the line. The 7 already paid is
    // kept, although the payment is in cash and the total has changed.
    opened(EntryMode::Edit, key);
    EXPECT_EQ(firm.header(key)[WARTOSC_F], 123);
    EXPECT_EQ(firm.header(key)[WARTOSC_Z], 7);
}

TEST_F(VatInvoice, PrintingToAFileProposesThePdfsNameInTheHomeFolder) {
    changeSettings([](Settings& all) { all.SpiDrukUstawieniaBiezace.DoNazwyPDFDodajRokMiesiac = true; });
    const DocumentKey key = firm.document("FA").line("MONTAZ", 1, 100);
    // The expected file name is built from this number, so there is no point in going on with
    // another one.
    ASSERT_EQ(firm.header(key)[FAKTURA], "1/2025");

    opened(EntryMode::Preview, key).press("Drukuj");
    window("Podgląd wydruku").press("Drukuj");
    const std::filesystem::path proposed = cancelPrinting();
    EXPECT_TRUE(std::filesystem::is_directory(proposed.parent_path()));
    // The slash in the number becomes an underscore, and the setting above appends the year and
    // month.
    EXPECT_EQ(proposed, std::filesystem::path(std::getenv("HOME")) / "Faktura_VAT_1_2025_2025-03.pdf");
    // Cancelling the printing returns to the preview, which is still open and has to be closed
    // separately.
    window("Podgląd wydruku").press("Zamknij");
}

// With monthly numbering the month is part of the invoice's key. When the header editor changes
// it, the open window must go over to the new key, or the next line would be added under the old
// one.
TEST_F(VatInvoice, TheWindowFollowsTheHeaderEditorIntoAnotherMonth) {
    changeSettings([](Settings& all) { all.PreferowanaNumeracja = 1; });
    Screen invoice = newInvoice();
    addLine(invoice, "MONTAZ");
    invoice.close();
    answerYes("zamknąć okno");

    invoice = opened(EntryMode::Edit, firm.documents("FA").at(0)).press("Edytuj nagłówek");
    top().type("Miesiąc", "2").type("Zapłacono", "5").press("OK");
    EXPECT_THAT(invoice.title(), HasSubstr("1/02/2025"));
    addLine(invoice, "DOWOZ");
    // Both the line moved from March and the one added afterwards are found under February, number
    // 1.
    EXPECT_EQ(firm.lines({2025, "FA", 2, 1}).size(), 2);
    EXPECT_EQ(newest("FA")[WARTOSC_Z], 5);
}

TEST_F(VatInvoice, APostedInvoiceKeepsItsLinesButCanBeDeleted) {
    Screen invoice = newInvoice();
    addLine(invoice, "MONTAZ");
    // The state is changed in the database while the window is open, so the window has to notice
    // it when a button is pressed. The row is kept for its key, needed once the document is gone.
    const Row header = update(newest("FA"), [](Row& row) { row[STAN] = posting_state::posted; });

    invoice.press("Zmień").press("Usuń");
    expectError("Dokument został już zaksięgowany");
    // Switches between the two reasons for refusal. The fiscal state also takes back the posting,
    // because otherwise the message about posting would come up instead.
    const auto fiscal = [this](bool on) {
        update(newest("FA"), [on](Row& row) {
            row[STAN] = on ? posting_state::notPosted : posting_state::posted;
            row[LPARA] = row[LFISK] = on;
        });
    };
    fiscal(true);
    invoice.press("Usuń");
    expectError("Dokument został już ufiskalniony");
    fiscal(false);
    invoice.press("Usuń dok.");
    // Posting protects single lines only. Deleting the whole document gives a notice, then asks,
    // and takes the lines along with the header.
    expectNotice("była już zaksięgowana");
    answerYes("usunąć fakturę");
    EXPECT_THAT(firm.documents("FA"), IsEmpty());
    EXPECT_THAT(firm.lines(DocumentKey::of(header)), IsEmpty());
}

TEST_F(VatInvoice, ACorrectionIsCheckedThenCopiesTheLinesAndPaysBack) {
    const DocumentKey sale = firm.document("FA").line("MONTAZ", 3, 100).line("DOWOZ", 1, 10);
    // An earlier correction brings DOWOZ down to zero, so the new one finds a line with nothing
    // left to correct.
    firm.correction(sale).change(1, {.quantity = 0});

    Screen correction = opened(EntryMode::Correction, sale).type("Forma płatności", "Przelew 14 dni");
    // The checks run in order: number, date, reason. The date may equal that of the corrected
    // invoice, 18.03, but not precede it.
    correction.type("Numer faktury/Numer kolejny", "1").press("Rozpocznij");
    expectError("Nie można wprowadzić faktury o tym samym numerze.");
    correction.type("Data faktury", "17.03.2025").press("Rozpocznij");
    expectError("późniejsza niż data faktury korygowanej - 18.03.2025.");
    correction.type("Data faktury", "18.03.2025").screenshot("KFA otwarta").press("Rozpocznij");
    expectError("Proszę wypełnić powód korekty");
    // F2 starts the correction, just as the button does.
    correction.type("Powód korekty", "Zwrot").key(Key::F2);

    correction.grid().select(1);
    correction.press("Koryguj");
    expectError("ponieważ ilość jest równa zeru");
    correction.grid().select(0);
    correction.press("Koryguj");
    top().type("Zwrot", "1").press("OK");
    // One of three pieces at 100,00 is returned, so the correction is worth -100,00 and -23,00
    // VAT, and two remain on the sale.
    EXPECT_EQ(correction.value("Brutto"), "-123,00");
    EXPECT_EQ(firm.lines(sale)[0][obrotyt::ILOSC_RZ], 2);
    EXPECT_EQ(DocumentKey::correctedBy(newest("KFA")), sale);
    EXPECT_EQ(newest("KFA")[POWOD_K], "Zwrot");

    EXPECT_EQ(newest("KFA")[WARTOSC_F], -123);

    correction.press("Zakończ");
    answerYes("wprowadzić przelew");
    // The correction's value is negative, but the transfer carries a positive amount with the
    // customer as its recipient.
    EXPECT_EQ(top().value("Odbiorca"), "ALFA");
    EXPECT_EQ(top().value("Kwota"), "123,00");
    top().press("OK");
    answerNo("nie została jeszcze zaksięgowana");
    answerYes("wydrukować lub wysłać");
    top().press("Drukuj");
    EXPECT_THAT(readPreview(), HasSubstr("-123,00"));
}

// Before the start there are no lines to work on, so the buttons for lines, printing and finishing
// are missing. The rule is the same for all three kinds of invoice.
TEST_F(VatInvoice, UntilACorrectionStartsItCanOnlyBeStartedOrCancelled) {
    for (const char* symbol : {"FA", "RR", "FZ"}) {
        // Names the kind of invoice in a failure message, as the loop shares its checks.
        SCOPED_TRACE(symbol);
        Screen correction = opened(EntryMode::Correction, firm.document(symbol).line("DESKA", 1, 20));
        EXPECT_THAT(correction.buttons(), ElementsAre("Rozpocznij", "Anuluj"));

        correction.type("Powód korekty", "Zwrot").key(Key::F2);
        EXPECT_THAT(correction.buttons(), Contains("Koryguj"));
        EXPECT_THAT(correction.buttons(), Contains("Mniej"));
    }
}

TEST_F(VatInvoice, ACorrectionOfQuantityPriceAndRateAgreesInTheWindowTheHeaderAndThePdf) {
    const DocumentKey sale = firm.document("FA").line("MONTAZ", 3, 100).line("DOWOZ", 10, 10).line("MONTAZ", 1, 280);
    // One less at 100,00; 8,00 in place of 10,00 for ten; 280,00 at 8% in place of 23%, which changes only the VAT.
    const std::function<void(Screen&)> changes[] = {
        [](Screen& line) { line.type("Zwrot", "1"); },
        [](Screen& line) { line.type("Korekta ceny o kwotę", "-2"); },
        [](Screen& line) { line.choose("Stawka VAT", "8%"); },
    };
    Screen correction = opened(EntryMode::Correction, sale).type("Powód korekty", "Zmiana").press("Rozpocznij");
    // The position of a change in the table is the row it applies to, so the table must keep the
    // order of the sale's lines.
    for (int line = 0; line < static_cast<int>(std::size(changes)); ++line) {
        correction.grid().select(line);
        correction.press("Koryguj");
        Screen editor = top();
        changes[line](editor);
        editor.press("OK");
    }

    // Net falls by 100,00 and 20,00; the change of rate adds nothing. VAT falls by 23,00 and 1,60,
    // and by 42,00 as 64,40 becomes 22,40. Together that is -66,60, hence -186,60 gross.
    EXPECT_EQ(correction.value("Netto"), "-120,00");
    EXPECT_EQ(correction.value("Brutto"), "-186,60");
    EXPECT_EQ(newest("KFA")[WARTOSC_D], -120);
    EXPECT_EQ(newest("KFA")[WARTOSC_F], -186.60_d);
    correction.press("Zakończ");
    answerNo("nie została jeszcze zaksięgowana");
    answerYes("wydrukować lub wysłać");
    top().press("Drukuj");
    // The printout sorts the same change by rate. The 280,00 leaves 23%, giving -380,00 there, and
    // enters 8%, where less the 20,00 it makes 260,00.
    EXPECT_THAT(readPreview(),
                testing::AllOf(HasSubstr("23% -380,00 -87,40 -467,40"), HasSubstr("8% 260,00 20,80 280,80"),
                               HasSubstr("Razem -120,00 -66,60 -186,60")));
}

TEST_F(VatInvoice, AStoredCorrectionKeepsItsCopiedLinesAndItsPaidAmount) {
    const DocumentKey sale = firm.document("FA").line("MONTAZ", 3, 100);
    // One piece is taken off and -20 is stored as paid back, which differs from the total of -123
    // so that any recalculation would show.
    const DocumentKey stored = firm.correction(sale).change(0, {.quantity = 2}).set(ZAPLATA, "Gotówka").paid(-20);

    Screen correction = opened(EntryMode::Edit, stored).press("Usuń");
    // A line copied from the sale may be changed but not removed, and the attempt must not touch
    // the paid amount.
    expectError("Jeżli chcesz");
    EXPECT_EQ(firm.header(stored)[WARTOSC_Z], -20);

    // A line added on the correction itself has no counterpart on the sale and can be removed.
    addLine(correction, "DOWOZ", {.quantity = "1"});
    correction.press("Usuń");
    answerYes("usunąć tę usługę");
    EXPECT_EQ(firm.lines(stored).size(), 1);

    correction.press("Usuń dok.");
    answerYes("usunąć fakturę");
    // Deleting the correction returns the piece to the sale, so three can be corrected again.
    EXPECT_EQ(firm.lines(sale)[0][obrotyt::ILOSC_RZ], 3);
}

TEST_F(VatInvoice, ACorrectionCopiesTheNamesOfLinesThatNoCorrectionTouched) {
    // Each line holds a name and description and, beside them, twins for the corrected wording.
    // The first two fields are what the sale stores, the last two what the correction should copy.
    struct Case {
        std::string nameTwin, descriptionTwin, name, description;
    };
    // A blank name twin is one that no correction has written.
    const Case cases[] = {
        {"", "", "MONTAZ", "Opis"},
        {"", "Nowy opis", "MONTAZ", "Nowy opis"},
        {"Montaż płotu", "", "Montaż płotu", ""},
    };
    // All three lines start with the description Opis. Where the name twin is filled, as in the
    // third, an empty description twin counts as a real change and is copied; where both are
    // blank, the original text is used.
    DocumentBuilder sale = firm.document("FA");
    for (const Case& line : cases) {
        sale.line("MONTAZ", 1, 100).withLastLine([&](Row& row) {
            row[obrotyt::OPIS] = "Opis";
            row[obrotyt::NAZWA_RZ] = line.nameTwin;
            row[obrotyt::OPIS_RZ] = line.descriptionTwin;
        });
    }

    opened(EntryMode::Correction, sale).type("Powód korekty", "Zwrot").press("Rozpocznij");
    const std::vector<Row> copied = firm.lines(DocumentKey::of(newest("KFA")));
    // Stops here if the counts differ, because the loop uses the same index for both lists.
    ASSERT_EQ(copied.size(), std::size(cases));
    for (std::size_t i = 0; i < copied.size(); ++i) {
        EXPECT_EQ(copied[i][obrotyt::NAZWA], cases[i].name) << i;
        // The copy gets its name twin filled from the start, even where the sale's twin was blank.
        EXPECT_EQ(copied[i][obrotyt::NAZWA_RZ], cases[i].name) << i;
        EXPECT_EQ(copied[i][obrotyt::OPIS], cases[i].description) << i;
    }
}

// Starting a correction has to settle the number first and only then take the section named after
// it. Number 1 is held by another workstation throughout, so taking its section on the way would
// fail even on the second attempt.
TEST_F(VatInvoice, ACorrectionSettlesItsNumberBeforeItTakesTheSectionAndStoresNothingWhenRefused) {
    const DocumentKey sale = firm.document("FA").line("MONTAZ", 3, 100);
    const DocumentKey first = firm.correction(sale);
    const DocumentKey second{first.year, first.symbol, first.month, first.number + 1};
    // Another workstation edits the first correction, and would edit the second too.
    const auto editingFirst = OtherWorkstation::holding(firm.storage(), documentSection(first));
    // Optional, so that the test can release this section halfway while the other stays held.
    std::optional<OtherWorkstation> editingSecond = OtherWorkstation::holding(firm.storage(), documentSection(second));

    Screen correction = opened(EntryMode::Correction, sale).type("Powód korekty", "Zwrot");
    correction.press("Rozpocznij");
    expectError("Inne stanowisko wykonuje teraz operację: Edycja dokumentu spichrzowego \"KFA");
    // The refusal leaves neither a header nor lines, and the window can still be started.
    EXPECT_EQ(firm.documents("KFA"), std::vector{first});
    EXPECT_TRUE(correction.has("Rozpocznij"));

    editingSecond.reset();
    // The same window, pressed again without retyping, now gets number 2 with the sale's line.
    correction.press("Rozpocznij");
    EXPECT_EQ(firm.documents("KFA"), (std::vector{first, second}));
    EXPECT_EQ(firm.lines(second).size(), 1);
}

TEST_F(VatInvoice, AStoredRrCorrectionKeepsItsCopiedLinesAndLosesItsAddedOnes) {
    const DocumentKey purchase = firm.document("RR").line("DESKA", 5, 12);
    const DocumentKey stored = firm.correction(purchase).change(0, {.quantity = 4});
    // Five were received and the correction left four. Each stock figure below is counted from
    // here.
    ASSERT_EQ(firm.stockOf("DESKA"), 4);

    Screen correction = opened(EntryMode::Edit, stored).press("Usuń");
    expectError("Jeżli chcesz");
    pickLine(correction, "DESKA").press("OK");
    // A line added to a purchase correction takes goods out: one piece less, from 4 to 3. Removing
    // it must bring the piece back.
    EXPECT_EQ(firm.stockOf("DESKA"), 3);
    correction.press("Usuń");
    answerYes("usunąć tę usługę");
    EXPECT_EQ(firm.lines(stored).size(), 1);
    EXPECT_EQ(firm.stockOf("DESKA"), 4);
    // Only the copied line counts against the purchase, so adding and removing another leaves its
    // quantity at 4.
    EXPECT_EQ(firm.lines(purchase)[0][obrotyt::ILOSC_RZ], 4);
}

TEST_F(VatInvoice, AnRrInvoiceReceivesGoodsAndCannotTakeBackThoseSold) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.2_d);
    Screen invoice = InvoiceTest::newInvoice("FakturaRR").tick("W cenach brutto").type("Waluta", "EUR");
    // A foreign currency excludes gross prices, so the tick set before is cleared and the field
    // locked. Emptying the currency lets the test go on in zloty.
    EXPECT_FALSE(invoice.enabled("W cenach brutto") || invoice.ticked("W cenach brutto"));
    pickLine(invoice.type("Waluta", ""), "DESKA").type("Ilość", "5").press("OK");
    EXPECT_EQ(firm.stockOf("DESKA"), 5);
    // Five at the cost of 12,00, since this invoice is a purchase.
    EXPECT_EQ(invoice.value("Netto"), "60,00");
    invoice.close();
    answerYes("zamknąć okno");
    const DocumentKey purchase = firm.documents("RR").at(0);

    Screen correction = opened(EntryMode::Correction, purchase).type("Powód korekty", "Braki").press("Rozpocznij");
    correction.press("Koryguj");
    top().type("Zwrot", "1").press("OK");
    EXPECT_EQ(firm.stockOf("DESKA"), 4);
    // Cancelling a started correction means deleting what is already stored, hence the question,
    // and the returned piece goes back on stock.
    correction.press("Anuluj");
    answerYes("usunąć fakturę");
    EXPECT_EQ(firm.stockOf("DESKA"), 5);

    // Two of the five are issued, leaving three. Removing the purchase would take five away, so
    // neither its line nor the whole document may go.
    firm.document("WZ").line("DESKA", 2, 20);
    invoice = opened(EntryMode::Edit, purchase).press("Usuń");
    expectError("zmniejszył by się");
    invoice.press("Usuń dok.");
    expectError("na spichrzu nie ma wystarczającej ilości towaru DESKA z spichrzu 01.");
    EXPECT_EQ(firm.lines(purchase).size(), 1);
}

}  // namespace
}  // namespace sp::test
