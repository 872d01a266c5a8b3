/*
 * Issues invoices and receipts for warehouse documents through their dialogs, and turns receipts
 * into invoices, then reads back the header, the till and the number series. A dialog first
 * proposes number, date, payment form and due date, checks them on OK, stores them in the
 * document's header, and then may ask about printing and lead on to a cash document or a transfer.
 * The caller is resumed after this chain, also when the dialog is cancelled, and the fixture
 * counts those calls. The due dates expected in the tests are reckoned from a current day of
 * 18.03.2025.
 */
#include "data/ledger_tables.h"
#include "data/register_tables.h"
#include "navigation/documents.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using namespace obrotyd;

constexpr char printInvoice[] = "Czy chcesz wydrukować lub wysłać teraz fakturę?";
constexpr char enterTransfer[] = "Czy chcesz teraz wprowadzić przelew?";
// A group and a field within it, joined by a slash. Receipts have a field of the same name in a
// group of their own.
constexpr char number[] = "Numer faktury/Numer kolejny";

class Invoicing : public FirmTest {
protected:
    /// Worth 123.00.
    DocumentBuilder document(const Symbol& symbol = "WZ") { return firm.document(symbol).line("DESKA", 1, 100); }
    // Without an invoice yet, and on transfer terms, which is why storing it normally leads to the
    // question about entering a transfer.
    DocumentBuilder sale() { return document().awaitingInvoice().set(ZAPLATA, "Przelew 14 dni"); }
    // The receipt number is given here, so the next receipt in the series is 8.
    DocumentBuilder soldOnReceipt() { return document().receipt("7/2025").set(ZAPLATA, "Gotówka"); }

    // Returns no screen, because a refused document may leave just a message or nothing at all.
    void start(const DocumentKey& key) {
        act([this, key] { navigation::invoiceDocument(key, [this] { ++resumed; }); });
    }
    Screen invoice(const DocumentKey& key) {
        start(key);
        return top();
    }
    void startForReceipt(const DocumentKey& key) {
        act([this, key] { navigation::invoiceReceipt(key, [this] { ++resumed; }); });
    }
    // Asks for the window by its title, so a document that is refused fails here and must go
    // through startForReceipt instead.
    Screen invoiceReceipt(const DocumentKey& key) {
        startForReceipt(key);
        return window("Wystawianie faktury na podstawie paragonu");
    }
    static void addAccount(const std::string& account, const std::string& bank) {
        Row row(kontab::table);
        row[kontab::KONTO] = account;
        row[kontab::BANK] = bank;
        append(row);
    }

    // How many times the caller was told to carry on. It stays at zero when no dialog could be
    // opened.
    int resumed = 0;
};

TEST_F(Invoicing, RefusedDocumentsOpenNothingAndResumeNobody) {
    firm.customer("BETA").set(klient::BLOKADA, true);
    // All the documents are created while this array is built, before the first is tried. The key
    // for 2026 needs no document, since its year is refused.
    const std::pair<DocumentKey, const char*> cases[] = {
        {{2026, "WZ", 0, 1}, "Fakturę można wystawić jedynie w roku 2025"},
        {firm.document("WZ", "BETA").awaitingInvoice(), "gdyż został on zablokowany."},
        {document().invoiced(), "Dokument ten jest już zafakturowany."},
        {document().invoiced().set(LFAKT, false).set(LFAKT_SF, true), "faktura samofakturowanie."},
        {soldOnReceipt(), "Do tego dokumentu wystawiono już paragon."},
        {document("RW").set(LFAKT, true), "Fakturowaniu podlegają tylko dokumenty WZ, PZ oraz KWZ i KPZ"},
        {document().set(FAKTURA, ""), "Do tego dokumentu nie jest wystawiana faktura ani paragon."},
    };
    for (const auto& [key, text] : cases) {
        start(key);
        expectError(text);
    }
    // A missing document and one that is not flagged for invoicing end without a message. The
    // realised one asks first, and a no ends it as well.
    start({2025, "WZ", 0, 99});
    start(document().set(FAKTURA, "bez flagi"));
    start(sale().realised());
    answerNo("Dokument został już połączony w dokument WZ+.");

    EXPECT_THAT(openWindows(), testing::IsEmpty());
    EXPECT_EQ(resumed, 0);
}

