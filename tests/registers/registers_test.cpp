/*
 * Drives the register windows, the lists of warehouse documents, invoices, receipts, transfers and
 * corrections, through their keys and buttons, and reads the outcome back from grids, dialogs and
 * print previews. A test stores its documents through the fixture's builder first and then opens a
 * list by its class name. Several tests share one set of seven documents, so the customers they
 * expect depend on the flags, dates and order given in that set. Others change a stored document
 * while the list stands open, to see what an action then does with it.
 */
#include "platform/ui/application.h"
#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using namespace obrotyd;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// One criterion with its value and what must remain in the column read. An empty expectation
// stands for a list with no row left.
struct FilterCase {
    // Label of the control in the filter window; "#2" or "#3" picks a further control under the
    // same label, as with the three named "Dokumenty".
    std::string criterion;
    /// An item of a drop-down, or else a text to type.
    std::string value;
    Texts expected;
    bool typed = false;
};

/// Tries each criterion alone and reads one column of what is left.
void expectFiltered(Screen list, std::string_view column, const std::vector<FilterCase>& cases) {
    for (const FilterCase& one : cases) {
        // A failure names its criterion and value, since all cases pass through the same check
        // below.
        SCOPED_TRACE(one.criterion + ": " + one.value);
        list.key(Key::F6);
        Screen filter = window("Wybierz filtr");
        if (one.typed) {
            filter.type(one.criterion, one.value);
        } else {
            filter.choose(one.criterion, one.value);
        }
        filter.tick(one.criterion).screenshot("Filtr " + list.title()).press("OK");
        EXPECT_EQ(list.grid().column(column), one.expected);
        // The list keeps its filter after OK, so the criterion is unticked again; otherwise the
        // next case would be narrowed by both at once.
        list.key(Key::F6);
        window("Wybierz filtr").tick(one.criterion, false).press("OK");
    }
}

/// Each document has a customer of its own, by which the tests know it.
class Registers : public FirmTest {
protected:
    // Stores the customer, then a document for it with one line: a single piece of item "T-" plus
    // the customer's name at the given price. The builder is returned, so that a test can go on to
    // change the stored document. At the default 100 the value with tax is 123.
    DocumentBuilder document(const Symbol& symbol, const std::string& customer, Decimal price = 100) {
        firm.customer(customer);
        return firm.document(symbol, customer).line("T-" + customer, 1, price);
    }

    // Seven documents in states that the filters and searches tell apart. STARY is dated 2024 and
    // stays out of the lists of the year; BEZ is entered last, so the list opens on it. Changing a
    // flag, a date or the order here shifts the expectations of several tests.
    void fillTheYear() {
        document("WZ", "STARY").on({2024, 12, 30}).invoiced();
        // The note holds a percent sign and quotation marks, which the filter on "Uwagi" later has
        // to find as plain characters.
        document("PZ", "ZAKUP").on({2025, 1, 10}).invoiced("D/77").posted().set(OPIS, R"(50% "pilne")");
        document("WZ", "CZEKA").awaitingInvoice().set(STAN, 0);
        document("FA", "USLUGA", 1000).set(ZREALIZ, true).set(STAN, 0).set(OPIS, "500 pilne");
        document("WZ", "FISKALNY").receipt("P1").set(LFISK, true).set(STAN, 0);
        document("WZ", "PARAGON", 10).receipt("P2").set(STAN, 0);
        document("WZ", "BEZ").awaitingReceipt().set(STAN, 2);
    }
};

TEST_F(Registers, DocumentsOfTheYearOpenOnTheLastOneWithItsLinesBeneath) {
    fillTheYear();
    Screen list = openWindow("PlanDokumentowSpichrzu");

    EXPECT_EQ(list.grid().column("Kontrahent"), (Texts{"ZAKUP", "CZEKA", "USLUGA", "FISKALNY", "PARAGON", "BEZ"}));
    EXPECT_EQ(list.grid().current("Dokument zaksięgowany"), "Nie podlega");
    EXPECT_EQ(list.grid(1).column("Indeks"), Texts{"T-BEZ"});
    // Moving the cursor in the upper grid is enough to bring the neighbour's lines into the pane.
    list.grid().key(Key::Up);
    EXPECT_EQ(list.grid(1).column("Indeks"), Texts{"T-PARAGON"});
}

