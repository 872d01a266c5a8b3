/*
 * Checks the window that edits the header of a stored document. A test builds a document, opens
 * the editor on it, types into the fields by label and presses OK, then reads the stored rows
 * back. The editor has to move a changed key along with everything that refers to it, refuse what
 * clashes with other documents or other workstations, and report a save to its caller only when it
 * succeeded. Its callback leaves its news in heard, so an empty heard means that nothing was
 * saved.
 */
#include "entry/header_editor.h"

#include "data/sections.h"
#include "suite/business/invoice_number.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using namespace obrotyd;

// Used both to open the editor and to find its window again, so the two must agree.
constexpr char title[] = "Edycja nagłówka dokumentu";

class HeaderEditor : public FirmTest {
protected:
    Screen edit(const DocumentKey& key) {
        act([&] {
            // Runs with the saved row. It keeps the number with its month, the invoice number and
            // the paid amount, for example 3/0, 1/2025 and 7.
            open<EdycjaNaglowka>(title, requireHeader(key))->bNaOK = [this](const Row& saved) {
                heard = {std::to_string(saved[NUMER]) + "/" + std::to_string(saved[MIESIAC]), saved[FAKTURA],
                         saved[WARTOSC_Z].toString()};
            };
        });
        return window(title);
    }
    // Opens the numbering button inside a field and picks an entry from it. It works on the top
    // window, so the editor has to be in front.
    static void fetch(const std::string& field, std::string_view item) {
        top().press(field + "/Numeracja");
        pick(item);
    }
    // For an editor with changes only: without any, Cancel closes it and asks nothing.
    static void discard() {
        top().press("Anuluj");
        answerNo("Czy zapisać zmiany?");
    }
    static void numberMonthly() {
        changeSettings([](Settings& own) { own.PreferowanaNumeracja = 1; });
    }

    Texts heard;
};

TEST_F(HeaderEditor, EveryKindOfDocumentOpensItsOwnFieldsAndSavesUnchanged) {
    // The labels whose presence or state depends on the kind of document. Only these are compared,
    // so a field missing here is not checked.
    const Texts optional = {"Data dokumentu",          "Numer faktury",  "Data faktury",   "Faktura dostawcy",
                            "Forma płatności",         "Zapłacono",      "Rozlicz całość", "Forma transportu",
                            "Na pdst paragonu",        "Numer paragonu", "Data zaliczki",  "Data nabycia",
                            "Data zakończenia dostawy"};
    const Texts invoiced = {"Data faktury", "Forma płatności", "Zapłacono"};
    const struct {
        Symbol symbol;
        bool hasInvoice;
        // What is open before an invoice number is given. Kinds marked with hasInvoice are
        // invoiced in the loop and gain the three labels above.
        Texts open;
    } cases[] = {
        {"WZ", false, {"Data dokumentu", "Na pdst paragonu"}},
        {"WZ+", true, {"Data dokumentu", "Numer faktury", "Forma transportu", "Na pdst paragonu"}},
        {"KWZ", true, {"Data dokumentu", "Numer faktury", "Forma transportu"}},
        {"PZ", true, {"Data dokumentu", "Numer faktury", "Forma transportu"}},
        {"RR", true, {"Data dokumentu", "Numer faktury", "Forma transportu"}},
        {"RW", false, {"Data dokumentu"}},
        {"MM-", false, {"Data dokumentu"}},
        {"PR", false, {"Data dokumentu"}},
        {"FA", true, {"Forma transportu", "Na pdst paragonu", "Data zakończenia dostawy"}},
        {"FA+", true, {"Data dokumentu", "Numer faktury", "Forma transportu", "Na pdst paragonu"}},
        {"KFA", true, {"Forma transportu", "Data zakończenia dostawy"}},
        {"FP", true, {"Na pdst paragonu"}},
        {"FW", true, {"Faktura dostawcy", "Forma transportu", "Data nabycia"}},
        {"FZ", true, {"Data zaliczki", "Forma transportu", "Rozlicz całość"}},
    };
    // Copies each case, since open is extended below.
    for (auto [symbol, hasInvoice, open] : cases) {
        SCOPED_TRACE(symbol.text());
        auto document = firm.document(symbol).line("DESKA", 2, 10);
        if (hasInvoice) {
            document.invoiced();
            open.insert(open.end(), invoiced.begin(), invoiced.end());
        }
        const Row before = document.row();

        Screen editor = edit(document).screenshot("header-" + symbol.text());
        Texts enabled = optional;
        // Asks first whether the field is there, so that its state is read only for fields that
        // the editor shows.
        std::erase_if(enabled, [&](const std::string& label) { return !editor.has(label) || !editor.enabled(label); });
        EXPECT_THAT(enabled, testing::UnorderedElementsAreArray(open));
        editor.press("Anuluj");

        // Saving without a change must write back exactly what was read. A field that rounds,
        // trims or fills in a default would show up below under its column's name.
        edit(document).press("OK");
        for (const AnyField& field : document.row().differences(before)) ADD_FAILURE() << field.name << " changed";
    }
}