TEST_F(Invoicing, ACashSaleIsStoredLessItsChangeAndPaidIntoTheTill) {
    // Takes number 1/2025, so the sale below is proposed 2/2025.
    document().invoiced();
    const DocumentKey key = sale().on({2025, 3, 10});
    Screen dialog = invoice(key);
    EXPECT_EQ(dialog.title(), "Fakturowanie dokumentu WZ 2/2025");
    EXPECT_EQ(dialog.value("Zapłacono"), "0,00");
    // The due date follows the invoice date and the term: 12.03 plus 14 days is 26.03, and plus 30
    // days is 11.04.
    EXPECT_EQ(dialog.type("Data faktury", "12.03.2025").value("Termin zapłaty"), "26.03.2025");
    EXPECT_EQ(dialog.press("30 dni").value("Termin zapłaty"), "11.04.2025");
    // Change is reckoned for cash alone. With a card 200 gives none; switching to cash proposes
    // the full 123.00, and 200 then leaves 77.00.
    EXPECT_EQ(dialog.type("Forma płatności", "Karta").type("Zapłacono", "200").value("Reszta"), "0,00");
    EXPECT_EQ(dialog.type("Forma płatności", "Gotówka").value("Zapłacono"), "123,00");
    EXPECT_EQ(dialog.type("Zapłacono", "200").value("Reszta"), "77,00");

    dialog.key(Key::F2);
    answerNo(printInvoice);
    // The caller has to wait until the cash document that follows the print question is closed as
    // well.
    EXPECT_EQ(resumed, 0);
    window("Wprowadzanie nowego dokumentu kasowego").press("OK");

    EXPECT_EQ(resumed, 1);
    const Row header = firm.header(key);
    EXPECT_EQ(header[FAKTURA], "2/2025");
    // The header and the till both get 200 - 77 = 123, not the amount handed over. Cash falls due
    // on the invoice date itself.
    EXPECT_EQ(header[WARTOSC_Z], 123);
    EXPECT_EQ(header[TERMIN], Date(2025, 3, 12));
    EXPECT_EQ(header[DATA_DOST], Date(2025, 3, 10));
    const Row cash = from(kasa::table).first().value();
    EXPECT_EQ(cash[kasa::SYMBOL], "KP");
    EXPECT_EQ(cash[kasa::KWOTA], 123);
}

TEST_F(Invoicing, TheProposedPaymentFormSetsTheDueDateUnlessTheDocumentHasOne) {
    changeFirm([](CompanySettings& own) { own.domyslnaFormaPlatnosci = "Przelew 7 dni"; });
    // The document's own payment form goes before the firm's default, and a due date already
    // stored goes before one reckoned from the form. From 18.03, 14 days give 01.04 and 7 days
    // give 25.03.
    const struct {
        DocumentKey key;
        const char* form;
        const char* due;
    } cases[] = {
        {sale().due({}), "Przelew 14 dni", "01.04.2025"},
        {sale().due({}).set(ZAPLATA, ""), "Przelew 7 dni", "25.03.2025"},
        {sale().due({2025, 3, 20}), "Przelew 14 dni", "20.03.2025"},
    };
    for (const auto& each : cases) {
        Screen dialog = invoice(each.key);
        EXPECT_EQ(dialog.value("Forma płatności"), each.form);
        EXPECT_EQ(dialog.value("Termin zapłaty"), each.due);
        EXPECT_EQ(dialog.value("Zapłacono"), "0,00");
        dialog.press("Anuluj");
    }

    // With neither the document nor the firm naming a form, the customer's own is taken: 18.03
    // plus 30 days is 17.04.
    changeFirm([](CompanySettings& own) { own.domyslnaFormaPlatnosci.clear(); });
    firm.customer("BETA").set(klient::ZAPLATA, "Przelew 30 dni");
    const DocumentKey key =
        firm.document("WZ", "BETA").line("DESKA", 1, 100).awaitingInvoice().set(ZAPLATA, "").due({});
    invoice(key).press("OK");
    answerNo(printInvoice);
    answerNo(enterTransfer);
    EXPECT_EQ(std::tuple(firm.header(key)[ZAPLATA], firm.header(key)[TERMIN]),
              std::tuple("Przelew 30 dni", Date(2025, 4, 17)));
}

