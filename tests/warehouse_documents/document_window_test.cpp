/*
 * Drives the warehouse document window the way a user does and checks what reaches the storage:
 * stock, average cost, header fields and lines. A test seeds goods and documents through firm,
 * opens a window by mode and key, presses buttons, answers the dialogs in the order they come up,
 * then reads back the window and the stored rows. The order of the dialogs is part of what is
 * checked, so a new question or a reordered check in the window means changing these scripts. The
 * tests run from plain documents through refusals and deletions to corrections and the chain of
 * questions asked on finishing.
 */
#include "data/notes.h"
#include "suite/registers/customers.h"
#include "support/entry_driver.h"
#include "support/firm.h"
#include "support/printouts.h"
#include "warehouse_documents/correction_chooser.h"
#include "warehouse_documents/open_document.h"

namespace sp::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A DocumentBuilder converts to a DocumentKey, so the helpers take either a written-out key, such
// as 2025, WZ, 0, 1, or a document that has just been built.
class WarehouseDocuments : public FirmTest {
protected:
    // These quantities and prices are the base of the arithmetic in the tests: stock starts at 10,
    // and DESKA's cost of 12 is what later purchases are averaged with. Changing them shifts
    // expected values throughout.
    WarehouseDocuments() {
        firm.goods("DESKA").stock(10).price(20).cost(12);
        firm.goods("LISTWA").stock(10).price(5).cost(3);
    }

    // Returns no screen, so it also suits the cases where opening is refused and only an error, or
    // nothing at all, appears.
    static void start(EntryMode mode, const DocumentKey& key) {
        act([&] { openDocument({mode, key}); });
    }
    // Returns whatever window is on top after opening, so it fits only documents that are expected
    // to open in the given mode.
    static Screen openAs(EntryMode mode, const DocumentKey& key) {
        start(mode, key);
        return top();
    }
    // The reason has to be typed before the start button is pressed, because a correction without
    // one is refused.
    static Screen beginCorrection(const DocumentKey& key) {
        return openAs(EntryMode::Correction, key).type("Powód korekty", "Zwrot").press("Rozpocznij");
    }
    // Answers only the first question. Where a further question or an error follows, as with
    // fiscal receipts, the caller has to deal with it. The button can be replaced because
    // cancelling a correction that has started asks the same question.
    static void deleteDocument(Screen document, std::string_view button = "Usuń dok.") {
        document.press(button);
        answerYes("Czy naprawdę chcesz usunąć dokument?");
    }
};

// Receipts take DESKA from 10 to 13 and issues take it to 7. The line is priced at 12, equal to
// the seeded cost, so the average has to be 12 again once the document is gone. PZ and WZ are
// still in state 0 after their lines are added, while the other kinds are already in state 2.
TEST_F(WarehouseDocuments, EveryKindMovesTheStockAndDeletingItMovesItBack) {
    const struct {
        std::string symbol;
        int stock;
        int postingState;
    } kinds[] = {{"BO", 13, 2}, {"PZ", 13, 0}, {"PW", 13, 2}, {"MM+", 13, 2},
                 {"WZ", 7, 0},  {"RW", 7, 2},  {"MM-", 7, 2}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.symbol);
        Screen document = newDocument(kind.symbol);
        addLine(document, "DESKA", {.quantity = "3", .price = "12"});
        addLine(document, "LISTWA");
        EXPECT_EQ(firm.stockOf("DESKA"), kind.stock);
        EXPECT_EQ(firm.header({2025, kind.symbol, 0, 1})[obrotyd::STAN], kind.postingState);

        deleteDocument(document);
        EXPECT_FALSE(document.isOpen());
        EXPECT_THAT(firm.documents(kind.symbol), IsEmpty());
        EXPECT_EQ(firm.stockOf("DESKA"), 10);
        EXPECT_EQ(firm.stockOf("LISTWA"), 10);
        EXPECT_EQ(firm.costOf("DESKA"), 12);
    }
}

