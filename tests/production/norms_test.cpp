/*
 * Checks how a production norm, the list of substrates that go into a product, is entered,
 * changed, printed and deleted. A norm is stored as soon as its first substrate is picked, before
 * the quantity is confirmed, so the tests compare the stored rows as well as the windows. The
 * fixture gives STOL no norm; tests either build one in the editor or store one with madeOf() and
 * open it from the register.
 */
#include "production/norms.h"

#include <gmock/gmock.h>

#include "data/production_tables.h"
#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Norms : public FirmTest {
protected:
    Norms() {
        firm.goods("STOL").name("Stół");
        firm.goods("DESKA").name("Deska sosnowa").stock(10).cost(12);
        firm.service("MONTAZ");
    }

    static Screen newNorm() {
        openWindow("NormyProdukcji").key(Key::F2);
        return window("Wprowadzanie norm produkcji");
    }

    static Screen editNorm() {
        openWindow("NormyProdukcji").key(Key::F4);
        return window("Wprowadzanie norm produkcji");
    }

    // Leaves the quantity dialog on top when the substrate is accepted, or an error when it is
    // refused, so the caller has to deal with one of them next.
    static void pickSubstrate(Screen editor, std::string_view index) {
        editor.press("Nowy");
        window("Wybierz towar bądź usługę").grid().select("Indeks", index).activate();
    }

    // Needs a stored norm for the table: value() on an empty result would throw.
    std::string description() const { return norms::find(table).value()[produkt::OPIS]; }

    const Item table = "STOL";
};

TEST_F(Norms, AreBuiltSubstrateBySubstrateAndPrinted) {
    Screen editor = newNorm().type("Towar", "STOL").type("Opis", "Stół ogrodowy");
    pickSubstrate(editor, "MONTAZ");
    // The description is already stored while the quantity dialog is still open. Cancelling that
    // dialog keeps the substrate with its quantity of 1, as the first row of the grid shows later.
    EXPECT_EQ(description(), "Stół ogrodowy");
    window("Edycja ilości zużywanego surowca").press("Anuluj");

    pickSubstrate(editor, "DESKA");
    Screen dialog = window("Edycja ilości zużywanego surowca");
    EXPECT_EQ(dialog.value("Indeks#2"), "DESKA");
    dialog.type("Ilość", "0").press("OK");
    expectError("Należy wprowadzić niezerową ilość");
    dialog.type("Ilość", "2,5").press("OK");
    // Answering no saves nothing and keeps the dialog with its 2,5, so OK can be pressed again.
    answerNo("zapisać wprowadzone zmiany?");
    dialog.press("OK");
    answerYes("zapisać wprowadzone zmiany?");
    EXPECT_THAT(editor.grid().column("Ilość"), ElementsAre("1,000", "2,500"));

    pickSubstrate(editor, "DESKA");
    expectError("Wybrany towar jest już substratem w wprowadzanej normie.");
    editor.key(Key::F4);
    // Nothing was changed in the dialog, so no question about saving is expected here.
    top().press("OK");
    editor.key(Key::F5);
    EXPECT_THAT(readPreview("norm"), HasSubstr("2 01 DESKA Deska sosnowa 2,500 szt."));

    // The text is still being typed when the editor closes, and it has to be saved all the same.
    editor.startTyping("Opis", "Stół duży").close();
    EXPECT_EQ(description(), "Stół duży");
    EXPECT_THAT(top().grid().column("Nazwa"), ElementsAre("Stół"));
    EXPECT_THAT(top().grid(1).column("Indeks"), ElementsAre("MONTAZ", "DESKA"));
}