TEST_F(Registers, DocumentsAreFilteredByEachCriterion) {
    fillTheYear();
    // The note to filter by is typed with a leading blank that the stored one lacks, yet ZAKUP is
    // found. Under the second "Od" CZEKA and BEZ fall out, as neither has an invoice or a receipt
    // yet.
    expectFiltered(openWindow("PlanDokumentowSpichrzu"), "Kontrahent",
                   {
                       {"Symbol dokumentu", "FA", {"USLUGA"}},
                       {"Kontrahent", "CZEKA", {"CZEKA"}, true},
                       {"Uwagi", R"( 50% ")", {"ZAKUP"}, true},
                       {"Dokumenty", "zaksięgowane", {"ZAKUP"}},
                       {"Dokumenty", "nie podlegające księgowaniu", {"BEZ"}},
                       {"Dokumenty#2", "niezafakturowane", {"CZEKA"}},
                       {"Dokumenty#2", "zafakturowane", {"ZAKUP", "USLUGA"}},
                       {"Dokumenty#2", "nie podlegające fakturowaniu", {"FISKALNY", "PARAGON", "BEZ"}},
                       {"Dokumenty#3", "bez wystawionego paragonu", {"BEZ"}},
                       {"Dokumenty#3", "z wystawionym paragonem", {"FISKALNY", "PARAGON"}},
                       {"Do", "31.01.2025", {"ZAKUP"}, true},
                       {"Od#2", "01.02.2025", {"USLUGA", "FISKALNY", "PARAGON"}, true},
                   });
}

TEST_F(Registers, CriteriaTogetherNarrowTheListAndItsPrintedTotals) {
    fillTheYear();
    // Posted, so it meets the symbol, receipt and date criteria but not "niezaksięgowane"; its 7
    // must be missing from the totals.
    document("WZ", "INNY", 7).receipt("P3").posted();
    Screen list = openWindow("PlanDokumentowSpichrzu");
    list.key(Key::F6);
    window("Wybierz filtr")
        .choose("Symbol dokumentu", "WZ")
        .tick("Symbol dokumentu")
        .choose("Dokumenty", "niezaksięgowane")
        .tick("Dokumenty")
        .choose("Dokumenty#3", "z wystawionym paragonem")
        .tick("Dokumenty#3")
        .type("Od", "01.03.2025")
        .tick("Od")
        .press("OK");

    EXPECT_EQ(list.grid().column("Kontrahent"), (Texts{"FISKALNY", "PARAGON"}));
    list.key(Key::F5);
    const std::string printed = readPreview("Zestawienie dokumentów spichrzowych");
    EXPECT_THAT(printed, HasSubstr("Dokumenty: z wystawionym paragonem"));
    // The totals cover the filtered rows alone: 100 + 10 = 110 net, and 110 × 1.23 = 135.30 with
    // tax.
    EXPECT_THAT(printed, HasSubstr("Razem 110,00 135,30"));
}

TEST_F(Registers, InvoicesAndReceiptsAreListedApartAndFiltered) {
    fillTheYear();
    Screen invoices = openWindow("PlanFaktur");
    EXPECT_EQ(invoices.grid().column("Kontrahent"), (Texts{"ZAKUP", "USLUGA"}));
    // ZAKUP is worth 100 × 1.23 = 123 and USLUGA 1230. Typing 123 leaves USLUGA alone, so the
    // amount is a limit to be exceeded. " /77" matches the end of D/77 once its leading blank is
    // dropped.
    expectFiltered(invoices, "Kontrahent",
                   {
                       {"Zrealizowane", "Zrealizowane", {"USLUGA"}},
                       {"Numer faktury", " /77", {"ZAKUP"}, true},
                       {"Typ", "paragon", {}},
                       {"Typ", "bez faktury", {"ZAKUP", "USLUGA"}},
                       {"Wartość faktury", "123", {"USLUGA"}, true},
                   });

    Screen receipts = openWindow("PlanParagonow");
    EXPECT_EQ(receipts.grid().column("Numer paragonu"), (Texts{"P1", "P2"}));
    // P1 carries the fiscal flag, so P2 is the one left as not fiscal. The value 12,30 excludes
    // P2, worth exactly 10 × 1.23, and keeps P1 at 123.
    expectFiltered(receipts, "Numer paragonu",
                   {
                       {"Typ paragonu", "paragon nie fiskalny", {"P2"}},
                       {"Numer paragonu", "1", {"P1"}, true},
                       {"Wartość paragonu", "12,30", {"P1"}, true},
                   });
}

