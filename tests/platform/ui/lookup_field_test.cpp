/*
 * Drives a form with two lookup fields over the same parts table, one keyed by text code and the
 * other by number. The tests type whole, partial and unknown keys, then check the value, the
 * record behind it and the number of change calls. When a field opens its list, that window is
 * driven by its own title and the chosen row flows back into the field.
 */
#include "platform/ui/lookup_field.h"

#include "sample_list.h"

namespace sp::test {
namespace {

class LookupForm : public OknoModalne {
public:
    LookupForm() : OknoModalne("Formularz", {320, 150}) {
        FormColumn rows = form().column({10, 115}, 80);
        rows.add("Część", code, 200);
        rows.add("Numer", number, 200);
        // Only the code field is counted; typing in the number field leaves changes alone.
        code.bZmiana = [this] { ++changes; };
        addOkCancel([this] { destroy(); });
    }

    static Query parts() { return from(part::table); }

    PolePrzegladarki code{
        {"Części", parts, part::CODE, part::columns(), [](Row row) { return open<PartEditor>(row); }}};
    NumberLookupField number{{"Numery", parts, part::NUMBER, part::columns()}};
    int changes = 0;
};

class Lookup : public PartsTest {
protected:
    Screen openForm() {
        addFewParts();
        // The only code starting with DE, so "de" can be completed to it. "b" also fits BB, yet
        // the exact B must win.
        append(part::make("DESKA", "Deska", 40));
        act([&] { form = open<LookupForm>(); });
        return window("Formularz");
    }

    std::shared_ptr<LookupForm> form;
};

TEST_F(Lookup, TakesAKeyInAnyCaseCompletesOneAndMayBeCleared) {
    Screen screen = openForm();
    for (const auto& [typed, key] : {std::pair{"b", "B"}, {"bb", "BB"}, {"de", "DESKA"}, {"", ""}}) {
        screen.type("Część", typed);
        EXPECT_EQ(form->code.pobierzDana(), key);
        EXPECT_EQ(form->code.rekord()[part::CODE], key);
    }
    // This key is not in the table; a value set by the program is kept even so.
    act([&] { form->code.ustawDana("DAWNA"); });
    screen.type("Numer", "20");

    EXPECT_EQ(screen.value("Część"), "DAWNA");
    // One change for each of the four typed entries, the clearing included; ustawDana adds none.
    EXPECT_EQ(form->changes, 4);
    EXPECT_EQ(form->number.rekord()[part::NAME], "Łata");
}

TEST_F(Lookup, AnUnknownKeyHoldsBackTheButtonAndOpensTheListNearIt) {
    Screen screen = openForm();
    screen.type("Część", "A").startTyping("Część", "BZ").press("OK");
    // BZ would sort between BB and C, so the list stands on C, the next code. OK has not closed
    // the form.
    EXPECT_EQ(window("Części").screenshot("lookup-list").grid().current("Kod"), "C");
    window("Części").press("Anuluj");
    EXPECT_EQ(screen.value("Część"), "A");

    screen.type("Numer", "25");
    window("Numery").grid().activate();
    // There is no number 25; the list stood on the next one, 30, and activating it took that row.
    EXPECT_EQ(form->number.pobierzDana(), 30);
    EXPECT_TRUE(screen.screenshot("lookup-form").isOpen());
}

TEST_F(Lookup, ARowAddedInTheListIsTheOneOffered) {
    Screen screen = openForm();
    screen.press("Część/…");
    window("Części").press("Nowy");
    window("Część").type("Kod", "KLIN").press("OK");
    window("Części").press("Wybierz");

    EXPECT_EQ(screen.value("Część"), "KLIN");
    EXPECT_EQ(form->changes, 1);
}

}  // namespace
}  // namespace sp::test