TEST_F(Invoicing, WrongTermsLeaveTheDialogOpenAndTheHeaderAlone) {
    document().invoiced();
    const DocumentKey key = sale().set(ZAPLATA, "");
    // Number 1 is already used by the invoice above. After the refusal the field goes back to 2,
    // the next free one.
    Screen dialog = invoice(key).type(number, "1").press("OK");
    expectError("Faktura o numerze 1/2025 już istnieje.");
    EXPECT_EQ(dialog.value(number), "2");
    // The sale is worth +123.00, so a negative payment has the wrong sign.
    dialog.type("Zapłacono", "-5").press("OK");
    expectError("Kwota zapłaty musi być tego samego znaku");
    dialog.type("Zapłacono", "0").type("Forma płatności", "").press("OK");
    expectError("Podaj formę płatności");
    dialog.type("Forma płatności", "Karta").type("Data faktury", "02.01.2026").press("OK");
    answerNo("Dokument powinien być wystawiony w roku 2025.");

    dialog.press("Anuluj");
    EXPECT_EQ(firm.header(key)[FAKTURA], "");
    // Cancelling stores nothing, yet the caller is still resumed.
    EXPECT_EQ(resumed, 1);
}

TEST_F(Invoicing, WhatAnotherWorkstationDidMeanwhileIsNotOverwritten) {
    DocumentBuilder changed = sale();
    Screen dialog = invoice(changed);
    // Stands for another workstation: the document gains a line while the dialog is still showing
    // the old value.
    changed.line("DESKA", 1, 10);
    dialog.press("OK");
    expectError("została w międzyczasie zmieniona");
    // Now the document has a number too, and the second OK reports that instead of the changed
    // value. The number 55/2025 must survive.
    changed.invoiced("55/2025");
    dialog.press("OK");
    expectError("wystawiono w międzyczasie fakturę lub paragon o numerze 55/2025.");
    dialog.press("Anuluj");
    EXPECT_EQ(changed.row()[FAKTURA], "55/2025");

    DocumentBuilder receipt = soldOnReceipt();
    dialog = invoiceReceipt(receipt);
    // The receipt is turned into an invoice elsewhere while the dialog is open, so on OK it no
    // longer qualifies.
    receipt.set(LPARA, false).set(LFAKT, true).set(FAKTURA, "3/2025").set(PARAGON, "7/2025");
    dialog.press("OK");
    expectError("jedynie na podstawie dokumentu WZ z paragonem.");
    EXPECT_EQ(receipt.row()[PARAGON], "7/2025");
}