TEST_F(Registers, TransfersAreListedApartAndFiltered) {
    fillTheYear();
    document("MM-", "WYDANIE").on({2025, 2, 1});
    document("MM+", "PRZYJECIE").on({2025, 3, 1});
    document("MM-", "DAWNE").on({2024, 12, 1});
    Screen transfers = openWindow("PlanPrzesuniec");
    EXPECT_EQ(transfers.grid().column("Kontrahent"), (Texts{"WYDANIE", "PRZYJECIE"}));
    // 15 February lies between the transfers of 1 February and 1 March, so "Od" and "Do" with the
    // same date keep one each. DAWNE is of the year before and appears in no case.
    expectFiltered(transfers, "Kontrahent",
                   {
                       {"Symbol dokumentu", "MM-", {"WYDANIE"}},
                       {"Kontrahent", "PRZYJECIE", {"PRZYJECIE"}, true},
                       {"Od", "15.02.2025", {"PRZYJECIE"}, true},
                       {"Do", "15.02.2025", {"WYDANIE"}, true},
                   });
}

TEST_F(Registers, AFirmWithoutVatSeesOneValue) {
    document("FA", "ALFA");
    // The setting is switched with the document already stored and before a window opens. The
    // document list then shows 100,00 in its value column and the invoice list 123,00, the amount
    // with tax.
    changeFirm([](CompanySettings& company) { company.CzyWVAT = false; });

    EXPECT_EQ(openWindow("PlanDokumentowSpichrzu").grid().current("Wartość"), "100,00");
    const GridProbe invoices = openWindow("PlanFaktur").grid();
    EXPECT_EQ(invoices.current("Wartość"), "123,00");
    EXPECT_THAT(invoices.headings(), Not(Contains("Ceny brutto")));
}

TEST_F(Registers, ThePrintedListAddsUpOneCurrencyOnly) {
    document("FA", "ALFA", 100);
    DocumentBuilder second = document("FA", "BETA", 200);
    Screen list = openWindow("PlanFaktur");
    list.key(Key::F5);
    // Both invoices are still in the home currency: 123 + 246 = 369.
    EXPECT_THAT(readPreview("Zestawienie faktur"), HasSubstr("369,00"));

    // The stored invoice is changed beneath the open list, which is not reopened; the next
    // printout must no longer add the two together.
    second.currency("EUR", 4);
    list.key(Key::F5);
    EXPECT_THAT(readPreview(), Not(HasSubstr("369,00")));
}

TEST_F(Registers, EachRegisterIsSearchedInItsOwnPlaces) {
    fillTheYear();
    const struct {
        std::string register_;
        std::string place;
        std::string text;
        Texts found;
    } cases[] = {
        {"PlanDokumentowSpichrzu", "Uwagi", "PILNE", {"ZAKUP", "USLUGA", "ZAKUP"}},
        {"PlanDokumentowSpichrzu", "Numer faktury/paragonu", "p2", {"PARAGON"}},
        {"PlanFaktur", "Numer faktury", "d/7", {"ZAKUP"}},
        {"PlanParagonow", "Numer paragonu", "P1", {"FISKALNY"}},
        {"PlanParagonow", "Kontrahent", "para", {"PARAGON"}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.register_ + ": " + one.place);
        Screen list = openWindow(one.register_);
        list.key(Key::F9);
        Screen search = window("Wyszukiwanie").choose("Szukaj w", one.place).type("Tekst", one.text);
        // Each press goes on from the last hit. PILNE is found in both notes whatever the case of
        // the letters, and the third press comes round to ZAKUP again. That list opens on BEZ, its
        // last row, so even the first hit lies above the cursor.
        for (const std::string& customer : one.found) {
            search.press("Szukaj");
            EXPECT_EQ(list.grid().current("Kontrahent"), customer);
        }
        // Both windows are closed so that the next case finds its own list and search window.
        search.close();
        list.close();
    }
}

