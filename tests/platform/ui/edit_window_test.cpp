/*
 * Drives the part editor as a user would, by typing, keys and buttons, and then reads the table to
 * see what was saved. `edit` opens the window and gives back a Screen for it; questions and errors
 * are answered before the editor is used again.
 */
#include "sample_list.h"

namespace sp::test {
namespace {

class Editor : public PartsTest {
protected:
    void SetUp() override { addFewParts(); }

    static Screen edit(const Row& row) {
        act([&] { open<PartEditor>(row); });
        return window("Część");
    }
};

TEST_F(Editor, StaysOpenOnAMissingOrTakenKeyAndSavesOnEnterInTheLastField) {
    Screen editor = edit(Row(part::table));
    editor.key(Key::F10);
    expectError("Brak kodu");
    editor.type("Kod", "A").press("OK");
    expectError("Istnieje już");

    // Code D is free, and the price is still being typed when Enter comes, so saving must take in
    // the unfinished field.
    editor.type("Kod", "D").startTyping("Cena", "3,5").key(Key::Enter);

    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(part::withCode("D")[part::PRICE], 3.5_d);
}

TEST_F(Editor, AsksOnlyBeforeDroppingChanges) {
    EXPECT_FALSE(edit(part::withCode("A")).key(Key::Escape).isOpen());

    Screen editor = edit(part::withCode("A"));
    editor.startTyping("Nazwa", "Inna").key(Key::Escape);
    // Cancelling the question keeps the editor open with its change, so the next attempt to leave
    // asks again.
    answer("Czy zapisać zmiany?", "Anuluj");
    editor.press("Anuluj");
    answerNo("Czy zapisać zmiany?");
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(part::withCode("A")[part::NAME], "Zawias");

    edit(part::withCode("A")).type("Nazwa", "Inna").close();
    answerYes("Czy zapisać zmiany?");
    EXPECT_EQ(part::withCode("A")[part::NAME], "Inna");
}

TEST_F(Editor, KeepsWhatAnotherWorkstationWroteAndWaitsOutItsLock) {
    Screen editor = edit(part::withCode("A"));
    // Written after the editor has read the row. The editor changes the name alone, so saving must
    // leave this price in place.
    update(part::withCode("A"), [](Row& row) { row[part::PRICE] = 99.1234_d; });
    {
        const auto other = OtherWorkstation::holding(storage, part::withCode("A"));
        editor.type("Nazwa", "Inna").press("OK");
        // The refused save keeps the editor and its text, so OK works once the lock is gone.
        expectError("");
    }
    editor.press("OK");

    EXPECT_EQ(part::withCode("A")[part::NAME], "Inna");
    EXPECT_EQ(part::withCode("A")[part::PRICE], 99.1234_d);
}

TEST_F(Editor, DoesNotOpenOnADeletedRow) {
    const Row gone = part::withCode("A");
    remove(gone);
    act([&] { open<PartEditor>(gone); });
    expectError("usunięty");
    EXPECT_FALSE(isOpen("Część"));
}

}  // namespace
}  // namespace sp::test