TEST_F(HeaderEditor, AFirmOutsideVatHasNoVatFields) {
    changeFirm([](CompanySettings& own) { own.CzyWVAT = false; });
    const Screen editor = edit(firm.document("FA").currency("EUR", 4));
    EXPECT_TRUE(editor.has("Konto"));
    EXPECT_FALSE(editor.has("Konto VAT (zł)") || editor.has("Metoda kasowa"));
}

TEST_F(HeaderEditor, ANewNumberTakesLinesAndCorrectionsAlong) {
    // Becomes number 1, and the plain WZ below takes number 2. The correction refers to this
    // document by its key.
    const DocumentKey old = firm.document("WZ").line("DESKA", 2, 10).line("KLEJ", 1, 5).invoiced().paid(7);
    const DocumentKey correction = firm.correction(old);
    firm.document("WZ");

    Screen editor = edit(old).type("Numer dokumentu", "2");
    // Number 2 is taken, so the field goes back to 1. The next free number is 3.
    EXPECT_EQ(editor.value("Numer dokumentu"), "1");
    fetch("Numer dokumentu", "Kolejny wolny");
    editor.type("Data dokumentu", "10.03.2025").press("OK");

    const DocumentKey key{2025, "WZ", 0, 3};
    // The lines carry the key as well, so both header and lines must be gone from the old one. The
    // new date goes into the lines too, and the correction has to point to the new key.
    EXPECT_FALSE(findHeader(old) || linesOf(old).exists());
    ASSERT_EQ(firm.lines(key).size(), 2);
    EXPECT_EQ(firm.lines(key)[1][obrotyt::DATA_DOK], Date(2025, 3, 10));
    EXPECT_EQ(DocumentKey::correctedBy(firm.header(correction)), key);
    // The month is 0 under yearly numbering. The invoice number and the 7 paid are not touched by
    // the renumbering.
    EXPECT_EQ(heard, (Texts{"3/0", "1/2025", "7"}));
}

TEST_F(HeaderEditor, ARefusedLockLeavesEverythingAndTellsNobody) {
    const DocumentKey key = firm.document("WZ").line("DESKA", 2, 10).invoiced();
    const Row correction = firm.correction(key).row();
    Screen editor = edit(key).type("Numer dokumentu", "9");

    // These are functions and not workstations, so each lock is taken only in its own round. The
    // first holds a row that the renumbering would have to change, the second the document itself.
    for (const std::function<OtherWorkstation()>& hold : std::vector<std::function<OtherWorkstation()>>{
             [&] { return OtherWorkstation::holding(firm.storage(), correction); },
             [&] { return OtherWorkstation::holding(firm.storage(), documentSection(key)); }}) {
        auto other = hold();
        editor.press("OK");
        expectError("");
        // Frees the lock before the next round. The editor stays open with the typed number, so OK
        // can be tried again.
        other.kill();
        EXPECT_TRUE(editor.isOpen());
        EXPECT_TRUE(findHeader(key) && linesOf(key).exists());
        EXPECT_TRUE(heard.empty());
    }
}

TEST_F(HeaderEditor, ADocumentInvoicedMeanwhileIsNotOverwritten) {
    auto document = firm.document("WZ").awaitingInvoice();
    Screen editor = edit(document).type("Nr zamówienia kth", "Z-1");
    // Gives the header an invoice number behind the open editor. Saving the older copy would wipe
    // it out, so the save is refused and the typed order number is not stored either.
    document.invoiced();

    editor.press("OK");
    expectError("zmieniony na innym stanowisku");
    EXPECT_EQ(document.row()[NR_ZAM_K], "");
}