// The placeholder row is visible in the columns, with an ordinal but no goods, yet it does not
// count as a row. Activating, changing or removing it must open no dialog, which is why the title
// on top is compared. The same probe is read again after the first line is added, when the real
// line has taken the placeholder's place.
TEST_F(WarehouseDocuments, UntilItsFirstLineANewDocumentShowsOneEmptyRowThatNothingActsOn) {
    Screen document = newDocument("WZ").screenshot("Nowy dokument WZ bez pozycji");
    GridProbe lines = document.grid();
    EXPECT_EQ(lines.column("Lp"), Texts{"1"});
    EXPECT_EQ(lines.column("Indeks"), Texts{""});
    EXPECT_EQ(lines.column("Cena zakupu"), Texts{""});
    EXPECT_EQ(lines.rowCount(), 0);

    lines.select(0).activate();
    document.press("Zmień").press("Usuń");
    EXPECT_EQ(top().title(), document.title());

    addLine(document, "DESKA", {.quantity = "2"});
    EXPECT_EQ(lines.column("Lp"), Texts{"1"});
    EXPECT_EQ(lines.column("Indeks"), Texts{"DESKA"});
    EXPECT_EQ(lines.rowCount(), 1);
}

// Rows count from 0. Removing row 1 of DESKA, LISTWA, SOSNA leaves two rows and the cursor stays
// at 1, now on SOSNA. Removing row 2 leaves no row at that position, and the cursor goes to row 0,
// not to the new last row.
TEST_F(WarehouseDocuments, ARemovedLineLeavesTheCursorOnItsRowUnlessFewerRowsRemain) {
    firm.goods("SOSNA").stock(10).price(8).cost(4);
    const struct {
        int removed;
        int position;
        std::string current;
    } cases[] = {{1, 1, "SOSNA"}, {2, 0, "DESKA"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.removed);
        Screen document =
            openAs(EntryMode::Edit, firm.document("WZ").line("DESKA", 1, 20).line("LISTWA", 1, 5).line("SOSNA", 1, 8));
        GridProbe lines = document.grid();
        lines.select(each.removed);

        document.press("Usuń");
        answerYes("usunąć ten towar z listy");

        EXPECT_EQ(lines.rowCount(), 2);
        EXPECT_EQ(lines.position(), each.position);
        EXPECT_EQ(lines.current("Indeks"), each.current);
    }
}

// The goods row is removed after the picker has shown it, so the choice refers to a row that no
// longer exists. The picker must close back to the document without an error, and the existing
// line must stay as it was: 2 of LISTWA sold, 8 in stock.
TEST_F(WarehouseDocuments, AnItemGoneBeforeItIsChosenAddsNoLineAndOpensNoDialog) {
    const DocumentKey sale = firm.document("WZ").line("LISTWA", 2, 5);
    Screen document = openAs(EntryMode::Edit, sale).press("Dodaj");
    Screen picker = window("Wybierz");
    picker.grid().select("Indeks", "DESKA");
    remove(firm.goodsRow("DESKA"));

    picker.grid().activate();

    EXPECT_EQ(top().title(), document.title());
    ASSERT_EQ(firm.lines(sale).size(), 1U);
    EXPECT_EQ(firm.lines(sale)[0][obrotyt::ILOSC], 2);
    EXPECT_EQ(firm.stockOf("LISTWA"), 8);
}