TEST_F(Invoicing, APurchaseInEuroIsPaidBySplitTransferInZloty) {
    changeFirm([](CompanySettings& own) { own.PZFAKTD = true; });
    firm.customer("ALFA").set(klient::NIP, "5260250274");
    const DocumentKey key = document("PZ").on({2025, 3, 3}).awaitingInvoice().currency("EUR", 4).set(TYP_FAKT, 8);
    Screen dialog = invoice(key);
    EXPECT_TRUE(dialog.has("Konto netto (waluta)"));
    EXPECT_TRUE(dialog.press("Więcej").has("Konto VAT (zł)"));
    dialog.type("Forma płatności", "Przelew 14 dni").press("OK");
    // The number of a purchase invoice is not proposed and has to be typed before the dialog
    // accepts it.
    expectError("Pole numeru faktury nie zostało jeszcze wypełnione");
    dialog.type("Numer faktury", "FV 12/A").press("OK");
    answerYes(enterTransfer);

    Screen transfer = window("Wprowadzanie nowego przelewu");
    EXPECT_EQ(transfer.value("Odbiorca"), "ALFA");
    // The transfer is in zloty at the rate of 4: 123 x 4 = 492 gross, of which 23 x 4 = 92 is VAT.
    EXPECT_EQ(transfer.value("Kwota"), "492,00");
    EXPECT_EQ(transfer.value("Kwota VAT"), "92,00");
    EXPECT_EQ(transfer.value("Tytułem"), "FV 12/A");
    transfer.press("Anuluj");
    // Giving up the transfer does not undo the invoice, which keeps the document's date of 03.03
    // and not the current day.
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(firm.header(key)[DATA_FAKT], Date(2025, 3, 3));
}

TEST_F(Invoicing, ASelfBilledSaleWithAVatAccountAsksNothing) {
    addAccount("11 1111", "Pierwszy");
    addAccount("22 2222", "Drugi");
    // The customer's account decides which bank is stored, here the second one added.
    firm.customer("ALFA").set(klient::P_KONTO, "22 2222");
    const DocumentKey key = sale().set(LFAKT, false).set(LFAKT_SF, true);
    Screen dialog = invoice(key);
    EXPECT_FALSE(dialog.has("Konto VAT"));

    dialog.press("Więcej").tick("Konto VAT").type("Konto VAT", "11 1111").screenshot("invoicing-more").press("OK");

    // The dialog is gone right after OK, with no question about printing or a transfer although
    // the sale is on transfer terms.
    EXPECT_FALSE(dialog.isOpen());
    // Pressing "Więcej" is remembered in the settings for later dialogs.
    EXPECT_EQ(settings().PoziomWiecejMniejOknaWprowadzaniaDokumentu, 1);
    const Row header = firm.header(key);
    EXPECT_EQ(header[BANK], "Drugi");
    EXPECT_TRUE(header[VOK]);
    EXPECT_EQ(header[VOK_BANK], "Pierwszy");
}

TEST_F(Invoicing, AReceiptHasItsOwnNumbersAndIsNotDatedBeforeTheSale) {
    // With the default form for receipts cleared, and none on the document, the dialog falls back
    // to cash.
    changeFirm([](CompanySettings& own) {
        own.CzyWVAT = false;
        own.domyslnaFormaPlatnosciParagon.clear();
    });
    soldOnReceipt();
    const DocumentKey key = document().awaitingReceipt().set(ZAPLATA, "");
    Screen dialog = invoice(key);
    EXPECT_EQ(dialog.value("Forma płatności"), "Gotówka");
    EXPECT_FALSE(dialog.enabled("7 dni"));
    EXPECT_FALSE(dialog.has("Metoda kasowa"));

    // One day before the document's own date, which is refused.
    dialog.type("Data paragonu", "17.03.2025").type("Forma płatności", "").press("OK");
    expectError("Data paragonu nie może być mniejsza od daty dokumentu");
    // The refused date has been put back to the current day, so OK now succeeds without typing it
    // again.
    dialog.press("OK");
    answerNo("Czy chcesz wydrukować lub wysłać teraz paragon?");

    // The receipt above was 7/2025, and the series continues from it.
    EXPECT_EQ(firm.header(key)[FAKTURA], "8/2025");
    EXPECT_EQ(firm.header(key)[DATA_FAKT], today());
}