TEST_F(HeaderEditor, AReceiptPrintedMeanwhileStaysOnTheInvoice) {
    const auto invoice = firm.document("FA");
    Screen editor = edit(invoice).type("Nr zamówienia kth", "Z-1");
    // This change also happens behind the editor, but it does not clash. Both it and the typed
    // value have to be kept, so the save may not write the whole older row back.
    update(invoice.row(), [](Row& header) { header[PARAGON] = "P-7"; });

    editor.press("OK");
    EXPECT_EQ((Texts{invoice.row()[NR_ZAM_K], invoice.row()[PARAGON]}), (Texts{"Z-1", "P-7"}));
}

TEST_F(HeaderEditor, ANumberOfLastYearKeepsTheMonthThatThisYearsFormatLacks) {
    // Only the numbers of 2024 have a month. The editor has to use the format of the invoice's own
    // year, so a typed 2 means 2/12/2024, which is taken, and the next free one is 3/12/2024.
    NumerFaktury::ustawFormat(2024, "NNNNN/MM/RRRR");
    const DocumentKey key = firm.document("WZ").invoiced("1/12/2024");
    firm.document("WZ").invoiced("2/12/2024");

    edit(key).type("Numer faktury", "2").press("OK");
    expectError("Faktura o numerze 2/12/2024 już istnieje.");
    fetch("Numer faktury", "Kolejny wolny");
    top().press("OK");
    EXPECT_EQ(firm.header(key)[FAKTURA], "3/12/2024");
}

TEST_F(HeaderEditor, AnAdvanceInvoiceMovesToAnotherMonthWithItsAdvance) {
    numberMonthly();
    // number() takes the number and then the month, so this is number 1 of April. DocumentKey
    // takes them the other way round, as in the expected key with month 4 and number 2.
    firm.document("FZ").number(1, 4).invoiced("6/04/2025");
    const DocumentKey old = firm.document("FZ").number(1, 3).line("ZALICZKA", 1, 100).invoiced("1/03/2025");
    const Row advance = advancesOf(firm.document("ZO").advance(123)).first().value();
    // Links the order's advance to the invoice by the invoice's key, so the link has to change
    // when the month does.
    update(advance, [&](Row& row) { old.writeAsInvoice(row); });

    Screen editor = edit(old).type("Numer dokumentu/Miesiąc", "13").press("OK");
    expectError("Nieprawidłowy miesiąc");
    editor.type("Numer dokumentu/Miesiąc", "4").tick("Rozlicz całość");
    // April has its own sequence, whose last invoice is 6, so moving there brings 7/04/2025.
    EXPECT_EQ(editor.value("Numer faktury"), "7/04/2025");
    editor.press("OK");

    const DocumentKey key{2025, "FZ", 4, 2};
    EXPECT_EQ(firm.lines(key).size(), 1);
    EXPECT_EQ(DocumentKey::invoiceOf(*reread(advance)), key);
    // The ticked settling pays the whole invoice: 100 net with 23% VAT is 123.
    EXPECT_EQ(heard, (Texts{"2/4", "7/04/2025", "123"}));
}

TEST_F(HeaderEditor, AnInvoiceKeepsItsKeyAndTakesOnlyAFreeNumberOfItsOwnSequence) {
    for (const Symbol symbol : {"FA", "FP", "FW", "FZ"}) {
        SCOPED_TRACE(symbol.text());
        const DocumentKey key = firm.document(symbol);
        firm.document(symbol);

        // For these symbols the document number field edits the invoice number. The 2 belongs to
        // the second document, so the field goes back to the invoice's own 1/2025.
        Screen editor = edit(key).type("Numer dokumentu", "2");
        EXPECT_EQ(editor.value("Numer faktury"), "1/2025");
        editor.type("Numer dokumentu", "0").press("OK");
        expectError("Pole numeru faktury nie zostało wypełnione");
        // The refused 0 is replaced by the next free number, since 1 and 2 are in use.
        EXPECT_EQ(editor.value("Numer faktury"), "3/2025");

        // Takes number 3 while the editor still offers it. OK has to check again, and the next
        // number fetched is 4.
        firm.document(symbol);
        editor.press("OK");
        expectError("Faktura o numerze 3/2025 już istnieje.");
        fetch("Numer dokumentu", "Kolejny wolny");
        editor.press("OK");
        // Found under the old key: a new invoice number must not renumber the document itself.
        EXPECT_EQ(firm.header(key)[FAKTURA], "4/2025");
    }
}