// FA is the last document made, yet the new document window proposes RW, and number 2 because one
// RW exists. Each later step builds on the header left by the one before, so the order of the
// choices matters.
TEST_F(WarehouseDocuments, TheHeaderFollowsTheSymbolAndTheKindOfSale) {
    PlanKlientowSpecjalnych::stworz(PlanKlientowSpecjalnych::receipts, "DETAL");
    PlanKlientowSpecjalnych::stworz(PlanKlientowSpecjalnych::internalDocuments, "WŁASNE");
    changeSettings([](Settings& all) { all.lDrukarkaFiskalna = true; });
    firm.document("RW").line("DESKA", 1, 12);
    firm.document("FA");

    Screen document = openWindow("NowyDokumentSpichrzu").press("Więcej");
    EXPECT_EQ(document.value("Symbol"), "RW");
    EXPECT_EQ(document.value("Numer dokumentu/Numer kolejny"), "2");
    EXPECT_EQ(document.value("Kontrahent"), "WŁASNE");
    EXPECT_FALSE(document.enabled("Rodzaj sprzedaży"));

    // Choosing a receipt brings in the customer planned for receipts and forces gross prices, so
    // that tick and the currency are both locked.
    document.choose("Symbol", "WZ").choose("Rodzaj sprzedaży", "paragon");
    EXPECT_EQ(document.value("Kontrahent"), "DETAL");
    EXPECT_TRUE(document.ticked("W cenach brutto"));
    EXPECT_FALSE(document.enabled("W cenach brutto"));
    EXPECT_FALSE(document.enabled("Waluta"));
    EXPECT_TRUE(document.has("Paragon"));

    firm.exchangeRate("EUR", {2025, 3, 17}, 4);
    // DETAL was filled in by the receipt and not typed, so changing to PZ clears it. Entering a
    // currency then takes the gross tick away again, although it was set by hand just before.
    document.choose("Symbol", "PZ");
    EXPECT_EQ(document.value("Kontrahent"), "");
    EXPECT_FALSE(document.ticked("W cenach brutto"));
    document.tick("W cenach brutto").type("Waluta", "EUR").screenshot("PZ w walucie");
    EXPECT_FALSE(document.ticked("W cenach brutto"));

    // A customer typed by the user survives the change of symbol, unlike the planned one above,
    // while the currency is dropped. The last check shows that the single press of the expanding
    // button at the start was stored as level 1.
    document.type("Kontrahent", "BETA").choose("Symbol", "PW");
    EXPECT_EQ(document.value("Kontrahent"), "BETA");
    EXPECT_EQ(document.value("Waluta"), "");
    EXPECT_EQ(settings().PoziomWiecejMniejOknaWprowadzaniaDokumentu, 1);
}

// Two boards at 20 give 40,00 with no tax added, and the choice between net and gross prices is
// not offered.
TEST_F(WarehouseDocuments, AFirmThatPaysNoVatSeesOneTotal) {
    changeFirm([](CompanySettings& all) { all.CzyWVAT = false; });
    Screen document = openAs(EntryMode::Edit, firm.document("WZ").line("DESKA", 2, 20));
    EXPECT_EQ(document.value("Razem"), "40,00");
    EXPECT_FALSE(document.has("W cenach brutto"));
}

// The documents are all built while the table is initialised, before the first opening is tried,
// and each refusal names its own reason.
TEST_F(WarehouseDocuments, SomeDocumentsCannotBeEditedOrCorrected) {
    const struct {
        EntryMode mode;
        DocumentKey key;
        std::string message;
    } refusals[] = {
        {EntryMode::Edit, firm.document("WZ").posted(), "Nie można edytować zaksięgowanego dokumentu."},
        {EntryMode::Edit, firm.document("WZ").realised(), "Nie można edytować połączonego dokumentu WZ."},
        {EntryMode::Edit, firm.document("FA+"), "Edytować można jedynie dokumenty WZ, PZ, RR"},
        {EntryMode::Correction, firm.document("WZ+").invoiced(), "nie można wystawić do połączonych WZ."},
        {EntryMode::Correction, firm.document("RW"), "jedynie do dokumentów WZ, PZ, RR i FA."},
        {EntryMode::Correction, firm.document("PZ"), "Należy najpierw zafakturować dokument"},
    };
    for (const auto& refusal : refusals) {
        start(refusal.mode, refusal.key);
        expectError(refusal.message);
    }
    // No WZ with number 99 was built, so the preview opens nothing. The empty window list also
    // shows that none of the refusals above left a window behind.
    start(EntryMode::Preview, {2025, "WZ", 0, 99});
    EXPECT_THAT(openWindows(), IsEmpty());
}

// Each preview is closed before the next symbol is opened, so the title that is read belongs to
// the current one.
TEST_F(WarehouseDocuments, InvoicesOpenInTheirOwnWindows) {
    for (const char* symbol : {"FA", "FZ", "FW", "FP", "RR"}) {
        SCOPED_TRACE(symbol);
        Screen preview = openAs(EntryMode::Preview, firm.document(symbol).line("DESKA", 1, 20).invoiced());
        EXPECT_THAT(preview.title(), HasSubstr("faktury"));
        preview.press("OK");
    }
}