TEST_F(Invoicing, WithAFiscalPrinterReceiptsAreHandedOn) {
    changeSettings([](Settings& all) { all.lDrukarkaFiskalna = true; });
    start(document().awaitingReceipt());
    window("Fiskalizacja paragonu").press("Anuluj");
    // Without the fiscal printer this call is refused because of the existing receipt. Here it
    // opens the invoice for that receipt instead.
    start(soldOnReceipt());
    window("Wystawianie faktury na podstawie paragonu 7/2025").press("Anuluj");
    // Two windows were cancelled, but the caller was resumed just once.
    EXPECT_EQ(resumed, 1);
}

TEST_F(Invoicing, AnInvoiceForAFiscalReceiptKeepsTheReceiptAndBecomesSubjectToPosting) {
    changeOptions(
        [](Options& all) { all.WystawiajacFaktureNaPodstawieParagonuDodajInformacjeNaTematZrodlowegoParagonu = true; });
    firm.customer("BETA").set(klient::NIP, "5260250274");
    // The state, description and tax number are given values that the invoice must change or
    // extend, so the checks below can tell old from new.
    const DocumentKey key = soldOnReceipt().set(LFISK, true).set(STAN, 2).set(OPIS, "Pilne").set(NIP, "111");

    invoiceReceipt(key).type("Kontrahent", "BETA").type("Data faktury", "20.03.2025");
    top().type("Forma płatności", "Przelew 14 dni").press("OK");
    expectNotice("zaksięguj ją tylko do rozrachunków");
    answerNo(printInvoice);

    const Row header = firm.header(key);
    EXPECT_EQ(std::tuple(header[FAKTURA], header[DATA_FAKT]), std::tuple("1/2025", Date(2025, 3, 20)));
    // The receipt's number and date move to fields of their own, since the invoice takes their
    // place in the header.
    EXPECT_EQ(std::tuple(header[PARAGON], header[DATA_PARA]), std::tuple("7/2025", today()));
    EXPECT_EQ(std::tuple(header[LFAKT], header[LPARA], header[STAN]), std::tuple(true, false, 0));
    // Counted from the invoice date: 20.03 plus 14 days is 03.04.
    EXPECT_EQ(header[TERMIN], Date(2025, 4, 3));
    EXPECT_EQ(header[NIP], "5260250274");
    EXPECT_EQ(header[OPIS], "Pilne\r\nFaktura została wystawiona na podstawie paragonu fiskalnego 7/2025");
    EXPECT_EQ(resumed, 1);
}

TEST_F(Invoicing, AReceiptIsIssuedAndThenTurnedIntoAnInvoiceOfTheSameSale) {
    // Uses up invoice 1/2025. The receipt below is numbered 1/2025 all the same, because the two
    // series are separate.
    document().invoiced();
    const DocumentKey key = document().awaitingReceipt().set(ZAPLATA, "Gotówka");
    invoice(key).type("Zapłacono", "123").press("OK");
    answerNo("Czy chcesz wydrukować lub wysłać teraz paragon?");
    window("Wprowadzanie nowego dokumentu kasowego").press("OK");
    EXPECT_EQ(std::tuple(firm.header(key)[FAKTURA], firm.header(key)[LPARA]), std::tuple("1/2025", true));

    Screen dialog = invoiceReceipt(key);
    EXPECT_EQ(dialog.title(), "Wystawianie faktury na podstawie paragonu 1/2025");
    EXPECT_EQ(dialog.value(number), "2");
    EXPECT_EQ(dialog.value("Wartość faktury"), "123,00");
    // The payment made with the receipt is carried over into the invoice.
    EXPECT_EQ(dialog.value("Zapłacono"), "123,00");
    dialog.screenshot("invoice_for_receipt").key(Key::F2);
    answerNo(printInvoice);

    const Row header = firm.header(key);
    EXPECT_EQ(std::tuple(header[FAKTURA], header[PARAGON], header[DATA_PARA]), std::tuple("2/2025", "1/2025", today()));
    EXPECT_EQ(std::tuple(header[LFAKT], header[LPARA], header[STAN], header[WARTOSC_Z]),
              std::tuple(true, false, 0, Decimal(123)));
    // The money is already in the till from the receipt, so the invoice must not add a second
    // entry.
    EXPECT_EQ(from(kasa::table).count(), 1);
    EXPECT_EQ(resumed, 2);
}

