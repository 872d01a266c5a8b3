// What all entry windows share, tried through the warehouse document's.

#include "data/posting_tables.h"
#include "data/sections.h"
#include "support/entry_driver.h"
#include "support/firm.h"
#include "warehouse_documents/document_window.h"
#include "warehouse_documents/open_document.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The key that the first WZ gets under yearly numbering, where the month is 0.
const DocumentKey firstSale{2025, "WZ", 0, 1};

// Gives each test one kind of goods with known figures: 10 in stock at a price of 20. The amounts
// and stock levels expected below follow from these.
class EntryWindow : public FirmTest {
protected:
    EntryWindow() { firm.goods("DESKA").stock(10).price(20).cost(12).barcode("2912345000004"); }

    // Returns whatever window is on top afterwards, so it suits only openings that succeed. A
    // refused edit leaves a message and no document window.
    static Screen openAs(EntryMode mode, const DocumentKey& key) {
        act([&] { openDocument({mode, key}); });
        return top();
    }
    static void removeCurrentLine(Screen document) {
        document.press("Usuń");
        answerYes("usunąć ten towar z listy");
    }
    bool anotherWorkstationMayEdit(const DocumentKey& key) {
        // Runs on the other workstation. A refused lock is thrown as a failure so that its text
        // comes back through finish(), and the transaction limits the lock to this one try.
        const auto tryOnce = [&] {
            const Transaction withoutWaiting;
            if (!tryLockDocument(key)) throw Failure("held");
        };
        const std::string outcome = OtherWorkstation(firm.storage(), tryOnce).finish();
        // Any other text means that the attempt itself broke. Without this check such an error
        // would pass for a document that is held.
        EXPECT_THAT(outcome, testing::AnyOf("", "held"));
        return outcome.empty();
    }
};

TEST_F(EntryWindow, TheHeaderComesWithTheFirstLineAndGoesWithTheLast) {
    // Set before the window opens, so the line is sold at 18: 3 times 18 is 54 net, and with 23%
    // VAT 66,42.
    firm.customer("ALFA").discount(10);
    Screen document = newDocument("WZ");
    EXPECT_FALSE(document.has("Edytuj nagłówek"));

    addLine(document, "DESKA", {.quantity = "3"});

    EXPECT_EQ(firm.header(firstSale)[header::WARTOSC_D], 54);
    EXPECT_EQ(document.value("Netto"), "54,00");
    EXPECT_EQ(document.value("Brutto"), "66,42");
    // Once a header is stored, the customer can be changed only through the header editor, whose
    // button appears at the same time.
    EXPECT_FALSE(document.enabled("Kontrahent"));
    EXPECT_TRUE(document.has("Edytuj nagłówek"));
    EXPECT_EQ(firm.stockOf("DESKA"), 7);

    removeCurrentLine(document);

    // Removing the only line has to undo all that adding it did: the header, the stock taken, the
    // disabled customer field and the hold on the document's section.
    EXPECT_THAT(firm.documents("WZ"), IsEmpty());
    EXPECT_EQ(firm.stockOf("DESKA"), 10);
    EXPECT_TRUE(document.enabled("Kontrahent"));
    EXPECT_EQ(document.value("Brutto"), "0,00");
    EXPECT_TRUE(anotherWorkstationMayEdit(firstSale));

    // Cancelling a line that was picked but not confirmed must not leave a header without lines.
    pickLine(document, "DESKA").press("Anuluj");
    EXPECT_THAT(firm.documents("WZ"), IsEmpty());
}

TEST_F(EntryWindow, AnEditedDocumentThatLosesItsLastLineClosesItsWindow) {
    Screen document = openAs(EntryMode::Edit, firm.document("WZ").line("DESKA", 2, 20));
    removeCurrentLine(document);
    // Unlike a new document, which goes back to an open header, an edited one no longer exists, so
    // its window has nothing left to show.
    EXPECT_FALSE(document.isOpen());
    EXPECT_THAT(firm.documents("WZ"), IsEmpty());
}