// Three ways in which lines are protected. A joined document opens for editing but refuses each
// change to its lines, a posted one is refused once its state has changed, and a fiscal receipt
// has no button for adding and asks an extra question.
TEST_F(WarehouseDocuments, JoinedPostedAndFiscalDocumentsKeepTheirLines) {
    Screen joined = openAs(EntryMode::Edit, firm.document("WZ+").line("DESKA", 1, 20));
    joined.press("Dodaj");
    expectError("Nie można dodać pozycji do tego dokumentu.");
    joined.press("Zmień");
    expectError("Nie można zmienić pozycji tego dokumentu.");
    joined.press("Usuń");
    expectError("Nie można usunąć pozycji z tego dokumentu.");

    // The builder is kept so that the document can be posted after its window is open. Posting it
    // first would have the opening itself refused.
    DocumentBuilder sale = firm.document("WZ").line("DESKA", 1, 20);
    Screen posted = openAs(EntryMode::Edit, sale);
    sale.posted();
    posted.press("Usuń").press("Dodaj");
    expectError("Dokument został już zaksięgowany");

    const DocumentKey receipt = firm.document("WZ").line("LISTWA", 1, 5).receipt().set(obrotyd::LFISK, true);
    Screen fiscal = openAs(EntryMode::Edit, receipt);
    EXPECT_FALSE(fiscal.has("Dodaj"));
    fiscal.press("Edytuj nagłówek");
    answerNo("Zamierzasz edytować nagłówek dokumentu paragonu oznaczonego jako fiskalny.");
    // Deleting a fiscal receipt takes two consents. The helper gives the first, and the no to the
    // second must leave the line in place.
    deleteDocument(fiscal);
    answerNo("Zamierzasz usunąć dokument paragonu oznaczonego jako fiskalny.");
    EXPECT_EQ(firm.lines(receipt).size(), 1U);
}

// Both lines hold DESKA and have to be added up: 12 would be taken out of 13, leaving 1 where 2
// are reserved. Either line of 6 alone would fit, so checking line by line would miss it. The
// refusal comes before the question about deleting.
TEST_F(WarehouseDocuments, AReceiptWhoseGoodsWereSoldStays) {
    const DocumentKey receipt = firm.document("PZ").line("DESKA", 6, 12).line("DESKA", 6, 12);
    firm.goods("DESKA").stock(13).reserved(2);
    Screen document = openAs(EntryMode::Edit, receipt).press("Usuń dok.");
    expectError("nie ma wystarczającej ilości towaru DESKA z spichrzu 01. Towar ten został");

    // Removing a single line is measured against zero: 5 in stock less 6 would be -1.
    firm.goods("DESKA").stock(5);
    document.press("Usuń");
    expectError("zmniejszył by się do poziomu poniżej zera.");
    EXPECT_EQ(firm.lines(receipt).size(), 2U);
}

// Only the DESKA row is held by the other workstation, so the LISTWA line could have been reversed
// on its own. Its stock staying at 7, which is 10 less 3, shows that nothing of the partly done
// deletion is kept.
TEST_F(WarehouseDocuments, ADocumentIsDeletedWholeOrNotAtAll) {
    const DocumentKey sale = firm.document("WZ").line("DESKA", 2, 20).line("LISTWA", 3, 5);
    Screen document = openAs(EntryMode::Edit, sale);
    auto other = OtherWorkstation::holding(firm.storage(), firm.goodsRow("DESKA"));

    deleteDocument(document);

    expectError("");
    EXPECT_TRUE(document.isOpen());
    EXPECT_EQ(firm.lines(sale).size(), 2U);
    EXPECT_EQ(firm.stockOf("LISTWA"), 7);
}