TEST_F(Registers, AnEmptyListTakesEveryActionQuietly) {
    Screen list = openWindow("PlanDokumentowSpichrzu");
    // With no document stored there is no current row for these actions to work on. They must end
    // without a dialog, as one more window would make the count 2. "Nowy" is not among them,
    // because it starts a document of its own.
    for (const char* action : {"Klonuj", "Podgląd", "Edytuj", "Nagłówek", "Utwórz", "Fakturuj", "Paragon", "Księguj",
                               "Zmień stan ks", "Dokument ks", "Korekta"}) {
        list.press(action);
    }
    EXPECT_EQ(openWindows().size(), 1U);
}

TEST_F(Registers, TheLinesPaneNeverStandsEmpty) {
    Screen empty = openWindow("PlanDokumentowSpichrzu");
    // With nothing to list, the pane draws a blank row numbered 1 but does not count it: column()
    // returns the drawn cell while rowCount() stays 0.
    EXPECT_EQ(empty.grid(1).column("Lp"), Texts{"1"});
    EXPECT_EQ(empty.grid(1).column("Nazwa"), Texts{""});
    EXPECT_EQ(empty.grid(1).rowCount(), 0);
    empty.close();

    document("WZ", "ALFA");
    // Built step by step, as document() would give it a line.
    firm.customer("BEZ");
    firm.document("PZ", "BEZ").gross();
    Screen list = openWindow("PlanDokumentowSpichrzu").screenshot("Dokument bez pozycji");
    // One probe serves for both documents: it reads the pane as it stands at each call, including
    // the headings, which turn from gross to net with the document's kind of prices.
    GridProbe lines = list.grid(1);
    EXPECT_EQ(lines.column("Lp"), Texts{"1"});
    EXPECT_EQ(lines.column("Indeks"), Texts{""});
    EXPECT_THAT(lines.headings(), testing::IsSupersetOf({"Cena brutto", "Wartość brutto"}));

    list.grid().key(Key::Up);
    EXPECT_EQ(lines.column("Indeks"), Texts{"T-ALFA"});
    EXPECT_THAT(lines.headings(), Contains("Wartość netto"));
}

TEST_F(Registers, TheLinesPaneKeepsItsRowUnlessTheNextDocumentHasFewer) {
    // document() has already added a line of quantity 1, so DWIE has two lines and CZTERY four,
    // with quantities 1 to 4.
    document("WZ", "DWIE").line("T-DWIE", 2, 100);
    document("WZ", "CZTERY").line("T-CZTERY", 2, 100).line("T-CZTERY", 3, 100).line("T-CZTERY", 4, 100);
    Screen list = openWindow("PlanDokumentowSpichrzu");
    GridProbe lines = list.grid(1);
    // Positions count from 0, so this is the fourth line. DWIE has no such line, and the pane
    // falls back to its first row, not to its last.
    lines.select(3);

    list.grid().key(Key::Up);
    EXPECT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.position(), 0);

    // The second row exists in both documents and is kept on the way down, where it holds quantity
    // 2.
    lines.select(1);
    list.grid().key(Key::Down);
    EXPECT_EQ(lines.position(), 1);
    EXPECT_EQ(lines.current("Ilość"), "2,000");
}

TEST_F(Registers, TheCurrentDocumentOpensInItsOwnWindows) {
    document("WZ", "ALFA");
    const std::pair<const char*, const char*> steps[] = {
        {"Podgląd", "Podgląd dokumentu spichrzowego"},
        {"Edytuj", "Edycja dokumentu spichrzowego"},
        {"Nagłówek", "Edycja nagłówka dokumentu"},
        {"Korekta", "Wybór roku"},
        {"Nowy", "Wprowadzanie nowego dokumentu spichrzowego"},
    };
    for (const auto& [button, title] : steps) {
        openWindow("PlanDokumentowSpichrzu").press(button);
        EXPECT_TRUE(isOpen(title)) << button;
        // Closes the list together with what the button opened, so that the next step starts from
        // no windows at all.
        act(Application::zamknijOkna);
    }
}