TEST_F(EntryWindow, TheOpenHeaderIsCheckedBeforeThePickerOpens) {
    // Selects monthly numbering, which brings in the check of the month and gives the stored key
    // month 3.
    changeSettings([](Settings& all) { all.PreferowanaNumeracja = 1; });
    firm.customer("BETA").set(klient::BLOKADA, true);
    Screen document = newDocument("WZ", "");

    // The checks stop at the first fault, so each step mends one thing and expects the next
    // complaint. The order of the steps therefore follows the order of the checks.
    document.press("Dodaj");
    expectError("Proszę wypełnić najpierw pole kontrahenta.");
    document.type("Kontrahent", "BETA").press("Dodaj");
    expectError("został on zablokowany");
    document.type("Kontrahent", "ALFA").type("Data dokumentu", "31.12.2024").press("Dodaj");
    expectError("jedynie w obecnym roku księgowym - 2025");
    document.type("Data dokumentu", "28.02.2025").type("Numer dokumentu/Numer kolejny", "0").press("Dodaj");
    expectError("Proszę podać dodatni numer dokumentu.");
    // The complaint about the 0 does not come again. The next check finds a date in February
    // beside a number of March and asks about it, and the answer no keeps the picker closed.
    document.press("Dodaj");
    answerNo("Miesiąc w numerze dokumentu");
    document.type("Data dokumentu", "01.03.2025").choose("Transakcja", "Odwrotne obciążenie").press("Dodaj");
    answerYes("nie powinny dotyczyć odwrotnego obciążenia");

    document.press("Dodaj");
    // The document window and the picker. The picker does not block the document, which is why
    // other tests change the header beside it.
    EXPECT_EQ(openWindows().size(), 2U);
    window("Wybierz").grid().activate();
    confirmLine(top(), {});
    // Month 3 comes from the monthly numbering, and number 1 shows that the rejected 0 was not
    // kept.
    EXPECT_THAT(firm.documents("WZ"), ElementsAre(DocumentKey{2025, "WZ", 3, 1}));
}

TEST_F(EntryWindow, AHeaderChangedBesideThePickerIsCheckedAgain) {
    Screen document = newDocument("WZ").press("Dodaj");
    // The header passed its checks when the picker opened, so this change is caught only if
    // choosing the goods checks it again.
    document.type("Kontrahent", "");
    window("Wybierz").grid().activate();
    expectError("Proszę wypełnić najpierw pole kontrahenta.");
    EXPECT_THAT(firm.documents("WZ"), IsEmpty());
}

TEST_F(EntryWindow, ALineNeverLandsInADocumentThatTookTheNumberMeanwhile) {
    Screen document = newDocument("WZ").press("Dodaj");
    // Takes number 1, which the open window still shows as its own. The line must not join this
    // stranger's document, and the window moves on to number 2.
    firm.document("WZ", "BETA").line("DESKA", 1, 20);

    window("Wybierz").grid().activate();

    expectError("już istnieje. Nie można wprowadzić nowego dokumentu o takich parametrach.");
    EXPECT_EQ(firm.lines(firstSale).size(), 1U);
    EXPECT_EQ(document.value("Numer dokumentu/Numer kolejny"), "2");
}

TEST_F(EntryWindow, AHeaderIsNotStoredWithAnInvoiceNumberThatAnotherHolds) {
    struct Invoicing : NowyDokumentSpichrzu {
        // Lets the usual header be filled in first, then gives it an invoice number that is
        // already taken.
        void wypelnijNaglowek(Row& header) const override {
            DocumentEntryWindow::wypelnijNaglowek(header);
            header[obrotyd::LFAKT] = true;
            header[obrotyd::FAKTURA] = "7/2025";
        }
    };
    firm.document("WZ").line("DESKA", 1, 20).invoiced("7/2025");
    act([] { open<Invoicing>(); });

    top().type("Kontrahent", "ALFA").scan("2912345000004");

    expectError("Numer 7/2025 został w międzyczasie nadany innemu dokumentowi.");
    EXPECT_THAT(firm.documents("WZ"), ElementsAre(firstSale));
    // Only the first sale's 1 is missing from the 10. The scanned line was refused together with
    // its header and took no stock.
    EXPECT_EQ(firm.stockOf("DESKA"), 9);
}