// The corrections take the quantity from 5 to 3 and then to 2. Only the latest can be deleted, so
// the order is second, first, sale. ILOSC_RZ of the sale's line returns to 5 once both are gone,
// and the windows opened earlier can then delete what they refused before.
TEST_F(WarehouseDocuments, CorrectionsAreDeletedLastFirstAndTheirDocumentAfterThem) {
    const DocumentKey sale = firm.document("WZ").line("DESKA", 5, 20).invoiced();
    const DocumentKey first = firm.correction(sale).change(0, {.quantity = 3});
    const DocumentKey second = firm.correction(sale).change(0, {.quantity = 2});

    Screen document = openAs(EntryMode::Edit, sale).press("Usuń dok.");
    expectError("Nie można usunąć dokumentu, gdyż uległ on już korekcie.");
    Screen earlier = openAs(EntryMode::Edit, first).press("Usuń dok.");
    expectError("Nie można usunąć dokumentu, gdyż uległ on już korekcie.");
    earlier.press("Zmień");
    expectError("Nie można edytować pozycji, gdyż dokument uległ już korekcie.");

    deleteDocument(openAs(EntryMode::Edit, second));
    deleteDocument(earlier);
    EXPECT_EQ(firm.lines(sale)[0][obrotyt::ILOSC_RZ], 5);
    deleteDocument(document);
    EXPECT_EQ(firm.stockOf("DESKA"), 10);
}

// The change is made while the question is on screen, after the checks done on pressing the button
// have passed. The yes must therefore lead to a fresh check, for the whole document as well as for
// a single line.
TEST_F(WarehouseDocuments, WhatHappensWhileTheUserIsAskedStopsTheDeletion) {
    using Change = std::function<void(DocumentBuilder&)>;
    const Change post = [](DocumentBuilder& document) { document.posted(); };
    const Change correct = [&](DocumentBuilder& document) { firm.correction(document); };
    const struct {
        std::string button;
        Change meanwhile;
        std::string message;
    } cases[] = {
        {"Usuń dok.", post, "został w międzyczasie zmieniony. Niczego nie usunięto."},
        {"Usuń dok.", correct, "uległ on już korekcie"},
        {"Usuń dok.", [&](DocumentBuilder&) { firm.goods("DESKA").reserved(99); }, "nie ma wystarczającej ilości"},
        {"Usuń", post, "Dokument został już zaksięgowany"},
        {"Usuń", correct, "dokument uległ już korekcie"},
    };
    for (const auto& each : cases) {
        DocumentBuilder receipt = firm.document("PZ").line("DESKA", 2, 12).invoiced();
        Screen document = openAs(EntryMode::Edit, receipt).press(each.button);
        each.meanwhile(receipt);
        answerYes("chcesz usunąć");
        expectError(each.message);
        EXPECT_TRUE(document.isOpen());
        EXPECT_EQ(firm.lines(receipt).size(), 1U);
    }
}

// Saying yes to the invoice leads on to its payment form, then to questions about printing it, the
// transfer, posting and printing the document. An invoiced sale still opens for editing and takes
// lines, by the Insert key too. Posting it is what stops its deletion.
TEST_F(WarehouseDocuments, ASaleIsInvoicedAndPostedOnTheWayOutAndThenStays) {
    Screen document = newDocument("WZ");
    addLine(document, "DESKA", {.quantity = "2"});
    document.press("Zakończ");
    answerYes("Czy chcesz wystawić fakturę teraz?");
    top().type("Forma płatności", "Przelew 14 dni").press("OK");
    answerNo("wydrukować");
    answerNo("wprowadzić przelew");
    answerNo("Dokument nie został jeszcze zaksięgowany.");
    answerNo("wydrukować teraz dokument");

    document = openAs(EntryMode::Edit, {2025, "WZ", 0, 1}).screenshot("WZ z fakturą");
    EXPECT_EQ(document.value("Numer faktury"), "1/2025");
    document.key(Key::Insert);
    window("Wybierz").press("Anuluj");
    document.press("Księguj");
    window("Księgowanie dokumentu spichrzu").press("OK");
    document.press("Usuń dok.");
    expectError("Dokument został już zaksięgowany");
}