TEST_F(Norms, NeedAProductThatHasNoneYet) {
    firm.goods("DESKA").madeOf("MONTAZ", 1);
    Screen editor = newNorm().press("Nowy");
    expectError("Proszę wybrać towar dla którego");
    editor.press("Towar/…");
    // MONTAZ is missing because it is a service; DESKA is offered although it has a norm, and is
    // refused only when a substrate is to be added.
    EXPECT_THAT(top().grid().column("Indeks"), ElementsAre("DESKA", "STOL"));
    top().grid().activate();
    editor.press("Nowy");
    expectError("Dla wybranego towaru zdefiniowano już normy produkcji.");

    editor.type("Spichrz", "").press("Nowy");
    expectError("Proszę wybrać spichrz dla którego");
    // Clearing the warehouse clears the product too, since goods belong to a warehouse.
    EXPECT_EQ(editor.value("Towar"), "");

    editor.type("Spichrz", "01").type("Towar", "STOL").press("Nowy");
    // Giving up the choice of a substrate stores no norm, so the product can still be changed,
    // while the warehouse stays locked.
    top().press("Anuluj");
    EXPECT_TRUE(editor.enabled("Towar"));
    EXPECT_FALSE(editor.enabled("Spichrz"));
    EXPECT_FALSE(norms::find(table));
}

TEST_F(Norms, GoWithTheirLastSubstrate) {
    firm.goods(table).madeOf("DESKA", 2).madeOf("MONTAZ", 1);
    Screen editor = editNorm().key(Key::F8);
    answerYes("Czy chcesz usunąć pozycję?");
    EXPECT_THAT(editor.grid().column("Indeks"), ElementsAre("MONTAZ"));
    editor.key(Key::F8);
    answerYes("Czy chcesz usunąć pozycję?");
    // Without substrates there is nothing left to edit: the norm is deleted, its editor closes and
    // the register shows a single blank substrate row.
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(top().grid().rowCount(), 0);
    EXPECT_THAT(top().grid(1).column("Indeks"), ElementsAre(""));
}

TEST_F(Norms, AWriteThatIsGivenUpIsReportedAndLeavesTheDialogOpen) {
    firm.goods(table).madeOf("DESKA", 2).madeOf("MONTAZ", 1);
    // The row is read before the dialog changes anything, so it can serve to hold, reread and
    // remove that substrate.
    const Row boards = norms::substratesOf(table).first().value();
    editNorm().key(Key::F4);
    Screen dialog = top().type("Ilość", "3");
    {
        // The hold ends with this block. While it lasts the write is given up and the stored
        // quantity stays 2.
        const auto other = OtherWorkstation::holding(firm.storage(), boards);
        dialog.press("OK");
        answerYes("zapisać wprowadzone zmiany?");
        expectError("");
    }
    EXPECT_EQ(reread(boards).value()[normyp::ILOSC], 2);
    remove(boards);
    // The hold is gone but so is the row, and the error comes without the question about saving
    // being asked first.
    dialog.press("OK");
    expectError("nie ma już w normie");
    EXPECT_TRUE(dialog.isOpen());
}

TEST_F(Norms, TheRegisterFollowsTheWarehouseAndDeletesOnlyItsNorm) {
    firm.warehouse("02").name("Stolarnia");
    firm.goods(table).madeOf("DESKA", 2);
    // The same index in another warehouse is a different product with its own norm. Of the three
    // substrate rows stored, the deletion below takes these two and leaves the one of warehouse
    // 01.
    firm.goods({"02", "STOL"}).madeOf("DESKA", 3).madeOf("MONTAZ", 1);
    Screen list = openWindow("NormyProdukcji").key(Key::F9);
    top().grid().select("Spichrz", "02").activate();
    EXPECT_EQ(list.title(), "Normy produkcji [02 Stolarnia]");
    EXPECT_THAT(list.grid(1).column("Ilość"), ElementsAre("3,000", "1,000"));

    list.key(Key::F8);
    answerYes("usunąć wybraną normę produkcji?");
    EXPECT_EQ(list.grid().rowCount(), 0);
    EXPECT_EQ(from(normyp::table).count(), 1);
    EXPECT_TRUE(norms::find(table));
}

}  // namespace
}  // namespace sp::test