TEST_F(Invoicing, AnInvoiceForAReceiptStaysNearTheSaleAndTakesAFreeNumber) {
    const std::pair<DocumentKey, const char*> refused[] = {
        {{2024, "WZ", 0, 1}, "Fakturę można wystawić jedynie w roku 2025"},
        {{2025, "WZ", 0, 99}, "Nie odnaleziono dokumentu"},
        {document().awaitingReceipt(), "jedynie na podstawie dokumentu WZ z paragonem."},
        {document().invoiced("2/2025"), "jedynie na podstawie dokumentu WZ z paragonem."},
    };
    for (const auto& [key, text] : refused) {
        startForReceipt(key);
        expectError(text);
    }

    const DocumentKey key = soldOnReceipt().due(today());
    // Answering no moves the date to the nearest one allowed: 30 days before the sale of 18.03 is
    // 16.02, and 90 days after it is 16.06.
    Screen dialog = invoiceReceipt(key).type("Data faktury", "15.02.2025").press("OK");
    answerNo("nie powinna być wcześniejsza niż 30 dni");
    EXPECT_EQ(dialog.value("Data faktury"), "16.02.2025");
    dialog.type("Data faktury", "17.06.2025").press("OK");
    expectError("później niż 90 dni od daty sprzedaży.");
    EXPECT_EQ(dialog.value("Data faktury"), "16.06.2025");

    // With the invoice dated 16.06 both questions come up on each OK: it is later than the due
    // date and outside March. They precede the check of the number, so a refused number means
    // answering them again.
    const auto confirm = [&] {
        dialog.press("OK");
        answerYes("Termin zapłaty nie powinien być wcześniejszy niż data faktury.");
        answerYes("jedynie w obecnym miesiącu księgowym " + MiesiacE(3));
    };
    dialog.type(number, "2");
    confirm();
    expectError("Faktura o numerze 2/2025 już istnieje");
    // The field has gone back to the free number 1 after the refusal, so nothing is typed before
    // the second attempt.
    confirm();
    answerNo(printInvoice);
    EXPECT_EQ(firm.header(key)[FAKTURA], "1/2025");
}

TEST_F(Invoicing, AnInvoiceForAReceiptFallsDueByTheReceiptsPaymentForm) {
    const DocumentKey key = soldOnReceipt().on({2025, 3, 10}).set(ZAPLATA, "Przelew 14 dni").due({});
    // The 14 days run from the sale on 10.03. From the current day they would end on 01.04.
    EXPECT_EQ(invoiceReceipt(key).value("Termin zapłaty"), "24.03.2025");
    top().press("Anuluj");

    const DocumentKey due = soldOnReceipt().on({2025, 3, 10}).set(ZAPLATA, "Przelew 14 dni").due({2025, 3, 11});
    // A due date already stored is kept, even though it is earlier than the one the payment form
    // would give.
    EXPECT_EQ(invoiceReceipt(due).value("Termin zapłaty"), "11.03.2025");
    top().press("Anuluj");
}