// The sale belongs to 2024 and its correction is numbered in 2025, so the link back to the sale
// has to carry the year.
TEST_F(WarehouseDocuments, LastYearsSaleIsCorrectedAndTheCorrectionTakenBack) {
    const DocumentKey sale =
        firm.document("WZ").on({2024, 12, 20}).line("DESKA", 5, 20, {.discount = 10}).line("LISTWA", 1, 5).invoiced();
    changeFirm([](CompanySettings& all) { all.uwagiDoFaktur = "Dziękujemy"; });
    Screen correction = openAs(EntryMode::Correction, sale).screenshot("Początek korekty");
    EXPECT_THAT(correction.title(), HasSubstr("faktura 1/2024"));

    // The reason is missing here too, but the date is checked first. 19.12.2024 lies a day before
    // the sale and is refused.
    correction.type("Data dokumentu", "19.12.2024").press("Rozpocznij");
    expectError("musi być późniejsza niż data dokumentu korygowanego - 20.12.2024.");
    correction.type("Data dokumentu", "18.03.2025").press("Rozpocznij");
    expectError("Proszę wypełnić powód korekty");
    correction.type("Powód korekty", "Zwrot").press("Rozpocznij");

    const DocumentKey key{2025, "KWZ", 0, 1};
    EXPECT_EQ(DocumentKey::correctedBy(firm.header(key)), sale);
    EXPECT_EQ(firm.header(key)[obrotyd::POWOD_K], "Zwrot");
    EXPECT_TRUE(firm.header(key)[obrotyd::LFAKT]);
    EXPECT_THAT(correction.grid().column("Nazwa"), ElementsAre("DESKA", "LISTWA"));
    // uwagiDoFaktur is set for the firm, yet a correction in which nothing was touched still
    // counts as empty. Its lines come from the sale and cannot be removed, only corrected.
    correction.press("Zakończ");
    answerNo("Nie wprowadzono żadnej korekty.");
    correction.press("Usuń");
    expectError("Nie można usunąć tej pozycji.");

    correction.press("Koryguj");
    // The quantity entered here is the number returned, whereas change() on a builder takes the
    // number that remains. Two boards at 20 less 10 percent give -36,00, the stock goes from 5 to
    // 7, and 5 less 2 leaves 3 on the sale's line.
    confirmLine(top(), {.quantity = "2"});
    EXPECT_EQ(correction.value("Netto"), "-36,00");
    EXPECT_EQ(firm.stockOf("DESKA"), 7);
    EXPECT_EQ(firm.lines(sale)[0][obrotyt::ILOSC_RZ], 3);

    deleteDocument(correction, "Anuluj");
    EXPECT_THAT(firm.documents("KWZ"), IsEmpty());
    EXPECT_EQ(firm.stockOf("DESKA"), 5);
    EXPECT_EQ(firm.lines(sale)[0][obrotyt::ILOSC_RZ], 5);
}

// The exact list shows that no line can be touched before the start. F2 does the same as the start
// button, and the line buttons appear only afterwards.
TEST_F(WarehouseDocuments, UntilACorrectionStartsItCanOnlyBeStartedOrCancelled) {
    for (const char* symbol : {"WZ", "PZ"}) {
        SCOPED_TRACE(symbol);
        Screen correction = openAs(EntryMode::Correction, firm.document(symbol).line("DESKA", 1, 20).invoiced());
        EXPECT_THAT(correction.buttons(), ElementsAre("Rozpocznij", "Anuluj"));

        correction.type("Powód korekty", "Zwrot").key(Key::F2);
        EXPECT_THAT(correction.buttons(), Contains("Koryguj"));
        EXPECT_THAT(correction.buttons(), Contains("Więcej"));
    }
}

// The second correction takes its "before" values from the first: LISTWA shows 2,00, not the 3 it
// was bought at. DESKA was brought down to 0, so there is nothing left of it to correct.
TEST_F(WarehouseDocuments, ASecondCorrectionStartsFromTheFirstAndTheCorrectedLinesAreFrozen) {
    const DocumentKey receipt = firm.document("PZ").line("DESKA", 5, 12).line("LISTWA", 4, 3).invoiced();
    firm.correction(receipt).change(0, {.quantity = 0}).change(1, {.price = 2});

    Screen correction = beginCorrection(receipt).press("Koryguj");
    expectError("ilość towaru jest równa zeru.");
    EXPECT_THAT(correction.grid().column("Cena przed korektą"), ElementsAre("12,00", "2,00"));

    Screen document = openAs(EntryMode::Edit, receipt);
    for (const char* button : {"Zmień", "Usuń"}) {
        document.press(button);
        expectError("Nie można edytować pozycji, gdyż dokument uległ już korekcie.");
    }
}