TEST_F(Registers, ActionsRefuseWhatTheDocumentDoesNotTake) {
    // One document is taken through several states under one open list, and each refusal follows
    // from its state at that moment: first posted and with no receipt due, then awaiting a
    // receipt, which rules out an invoice.
    DocumentBuilder sale = document("WZ", "ALFA").posted();
    Screen list = openWindow("PlanDokumentowSpichrzu");

    list.press("Paragon");
    expectError("nie jest wystawiany paragon.");
    list.press("Nagłówek");
    expectError("Nie można edytować nagłówka zaksięgowanego dokumentu.");
    sale.awaitingReceipt();
    list.press("Fakturuj");
    expectError("nie podlega fakturowaniu.");

    // A fiscal receipt on an unposted document does not bar the header outright; a question comes
    // first.
    sale.receipt().set(LFISK, true).set(STAN, posting_state::notPosted);
    list.press("Nagłówek");
    // Removed while the question is still open. The answer must lead to a fresh look at the
    // storage, which ends in an error and not in editing a row that is gone.
    remove(sale.row());
    answerYes("paragonu oznaczonego jako fiskalny");
    expectError("Nie można odnaleźć dokumentu WZ");
}

TEST_F(Registers, ThePostingStateIsSwitchedUnlessTheHeaderIsHeld) {
    DocumentBuilder sale = document("WZ", "ALFA").invoiced().posted();
    Screen list = openWindow("PlanDokumentowSpichrzu");

    list.press("Zmień stan ks");
    answerYes("zmienić stan zaksięgowania");
    EXPECT_EQ(list.grid().current("Dokument zaksięgowany"), "Nie");
    {
        // Stands for another workstation that holds the document's header until the end of this
        // block. The question is still asked, the hold shows after the answer, and the stored
        // state stays as it was.
        const auto other = OtherWorkstation::holding(firm.storage(), sale.row());
        list.press("Zmień stan ks");
        answerYes("zmienić stan zaksięgowania");
        expectError("");
        EXPECT_EQ(sale.row()[STAN], posting_state::notPosted);
    }
    // A document not subject to posting has no opposite state to switch to, so the button leaves
    // it as it is.
    sale.set(STAN, posting_state::notSubject);
    list.press("Zmień stan ks");
    EXPECT_EQ(sale.row()[STAN], posting_state::notSubject);
}

TEST_F(Registers, ACorrectionNoteIsWrittenToASuppliersInvoiceOnly) {
    document("PZ", "ALFA").invoiced("D/77");
    document("FA", "BETA");
    Screen list = openWindow("PlanFaktur");

    // The list opens on BETA, whose own sales invoice takes no such note. ALFA's row carries the
    // supplier's number D/77, which the new note takes over.
    list.press("Nota");
    expectError("Notę korygującą można wprowadzić jedynie do dokumentu");
    list.grid().select(0);
    list.press("Nota");
    EXPECT_EQ(window("Nowa nota korygująca").value("Numer faktury"), "D/77");
}

TEST_F(Registers, ARunOfCorrectionsNamesItsDocumentOnce) {
    const DocumentKey first = document("WZ", "ALFA");
    const DocumentKey second = document("WZ", "BETA");
    // The number is left blank where the row above corrects the same document. The fourth
    // correction shows it again because BETA's stands between: the comparison is with the
    // neighbour, not with all the rows before.
    for (const DocumentKey& corrected : {first, first, second, first}) firm.correction(corrected);

    EXPECT_EQ(openWindow("PlanDokumentowKorygujacych").grid().column("Numer dokumentu"),
              (Texts{first.fullNumber(), "", second.fullNumber(), first.fullNumber()}));
}

TEST_F(Registers, ACorrectionLeadsToBothItsDocuments) {
    firm.correction(document("WZ", "ALFA"));
    Screen list = openWindow("PlanDokumentowKorygujacych");

    list.key(Key::F3);
    pick("Dokumentu korygowanego");
    // The blank before WZ matters: "WZ" alone would be found in "KWZ" too, and the corrected
    // document could not be told from its correction.
    EXPECT_THAT(window("Podgląd").title(), HasSubstr(" WZ"));
    list.grid().activate();
    EXPECT_THAT(window("Podgląd").title(), HasSubstr("KWZ"));
}

}  // namespace
}  // namespace sp::test
