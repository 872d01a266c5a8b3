/*
 * Fills the posting scheme editor mostly from the keyboard and checks what is stored. The fixture
 * enables posting by schemes, without which the list does not open, and adds three accounts for
 * 2025. Cursor position carries over from one key to the next, so the key sequences only work in
 * the given order.
 */
#include "core/posting_scheme.h"
#include "data/posting_tables.h"
#include "support/firm.h"

namespace sp::test {
namespace {

class Schemes : public FirmTest {
protected:
    Schemes() {
        changeFirm([](CompanySettings& own) { own.KsiegujPrzyUzyciuSchematowKsiegowych = true; });
        for (const int number : {201, 221, 731}) {
            Row account(konta::table);
            account[konta::ROK] = 2025;
            account[konta::KONTO] = number;
            account[konta::NAZWA] = "Konto " + std::to_string(number);
            append(account);
        }
    }

    static std::vector<int> accounts(const char* symbol) {
        // Looks the scheme up by its code, so the tests see what was saved and not what the grid
        // shows.
        const auto rule = SchematKsiegowania("TOWARY").kontoKsiegowe(symbol);
        return {rule.postingAccount, rule.vatAccount, rule.settlementAccount};
    }
};

TEST_F(Schemes, TheGridIsFilledFromTheKeyboard) {
    auto list = openWindow("PlanSchematowKsiegowan").key(Key::F2);
    auto editor = window("Nowy schemat księgowań");
    auto grid = editor.grid();
    EXPECT_EQ(grid.column("Symbol"), (Texts{"WZ", "KWZ", "PZ", "KPZ", "FA", "KFA", "FW", "KFW"}));

    // In the first cell Left and Up have no effect; Right then reaches the posting account of WZ.
    grid.key(Key::Left).key(Key::Up).key(Key::Right);
    // Enter after the last account moves on to the start of the next row, KWZ.
    grid.type("731").key(Key::Enter).type("221").key(Key::Right).type("201").key(Key::Enter);
    EXPECT_EQ(grid.current("Symbol"), "KWZ");
    // Left goes back across the row boundary to the last account of WZ, and Down from there
    // reaches that of KWZ. Two PageDowns lead to KFW, where Enter in the very last cell stays put,
    // so 731 lands there.
    grid.key(Key::Left).key(Key::Down).type("221").key(Key::PageDown).key(Key::PageDown).key(Key::Enter).type("731");
    // F10 acts like OK. The refusal leaves the editor open with the accounts already typed.
    editor.key(Key::F10);
    expectError("Pole kodu nie zostało wypełnione");
    editor.type("Kod", "TOWARY").screenshot("scheme_editor").press("OK");

    EXPECT_EQ(list.grid().column("Kod"), Texts{"TOWARY"});
    EXPECT_EQ(accounts("WZ"), (std::vector{731, 221, 201}));
    EXPECT_EQ(accounts("KWZ"), (std::vector{0, 0, 221}));
    EXPECT_EQ(accounts("KFW"), (std::vector{0, 0, 731}));
}

TEST_F(Schemes, OnlyAChangedAccountIsAChangeAndOneCanBePickedFromTheList) {
    Row scheme(schematks::table);
    scheme[schematks::KOD] = "TOWARY";
    scheme[schematks::DANE_XML] = SchematKsiegowania::fromArray({{"WZ", 731, 221, 201}}).toXml();
    append(scheme);
    auto list = openWindow("PlanSchematowKsiegowan").key(Key::F4);
    // Moving through the cells must not count as an edit, so cancelling closes the editor without
    // a question.
    top().grid().key(Key::Right).key(Key::Right).key(Key::Down);
    top().press("Anuluj");
    EXPECT_FALSE(isOpen("Edycja schematu"));

    list.key(Key::F4);
    auto editor = window("Edycja schematu księgowań");
    editor.grid().key(Key::Right).type("201").key(Key::Right);
    editor.press("Konto księgowe VAT/…");
    // Rows count from 0, so this picks 731, the third account. It goes into the VAT column, where
    // the cursor stands.
    top().grid().select(2).activate();
    editor.press("Anuluj");
    answerYes("Dane zostały zmienione.");
    // Answering yes saves despite "Anuluj". The settlement account 201 was not touched and stays.
    EXPECT_EQ(accounts("WZ"), (std::vector{201, 731, 201}));

    list.key(Key::F8);
    answerYes("Czy jesteś pewien, że chcesz usunąć schemat księgowania TOWARY?");
    EXPECT_EQ(list.grid().rowCount(), 0);
}

}  // namespace
}  // namespace sp::test