TEST_F(EntryWindow, OnANetworkTheNumberIsHeldForAsLongAsThePickerIsOpen) {
    // With this setting the header is stored as soon as the picker opens, so the number is taken
    // before there is any line. Without it nothing is stored until the first line.
    changeFirm([](CompanySettings& all) { all.wersjaSieciowa = true; });
    Screen document = newDocument("WZ").press("Dodaj");
    // A press on another button while the picker is open must not give the number up.
    document.press("Zmień");
    EXPECT_THAT(firm.documents("WZ"), ElementsAre(firstSale));

    window("Wybierz").press("Anuluj");
    EXPECT_THAT(firm.documents("WZ"), IsEmpty());

    // Closing the document has to take the open picker and the stored header with it.
    document.press("Dodaj").close();
    answerYes("Czy jesteś pewien, że chcesz zamknąć okno?");
    EXPECT_THAT(openWindows(), IsEmpty());
    EXPECT_THAT(firm.documents("WZ"), IsEmpty());
}

TEST_F(EntryWindow, OnlyOneWorkstationEditsADocument) {
    const DocumentKey sale = firm.document("WZ").line("DESKA", 2, 20);
    {
        auto other = OtherWorkstation::holding(firm.storage(), documentSection(sale));
        // Calls act() directly because the refusal leaves no document window for openAs to return.
        act([&] { openDocument({EntryMode::Edit, sale}); });
        expectError("Edycja dokumentu spichrzowego");
        EXPECT_THAT(openWindows(), IsEmpty());
        // A preview asks for no hold on the section, so it opens while the other workstation is
        // still editing. The block then ends that workstation's hold.
        openAs(EntryMode::Preview, sale).press("OK");
    }
    Screen document = openAs(EntryMode::Edit, sale);
    EXPECT_FALSE(anotherWorkstationMayEdit(sale));

    document.close();
    answerYes("zamknąć okno");
    EXPECT_TRUE(anotherWorkstationMayEdit(sale));
}

TEST_F(EntryWindow, TheWindowAndItsSectionFollowARenumbering) {
    Screen document = newDocument("WZ");
    addLine(document, "DESKA");

    document.press("Edytuj nagłówek");
    window("Edycja nagłówka dokumentu").type("Numer kolejny", "7").type("Kontrahent", "BETA").press("OK");
    // Added after the renumbering, this line has to land under number 7 beside the first one.
    addLine(document, "DESKA");

    const DocumentKey renumbered{2025, "WZ", 0, 7};
    EXPECT_EQ(document.value("Numer dokumentu/Numer kolejny"), "7");
    EXPECT_EQ(document.value("Kontrahent"), "BETA");
    EXPECT_EQ(firm.lines(renumbered).size(), 2U);
    // The hold has to move with the number: kept on the old key, it would block number 1 and leave
    // the document being edited open to others.
    EXPECT_FALSE(anotherWorkstationMayEdit(renumbered));
    EXPECT_TRUE(anotherWorkstationMayEdit(firstSale));
}

TEST_F(EntryWindow, AMonthlyDocumentKeepsItsKeyUnderYearlyNumbering) {
    firm.document("WZ").line("DESKA", 1, 20);
    // Here number() takes the number first and then the month: this is number 1 of March. It
    // shares number 1 with the yearly document above, so dropping the month would send the new
    // line to the wrong one.
    const DocumentKey monthly = firm.document("WZ").number(1, 3).line("DESKA", 2, 20);
    addLine(openAs(EntryMode::Edit, monthly), "DESKA");
    EXPECT_EQ(firm.lines(monthly).size(), 2U);
    EXPECT_EQ(firm.lines(firstSale).size(), 1U);
}