// The invoice takes the receipt's place in the header until it is cancelled and gives the receipt back.
TEST_F(Invoicing, AReceiptKeepsItsNumberWhileItIsAnInvoiceAndGetsItBackWhole) {
    constexpr char receiptNumber[] = "Numer paragonu/Numer kolejny";
    // Two invoices and two receipts, so the second receipt becomes invoice 3/2025 and keeps 2/2025
    // as its receipt number.
    document().invoiced();
    document().invoiced();
    document().receipt();
    const DocumentKey second = document().receipt();
    invoiceReceipt(second).key(Key::F2);
    answerNo(printInvoice);
    ASSERT_EQ(std::tuple(firm.header(second)[FAKTURA], firm.header(second)[PARAGON]), std::tuple("3/2025", "2/2025"));

    const DocumentKey third = document().awaitingReceipt().set(ZAPLATA, "Gotówka");
    Screen dialog = invoice(third);
    // Receipt 2/2025 now sits in another field of its header but still counts as used. The
    // proposal, a typed number and the search for the first free one must all respect that.
    EXPECT_EQ(dialog.value(receiptNumber), "3");
    dialog.type(receiptNumber, "2").press("OK");
    expectError("Paragon o numerze 2/2025 już istnieje.");
    EXPECT_EQ(dialog.value(receiptNumber), "3");
    dialog.menu("Numer paragonu/Numeracja", "Pierwszy wolny");
    EXPECT_EQ(dialog.value(receiptNumber), "3");
    dialog.press("OK");
    answerNo("Czy chcesz wydrukować lub wysłać teraz paragon?");
    EXPECT_EQ(firm.header(third)[FAKTURA], "3/2025");

    Screen list = openWindow("PlanFaktur");
    // Receipt 3/2025 has the same text by now, but this list is of invoices, so the row is the
    // second document's.
    list.grid().select("Faktura", "3/2025").key(Key::F8);
    answerYes("anulować zaznaczoną fakturę o numerze 3/2025?");
    expectNotice("Został przywrócony paragon 2/2025.");
    list.close();
    const Row restored = firm.header(second);
    EXPECT_EQ(std::tuple(restored[FAKTURA], restored[LPARA], restored[LFAKT]), std::tuple("2/2025", true, false));
    // The series, year and number are restored along with the text, and the numbering of later
    // documents continues from them.
    EXPECT_EQ(std::tuple(restored[FAKT_SERIA], restored[FAKT_ROK], restored[FAKT_NR]),
              std::tuple(invoice_series::receipts, 2025, 2));

    dialog = invoice(document().awaitingReceipt());
    EXPECT_EQ(dialog.value(receiptNumber), "4");
    dialog.press("Anuluj");
    dialog = invoice(sale());
    // Cancelling has freed invoice number 3, whereas the receipts go on with 4.
    EXPECT_EQ(dialog.value(number), "3");
    dialog.press("Anuluj");
}

TEST_F(Invoicing, TheWaitingListColoursOldDocumentsAndLosesInvoicedOnes) {
    // Documents on either side of the colour limits: eight days old is red, seven is amber and six
    // has no colour. The invoiced sale and the one awaiting a receipt are left out, hence three
    // rows.
    sale().on(today() - 8);
    sale().on(today() - 7);
    document("PZ").on(today() - 6).awaitingInvoice();
    document().invoiced();
    document().awaitingReceipt();
    Screen list = openWindow("PlanFakturowania");
    // Taken once and used again after invoicing, when it shows the list's current rows.
    GridProbe grid = list.grid();
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.background(0), (Color{217, 83, 79}));
    EXPECT_EQ(grid.background(1), (Color{240, 173, 78}));
    EXPECT_EQ(grid.background(2), std::nullopt);

    list.key(Key::F6);
    top().tick("Rok").tick("Symbol dokumentu").choose("Symbol dokumentu", "WZ").press("OK");
    grid.select(0);
    list.key(Key::F4);
    top().press("OK");
    answerNo(printInvoice);
    answerNo(enterTransfer);

    // The filter hides the PZ and the older WZ has just been invoiced, so one document remains
    // without reopening the list.
    EXPECT_THAT(grid.column("Numer dokumentu"), testing::ElementsAre("WZ        2/2025"));
}

}  // namespace
}  // namespace sp::test