// The notes dialog can replace the reason given at the start. A single space counts as empty and
// is refused, and the dialog stays open for another try.
TEST_F(WarehouseDocuments, ACorrectionOfAReceiptTakesNoNewLineButItsNotesCountAsAChange) {
    Screen correction = beginCorrection(firm.document("WZ").line("DESKA", 5, 20).receipt()).press("Dodaj");
    expectError("Nie można dodać nowej pozycji do korekty paragonu");

    correction.press("Uwagi");
    top()
        .type("Powód korekty", " ")
        .type("Było", "ul. Polna")
        .type("Winno być", "ul. Leśna")
        .screenshot("notes-correction");
    top().press("OK");
    expectError("Proszę wypełnić powód korekty");
    top().type("Powód korekty", "Adres").press("OK");

    const Row stored = firm.header({2025, "KWZ", 0, 1});
    EXPECT_EQ(dekodujNotatki(stored[obrotyd::OPIS]), (NoteParts{"ul. Polna", "ul. Leśna"}));
    EXPECT_EQ(stored[obrotyd::POWOD_K], "Adres");
    EXPECT_FALSE(stored[obrotyd::LPARA] || stored[obrotyd::LFAKT]);
    // No warning about an empty correction comes up, because the changed notes are enough, and no
    // invoice is offered for a correction of a receipt.
    correction.press("Zakończ");
    answerNo("nie został jeszcze zaksięgowany");
    answerNo("wydrukować");
}

// The accounting year is switched to that of the sale first, so the 2025 read afterwards can only
// come from the choice made in the dialog.
TEST_F(WarehouseDocuments, TheChooserCorrectsInTheYearThatIsChosen) {
    const DocumentKey sale = firm.document("WZ").on({2024, 12, 20}).line("DESKA", 5, 20).invoiced();
    ZmianaRokuKsiegowego(2024);
    act([&] { FakturaKorygujaca::korekta(sale); });
    top().choose("Rok", "2025").press("OK");
    EXPECT_EQ(RokKsiegowy(), 2025);
    window("Wprowadzanie dokumentu korygującego").press("Anuluj");

    firm.document("PZ").line("DESKA", 1, 12).invoiced("FV 7");
    act(FakturaKorygujaca::wybierz);
    // Row -1 lands on the purchase built last, whose invoice number then shows in the title.
    window("Wybierz fakturę, którą chcesz skorygować").grid().select(-1).activate();
    EXPECT_THAT(top().title(), HasSubstr("faktura FV 7"));
}

// Ten boards at 5 EUR and a rate of 4.3 cost 21.50 each in złoty, so the average becomes (120 +
// 215) / 20 = 16.75. The gross tick is set before the currency and must not survive it.
TEST_F(WarehouseDocuments, AForeignPurchaseIsCorrectedInItsCurrencyAndAtItsCost) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.3_d);
    Screen document = newDocument("PZ", "BETA").tick("W cenach brutto").type("Waluta", "EUR");
    pickLine(document, "DESKA").type("Cena zakupu netto", "5").type("Ilość", "10").press("OK");
    const DocumentKey purchase{2025, "PZ", 0, 1};
    // An uninvoiced PZ cannot be corrected, so the invoice number is written straight into the
    // header.
    update(firm.header(purchase), [](Row& header) { header[obrotyd::FAKTURA] = "FV 1/EUR"; });
    EXPECT_FALSE(firm.header(purchase)[obrotyd::CENA_BRT]);
    EXPECT_EQ(firm.costOf("DESKA"), 16.75_d);

    Screen correction = beginCorrection(purchase).press("Koryguj");
    top().type("Zwrot", "2").press("OK");

    // The correction keeps the currency and rate of the purchase. Its totals are in EUR: two
    // boards at 5 give -10,00 net and -12,30 gross.
    const Row stored = firm.header({2025, "KPZ", 0, 1});
    EXPECT_EQ(stored[obrotyd::WALUTA], "EUR");
    EXPECT_EQ(stored[obrotyd::KURS], 4.3_d);
    EXPECT_EQ(correction.value("Netto"), "-10,00");
    EXPECT_EQ(correction.value("Brutto"), "-12,30");
    EXPECT_EQ(firm.lines(purchase)[0][obrotyt::ILOSC_RZ], 8);
    // The two boards go back at the 21.50 zł they came in at: (120 + 215 - 43) / 18.
    EXPECT_EQ(firm.stockOf("DESKA"), 18);
    EXPECT_EQ(firm.costOf("DESKA"), 16.22_d);
}