TEST_F(EntryWindow, APreviewWritesNothingWhereEditingMendsTheTotals) {
    const DocumentKey sale = firm.document("WZ").line("DESKA", 2, 20);
    const DocumentKey withoutLines = firm.document("WZ");
    // Spoils the total on purpose. A preview has to show this 1,00 and leave it stored, while
    // opening for editing works out 2 times 20 again and stores 40.
    update(firm.header(sale), [](Row& row) { row[header::WARTOSC_D] = 1; });

    // Closing a preview of a document without lines must not delete it; two documents are counted
    // below.
    openAs(EntryMode::Preview, withoutLines).close();
    Screen preview = openAs(EntryMode::Preview, sale).scan("2912345000004");
    EXPECT_EQ(preview.value("Netto"), "1,00");
    preview.press("Uwagi");
    EXPECT_THAT(top().buttons(), ElementsAre("OK"));
    top().press("OK");
    preview.press("OK");
    EXPECT_EQ(firm.header(sale)[header::WARTOSC_D], 1);
    EXPECT_EQ(firm.documents("WZ").size(), 2U);

    EXPECT_EQ(openAs(EntryMode::Edit, sale).value("Netto"), "40,00");
    EXPECT_EQ(firm.header(sale)[header::WARTOSC_D], 40);
}

TEST_F(EntryWindow, NotesWaitForTheHeaderAndThenGoStraightIntoIt) {
    changeFirm([](CompanySettings& all) { all.uwagiDoFaktur = "Dziękujemy"; });
    // No header exists yet, so the notes wait in the window, starting with the firm's own text,
    // and are stored along with the first line.
    Screen document = newDocument("WZ").press("Uwagi");
    EXPECT_EQ(top().value("Treść uwag"), "Dziękujemy");
    top().press("Uwagi");
    expectError("Nie wprowadzono jeszcze żadnych uwag do faktur.");
    top().type("Treść uwag", "Odbiór jutro").press("OK");
    addLine(document, "DESKA");
    EXPECT_EQ(firm.header(firstSale)[obrotyd::OPIS], "Odbiór jutro");

    Row remark(fakturao::table);
    // One character longer than the list shows. The list cuts it to 80 and adds dots, but the
    // whole text has to reach the header.
    remark[fakturao::OPIS] = std::string(81, 'x');
    append(remark);
    document.press("Uwagi");
    top().press("Uwagi");
    pick(std::string(80, 'x') + "...");
    {
        // Holds the header's row, so saving the notes fails. The notes window stays open and the
        // same OK works once the row is free.
        auto other = OtherWorkstation::holding(firm.storage(), firm.header(firstSale));
        top().press("OK");
        expectError("");
    }
    window("Uwagi").press("OK");
    EXPECT_EQ(firm.header(firstSale)[obrotyd::OPIS], remark[fakturao::OPIS]);
}

TEST_F(EntryWindow, AScanSellsAtOnceAndReceivesThroughTheDialog) {
    Screen sale = newDocument("WZ").press("Dodaj");
    // The scan reaches the document although the picker is on top. This code sells 1.25 of DESKA
    // with no dialog: the stock falls from 10 to 8.75, and 1.25 times 20 is 25,00.
    top().scan("2912345012502");
    EXPECT_EQ(firm.stockOf("DESKA"), 8.75_d);
    EXPECT_EQ(sale.value("Netto"), "25,00");

    sale.scan("5901234123457");
    expectError("Nie odnaleziono pozycji o kodzie 5901234123457");
    // Now 1.25 is more than the stock, so the sale is refused and the document keeps its one line.
    firm.goods("DESKA").stock(1);
    sale.scan("2912345012502");
    expectError("niewystarczająca ilość");
    EXPECT_EQ(firm.lines(firstSale).size(), 1U);

    newDocument("PZ").scan("2912345012502");
    // A receipt asks for confirmation first. The 1 in stock and the 1.25 received make 2.25.
    top().press("OK");
    EXPECT_EQ(firm.stockOf("DESKA"), 2.25_d);
}

