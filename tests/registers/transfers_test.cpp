/*
 * Checks how goods sent from warehouse 01 by an MM- document arrive elsewhere as an MM+, either
 * straight from the list of transfers or by way of an exported file. sendGoods stores the outgoing
 * document, the list window starts the receipt, and the tests then compare documents, stock and
 * cost in the storage. Several cases are refusals, where the point is that nothing has been
 * stored.
 */
#include "data/sections.h"
#include "platform/files/file.h"
#include "support/firm.h"
#include "warehouse_documents/transfer_file.h"

namespace sp::test {
namespace {

/// Four boards at 12.50 and ten kilograms of nails at 3.00 leave warehouse "01".
void sendGoods(Firm& firm) {
    // Opened without goods, so that a test decides which items the receiving side already has.
    firm.warehouse("02");
    firm.goods("DESKA").name("Deska sosnowa").stock(10);
    firm.goods("GWOZDZ").name("Gwóźdź").unit("kg").stock(10);
    // Worth 4 × 12.50 + 10 × 3 = 80, the figure expected of the received document.
    firm.document("MM-").line("DESKA", 4, 12.5_d).line("GWOZDZ", 10, 3);
    // The rate is set once the line is stored; the nails opened in warehouse 02 are expected to
    // carry it.
    firm.goods("GWOZDZ").vat(vat_code::reduced);
}

// Looks the window up by its title at each call, so it is found again after an error message or
// the notes dialog has been in front.
Screen receipt() {
    return window("Przesunięcie międzyspichrzowe");
}

class Transfers : public FirmTest {
protected:
    Transfers() { sendGoods(firm); }
};

TEST_F(Transfers, AnOutgoingTransferIsReceivedIntoAnotherWarehouse) {
    // Warehouse 02 already has 4 boards at 7.50. With 4 more at 12.50 there are 8, at an average
    // cost of (30 + 50) / 8 = 10. It has no nails, which the receipt must open.
    firm.goods({"02", "DESKA"}).stock(4).cost(7.5_d);
    Screen list = openWindow("PlanPrzesuniec");
    list.press("Utwórz MM+");

    // The customer is asked for before the warehouse, and each refusal leaves the window open to
    // be filled in further.
    receipt().key(Key::F2);
    expectError("Proszę podać kontrahenta");
    receipt().type("Kontrahent", "BETA").key(Key::F2);
    expectError("Proszę podać spichrz");
    receipt().type("Do spichrzu", "02").press("Notatki");
    window("Uwagi").type("Uwagi", "Z tartaku").press("OK");
    EXPECT_EQ(receipt().grid().column("Spi"), (Texts{"02", "02"}));
    EXPECT_EQ(receipt().grid().column("Lp"), (Texts{"1", "2"}));
    receipt().key(Key::F2);

    const DocumentKey received = firm.documents("MM+").at(0);
    EXPECT_EQ(firm.header(received)[obrotyd::WARTOSC_F], 80);
    EXPECT_EQ(firm.header(received)[obrotyd::OPIS], "Z tartaku");
    EXPECT_EQ(firm.stockOf({"02", "DESKA"}), 8);
    EXPECT_EQ(firm.costOf({"02", "DESKA"}), 10);
    EXPECT_EQ(firm.stockOf({"02", "GWOZDZ"}), 10);
    EXPECT_EQ(firm.goodsRow({"02", "GWOZDZ"})[towar::STAWKAVAT], vat_code::reduced);

    // Row 1 is the MM+ just received; neither a receipt nor an export accepts it.
    list.grid().select(1);
    list.press("Utwórz MM+");
    expectError("Dokument MM+ można jedynie utworzyć na podstawie dokumentu MM-");
    list.press("Eksportuj MM-");
    expectError("Dozwolone jest jedynie eksportowanie dokumentów MM-");
}

TEST_F(Transfers, NothingIsReceivedWhileAnItemIsHeldElsewhere) {
    // Gives the nails a row in warehouse 02, so that there is one to hold; the boards have none
    // there.
    const Row nails = firm.goods({"02", "GWOZDZ"}).row();
    openWindow("PlanPrzesuniec").press("Utwórz MM+");
    receipt().type("Kontrahent", "BETA").type("Do spichrzu", "02");
    {
        // First the stock section is held, then the item's row; each is given up at the end of its
        // block.
        const auto other = OtherWorkstation::holding(firm.storage(), stockSection({"02", "GWOZDZ"}));
        receipt().key(Key::F2);
        expectError("GWOZDZ");
    }
    {
        const auto other = OtherWorkstation::holding(firm.storage(), nails);
        receipt().key(Key::F2);
        expectError("GWOZDZ");
    }
    // The boards come first on the document, so a receipt stored line by line would have left them
    // behind. Their absence shows that a refusal over the nails stops the whole.
    EXPECT_TRUE(firm.documents("MM+").empty());
    EXPECT_FALSE(findGoods({"02", "DESKA"}));

    // With both holds gone the same window goes through, its fields still filled in.
    receipt().key(Key::F2);
    EXPECT_EQ(firm.stockOf({"02", "DESKA"}), 4);
}

TEST_F(Transfers, ANewOneStartsAsAnOutgoingTransfer) {
    openWindow("PlanPrzesuniec").key(Key::F2);
    EXPECT_EQ(window("Wprowadzanie nowego dokumentu").value("Symbol"), "MM-");
}

TEST_F(Transfers, ATransferWithoutLinesGoesNowhere) {
    firm.document("MM-");
    // The list opens on the last document, the one without lines, and not on the one the fixture
    // sent.
    Screen list = openWindow("PlanPrzesuniec");
    for (const char* action : {"Utwórz MM+", "Eksportuj MM-"}) {
        list.press(action);
        expectError("Nie można odczytać pozycji dokumentu MM-");
    }
}

TEST_F(Transfers, LinesWithoutAQuantityAreNotReceived) {
    // As a workstation leaves them that stopped between choosing an item and giving its quantity.
    firm.document("MM-").line("DESKA", 0, 12.5_d);
    firm.document("MM-").line("DESKA", 0, 12.5_d).line("GWOZDZ", 2, 3);
    Screen list = openWindow("PlanPrzesuniec");
    // Row 0 is the fixture's transfer, row 1 has just the boards without a quantity, and row 2
    // adds 2 nails to them.
    list.grid().select(1);
    list.press("Utwórz MM+");
    receipt().type("Kontrahent", "BETA").type("Do spichrzu", "02").key(Key::F2);
    expectError("Żadna pozycja dokumentu MM- nie ma ilości");
    receipt().press("Anuluj");
    EXPECT_TRUE(firm.documents("MM+").empty());

    list.grid().select(2);
    list.press("Utwórz MM+");
    receipt().type("Kontrahent", "BETA").type("Do spichrzu", "02").key(Key::F2);
    const DocumentKey received = firm.documents("MM+").at(0);
    // The line without a quantity is dropped: 2 × 3 = 6 is the whole value, and no boards are
    // opened in warehouse 02.
    ASSERT_EQ(linesOf(received).count(), 1);
    EXPECT_EQ(firm.header(received)[obrotyd::WARTOSC_D], 6);
    EXPECT_FALSE(findGoods({"02", "DESKA"}));
    EXPECT_EQ(firm.stockOf({"02", "GWOZDZ"}), 2);
}

TEST_F(Transfers, AFileIsReplacedOnlyWithConsentAndAForeignOneIsRefused) {
    const std::string path = firm.storage().folder() / "obcy.mm";
    writeFile(path, "<mapa/>");
    Screen list = openWindow("PlanPrzesuniec");

    list.press("Eksportuj MM-");
    chooseFile(path);
    // Answering no must leave the file alone. The import below depends on it: had the export gone
    // ahead, the file would now hold a transfer.
    answerNo("już istnieje. Czy jesteś pewien, że chcesz go zastąpić?");
    list.press("Importuj MM-");
    chooseFile(path);
    expectError("To nie jest plik przesunięcia");
    EXPECT_EQ(openWindows().size(), 1U);
}

TEST_F(Transfers, AFileThatNoWindowWouldAcceptStoresNothing) {
    firm.goods({"02", "DESKA"}).stock(4).cost(7.5_d);
    // A stored transfer serves as the pattern, and each copy departs from it in one respect.
    const DokumentMM sent = DokumentMM::importuj(firm.documents("MM-").at(0)).value();
    DokumentMM negativePrice = sent;
    negativePrice.aTowar[1].price = -3;
    DokumentMM negativeQuantity = sent;
    negativeQuantity.aTowar[0].quantity = -4;
    DokumentMM noLines = sent;
    noLines.aTowar.clear();
    const std::string path = firm.storage().folder() / "obcy.mm";
    Screen list = openWindow("PlanPrzesuniec");

    // Messages count positions from 1, so index 1 is "Pozycja 2".
    const std::pair<DokumentMM, std::string> refusedOnReading[] = {
        {negativePrice, "Pozycja 2 ma ujemną cenę."},
        {negativeQuantity, "Pozycja 1 ma ujemną ilość."},
    };
    for (const auto& [transfer, reason] : refusedOnReading) {
        writeFile(path, transfer_file::encode(transfer));
        list.press("Importuj MM-");
        chooseFile(path);
        EXPECT_THAT(expectError(reason), testing::HasSubstr("z pliku " + path));
        EXPECT_EQ(openWindows().size(), 1U);
    }

    // A transfer with no lines passes the reading and opens the window. The refusal comes with
    // "Wprowadź", in the same words as for lines without a quantity.
    writeFile(path, transfer_file::encode(noLines));
    list.press("Importuj MM-");
    chooseFile(path);
    expectNotice("Dokument MM- został odczytany z pliku");
    receipt().type("Kontrahent", "BETA").type("Do spichrzu", "02").press("Wprowadź");
    expectError("Żadna pozycja dokumentu MM- nie ma ilości");
    receipt().press("Anuluj");

    EXPECT_TRUE(firm.documents("MM+").empty());
    EXPECT_FALSE(findGoods({"02", "GWOZDZ"}));
    EXPECT_EQ(firm.stockOf({"02", "DESKA"}), 4);
    EXPECT_EQ(firm.costOf({"02", "DESKA"}), 7.5_d);
}

// Rests on WindowTest, not FirmTest: the test sets up its two firms itself, one after the other.
class TwoFirms : public WindowTest {};

TEST_F(TwoFirms, ATransferTravelsInAFile) {
    std::string carried;
    {
        Firm sender;
        sendGoods(sender);
        const std::string path = sender.storage().folder() / "wyjazd.mm";
        Screen list = openWindow("PlanPrzesuniec");
        list.press("Eksportuj MM-");
        chooseFile(path);
        expectNotice("Dokument MM- został zapisany do pliku " + path);
        list.close();
        // Kept in a string, for the sender ends with this block, before the branch is set up.
        carried = readFile(path);
    }
    Firm branch;
    const std::string path = branch.storage().folder() / "przyjazd.mm";
    writeFile(path, carried);
    Screen list = openWindow("PlanPrzesuniec");
    list.press("Importuj MM-");
    chooseFile(path);
    expectNotice("Dokument MM- został odczytany z pliku");
    receipt().type("Kontrahent", "ALFA").type("Do spichrzu", "01").press("Wprowadź");

    // The branch was given no goods beforehand, so the name and the stock must have come through
    // the file.
    EXPECT_EQ(list.grid().column("Wartość dokumentu"), Texts{"80,00"});
    EXPECT_EQ(branch.goodsRow("GWOZDZ")[towar::NAZWA], "Gwóźdź");
    EXPECT_EQ(branch.stockOf("DESKA"), 4);
    list.close();
}

}  // namespace
}  // namespace sp::test