TEST_F(HeaderEditor, AnInvoiceNumberMayTurnFreeFormOrGainAThirdPart) {
    NumerFaktury::ustawFormat(2025, "NNNNN/RRRR/CCCCCCCCC");
    const DocumentKey invoice = firm.document("FA");
    edit(invoice);
    // From here on the field takes any text. The flag stored with it makes the editor show the
    // text whole when it is opened again.
    fetch("Numer dokumentu", "Dowolny");
    top().type("Numer dokumentu", "EKSPORT-1").press("OK");
    EXPECT_TRUE(firm.header(invoice)[FAKTURA_DN]);
    EXPECT_EQ(edit(invoice).value("Numer dokumentu"), "EKSPORT-1");
    top().press("Anuluj");

    const DocumentKey sale = firm.document("WZ").invoiced();
    edit(sale).type("Numer faktury/Trzeci człon", "A").type("Numer faktury", "1").press("OK");
    EXPECT_EQ(firm.header(sale)[FAKTURA], "1/2025/A");
}

TEST_F(HeaderEditor, AMonthlyKeySurvivesInAFirmThatNowNumbersByTheYear) {
    // Number 4 of February, although the firm numbers by the year. Saving an unrelated field must
    // not drop the month from the key, or the header would not be found below.
    const DocumentKey key = firm.document("PZ").number(4, 2);
    edit(key).type("Nr zamówienia kth", "Z-1").press("OK");
    EXPECT_EQ(firm.header(key)[NR_ZAM_K], "Z-1");
}

TEST_F(HeaderEditor, AChangeOfTheNumbersMonthAloneIsNotDroppedUnasked) {
    numberMonthly();
    for (const Symbol symbol : {"WZ", "FA"}) {
        SCOPED_TRACE(symbol.text());
        const DocumentKey key = firm.document(symbol).number(1, 3).invoiced("1/03/2025");
        // Only the month differs, not the number beside it, yet this has to count as a change, so
        // Cancel asks before dropping it.
        edit(key).type("Numer dokumentu/Miesiąc", "4").press("Anuluj");
        answerNo("Dane zostały zmienione. Czy zapisać zmiany?");
        EXPECT_TRUE(findHeader(key));
    }
}