// Answering no to the invoice and to the posting does not stop the chain, and the question about
// printing still comes. F10 finishes like the button does.
TEST_F(WarehouseDocuments, FinishingOffersTheInvoiceThePostingAndThePrintout) {
    Screen document = newDocument("WZ");
    addLine(document, "DESKA", {.quantity = "2"});
    document.key(Key::F10);
    answerNo("Dokument nie został jeszcze zafakturowany.");
    answerNo("Dokument nie został jeszcze zaksięgowany.");
    answerYes("Czy chcesz wydrukować teraz dokument?");
    top().press("Drukuj");
    EXPECT_THAT(readPreview(), HasSubstr("DESKA"));
    EXPECT_FALSE(document.isOpen());

    // With the printing option off and a sale without an invoice, finishing asks nothing, and the
    // next WZ starts with the kind of sale used last.
    changeOptions([](Options& all) { all.SpichrzPrzyWystawianiuDokumentuDrukujWZ = "nie"; });
    document = newDocument("WZ").choose("Rodzaj sprzedaży", "bez faktury");
    addLine(document, "DESKA");
    document.press("Zakończ");
    EXPECT_EQ(newDocument("WZ").value("Rodzaj sprzedaży"), "bez faktury");
}

// The posting window interrupts the chain. Once it is confirmed, the question about printing must
// still follow and the document must close. No invoice is offered, since the sale already has one.
TEST_F(WarehouseDocuments, TheChainGoesOnAfterThePosting) {
    const DocumentKey sale = firm.document("WZ").line("DESKA", 2, 20).invoiced();
    Screen document = openAs(EntryMode::Edit, sale).press("Zakończ");
    answerYes("Dokument nie został jeszcze zaksięgowany.");
    window("Księgowanie dokumentu spichrzu").press("OK");
    answerNo("wydrukować");
    EXPECT_FALSE(document.isOpen());
    EXPECT_EQ(firm.header(sale)[obrotyd::STAN], posting_state::posted);
}

// The chain has to resume after the fiscal window as well. With the exportRecord method, the
// question about posting is worded as preparing for export.
TEST_F(WarehouseDocuments, TheChainGoesOnAfterTheFiscalPrinter) {
    changeSettings([](Settings& all) { all.lDrukarkaFiskalna = true; });
    changeFirm([](CompanySettings& all) { all.sposobKsiegowaniaWSpichrzu = posting_method::exportRecord; });
    Screen document = newDocument("WZ").choose("Rodzaj sprzedaży", "paragon");
    addLine(document, "DESKA");

    document.press("Zakończ");
    answerYes("Czy chcesz wystawić paragon teraz?");
    window("Fiskalizacja paragonu").type("Forma płatności", "Gotówka").press("Fiskalizuj");
    answerNo("nie został jeszcze przygotowany do eksportowania");
    answerNo("wydrukować");

    const DocumentKey sale{2025, "WZ", 0, 1};
    // One board at 20 net comes to 24.60 gross.
    EXPECT_EQ(firm.header(sale)[obrotyd::WARTOSC_F], 24.60_d);
    Screen preview = openAs(EntryMode::Preview, sale);
    EXPECT_EQ(preview.value("Numer paragonu"), "F1/2025");
    EXPECT_TRUE(preview.focused("Drukuj paragon"));
}

}  // namespace
}  // namespace sp::test