TEST_F(EntryWindow, AnAdvanceIsDeductedWholeAtEachOfItsRates) {
    firm.customer("ALFA").discount(10);
    firm.service("ZALICZKA");
    // Ties the function Zaliczka to the service of that name, which is how its lines are told from
    // ordinary ones.
    Row binding(towars::table);
    binding[towars::FUNKCJA] = "Zaliczka";
    Item("ZALICZKA").writeTo(binding);
    append(binding);
    firm.document("FZ").line("ZALICZKA", 1, 30).line("ZALICZKA", 1, 10, {.vat = vat_code::reduced});
    std::shared_ptr<NowyDokumentSpichrzu> entry;
    // The window itself is kept because the settling is called on it directly, not through a
    // button.
    act([&] { entry = open<NowyDokumentSpichrzu>(); });
    Screen document = top().choose("Symbol", "WZ").type("Kontrahent", "ALFA");

    act([&] { entry->rozliczZaliczke(); });
    expectError("Dodaj w pierwszej kolejności pozycje podstawowe do faktury.");
    addLine(document, "DESKA", {.quantity = "5"});
    act([&] { entry->rozliczZaliczke(); });
    window("Wybierz fakturę zaliczkową").grid().activate();

    // The discount of 10% turns 5 times 20 into 90 but must leave the advance alone, which is
    // deducted as 30 and 10 on lines of their own.
    EXPECT_THAT(document.grid().column("Wartość netto"), ElementsAre("90,00", "-30,00", "-10,00"));
    EXPECT_EQ(document.grid().cell(2, "Nazwa"), "Faktura zaliczkowa 1/2025 z dnia 18.03.2025");
    // Each rate is worked out separately: 90 - 30 = 60 with 23% is 73,80, less 10 with 8%, which
    // is 10,80, leaves 63,00.
    EXPECT_EQ(document.value("Brutto"), "63,00");
}

TEST_F(EntryWindow, TheCustomerBringsTheCurrencyAndTheTransactionType) {
    firm.exchangeRate("EUR", {2025, 3, 14}, 4.2_d);
    firm.exchangeRate("EUR", {2025, 3, 17}, 4);
    Row account(konta::table);
    account[konta::ROK] = 2025;
    // The customer points to this account by its number, and the account of the document's year
    // supplies the transaction type.
    account[konta::KONTO] = 201;
    account[konta::TYP_FAKT] = transaction_type::intraCommunity;
    append(account);
    firm.customer("BETA").set(klient::WALUTA, "EUR").set(klient::KONTO_KS, 201);

    Screen document = newDocument("WZ");
    EXPECT_FALSE(document.has("Kurs"));
    document.type("Kontrahent", "BETA");
    EXPECT_EQ(document.value("Transakcja"), "Wewnątrzwspólnotowa");
    EXPECT_EQ(document.value("Waluta"), "EUR");
    document.type("Data dokumentu", "19.03.2025");
    addLine(document, "DESKA", {.quantity = "2"});

    const Row stored = firm.header(firstSale);
    // Of the two rates, the one of 17 March is the latest before the document's date. At 4 the 40
    // in the line make 10 EUR.
    EXPECT_EQ(stored[header::KURS], 4);
    EXPECT_EQ(stored[header::TABELA_D], Date(2025, 3, 17));
    EXPECT_EQ(stored[obrotyd::WARTOSC_F], 10);
}

}  // namespace
}  // namespace sp::test