TEST_F(HeaderEditor, RefusesWhatWouldSpoilTheDocument) {
    const DocumentKey receipt = firm.document("WZ").receipt();
    const DocumentKey invoice = firm.document("FA");
    // Takes receipt number 2, which one of the cases below then tries to use.
    firm.document("WZ").receipt();
    // The only rate is later than the invoice, so choosing USD leaves the rate empty.
    firm.exchangeRate("USD", {2025, 12, 1}, 4);
    firm.customer("BETA").set(klient::BLOKADA, true);
    const struct {
        DocumentKey key;
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {receipt, "Data dokumentu", "31.12.2024", "Dokument może być wystawiony jedynie w roku 2025"},
        {receipt, "Data dokumentu", "", "Podaj datę dokumentu."},
        {receipt, "Data dokumentu", "19.03.2025", "Data paragonu nie może być mniejsza od daty dokumentu."},
        {receipt, "Numer paragonu", "2", "Paragon o numerze 2/2025 już istnieje."},
        {firm.document("WZ").invoiced(), "Data faktury", "", "Podaj datę faktury."},
        {invoice, "Waluta", "USD", "Pole kursu nie zostało wypełnione"},
        {invoice, "Forma płatności", "", "Podaj formę płatności."},
        {invoice, "Data zakończenia dostawy", "", "Podaj datę dostawy."},
        {invoice, "Kontrahent", "BETA", "Nie można zmienić kontrahenta, gdyż został on zablokowany."},
    };
    for (const auto& [key, field, text, message] : cases) {
        SCOPED_TRACE(message);
        // Each case changes one field of a document that is otherwise in order, so the message can
        // only come from that field. The changes are then dropped, which lets the next case use
        // the same document.
        edit(key).type(field, text).press("OK");
        expectError(message);
        discard();
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(HeaderEditor, TheInvoiceDateMovesTheDatesThatFollowIt) {
    const DocumentKey key = firm.document("FA").line("USŁUGA", 1, 100);
    Screen editor = edit(key).type("Data faktury", "20.03.2025");
    // Fourteen days after the new invoice date. The delivery date follows as well, as long as
    // nobody has typed another one.
    EXPECT_EQ(editor.value("Termin zapłaty"), "03.04.2025");
    EXPECT_EQ(editor.value("Data zakończenia dostawy"), "20.03.2025");

    editor.type("Data zakończenia dostawy", "15.03.2025").type("Data faktury", "21.03.2025").press("OK");
    // The delivery date typed by hand stays at the 15th when the invoice date moves again. The
    // header's DATA_DOK takes the delivery date, while that of the line takes the invoice date.
    EXPECT_EQ(firm.header(key)[DATA_DOK], Date(2025, 3, 15));
    EXPECT_EQ(firm.lines(key)[0][obrotyt::DATA_DOK], Date(2025, 3, 21));
}

TEST_F(HeaderEditor, ThePaymentFormSettlesTheInvoiceButLeavesATypedAmount) {
    Screen editor = edit(firm.document("FA").line("USŁUGA", 1, 100));
    const auto paidBy = [&](const char* form) { return editor.type("Forma płatności", form).value("Zapłacono"); };

    // Cash pays the whole invoice at once, 100 with 23% VAT, and a transfer pays nothing yet.
    // After 50 has been typed, a change of the form leaves the amount alone.
    EXPECT_EQ(paidBy("Gotówka"), "123,00");
    editor.screenshot("header-paid");
    EXPECT_EQ(paidBy("Przelew 14 dni"), "0,00");
    editor.type("Zapłacono", "50");
    EXPECT_EQ(paidBy("Gotówka"), "50,00");
}

TEST_F(HeaderEditor, ACurrencyBringsItsRateAndAHiddenRateIsNeverLost) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.3_d);
    const DocumentKey sale = firm.document("WZ").invoiced();
    Screen editor = edit(sale);
    EXPECT_FALSE(editor.has("Kurs"));
    EXPECT_TRUE(editor.type("Waluta", "EUR").has("Konto netto (EUR)"));
    editor.type("Na pdst paragonu", "P-7").screenshot("header-currency").press("OK");
    // Comes from the table of 17 March, whose date is stored beside it.
    EXPECT_EQ(firm.header(sale)[KURS], 4.3_d);
    EXPECT_EQ(firm.header(sale)[TABELA_D], Date(2025, 3, 17));

    const DocumentKey purchase = firm.document("PZ").currency("EUR", 4.1_d);
    // The purchase has a rate, but the editor does not show it. Saving another date must neither
    // clear it nor look up a new one.
    EXPECT_FALSE(edit(purchase).has("Kurs"));
    top().type("Data dokumentu", "01.03.2025").press("OK");
    EXPECT_EQ(firm.header(purchase)[KURS], 4.1_d);
}

TEST_F(HeaderEditor, AnotherCustomerBringsItsDataAndItsAccount) {
    firm.customer("BETA").name("Beta S.A.").set(klient::NIP, "5260001246").set(klient::P_KONTO, "11 2222");
    const DocumentKey key = firm.document("FA");
    // The new customer replaces the name, the tax number and the account on the invoice. The tick
    // puts the same account into the VAT account field as well.
    edit(key).type("Kontrahent", "BETA").tick("Konto VAT").press("OK");

    const Row header = firm.header(key);
    EXPECT_EQ((Texts{header[NAZWA_PEL], header[NIP], header[KONTO], header[VOK_KONTO]}),
              (Texts{"Beta S.A.", "5260001246", "11 2222", "11 2222"}));
}

TEST_F(HeaderEditor, TheReceiptsDateAndTickGoWithItsNumber) {
    const DocumentKey key = firm.document("FA");
    Screen editor = edit(key);
    // The date field is there only when the invoice has a receipt number.
    EXPECT_FALSE(editor.has("z dnia"));
    editor.type("Na pdst paragonu", "P-7").type("z dnia", "01.03.2025").tick("Fiskalny").press("OK");
    EXPECT_EQ(firm.header(key)[DATA_PARA], Date(2025, 3, 1));
    EXPECT_TRUE(firm.header(key)[LFISK]);

    // Emptying the number has to clear the date and the tick too, or the header would keep details
    // of a receipt it no longer names.
    edit(key).type("Na pdst paragonu", "").press("OK");
    EXPECT_EQ(firm.header(key)[DATA_PARA], Date());
    EXPECT_FALSE(firm.header(key)[LFISK]);
}

}  // namespace
}  // namespace sp::test
