/*
 * Creates, edits and deletes warehouses through their list and checks how the default warehouse in
 * the settings follows. Warehouse 01 exists from the start and is the default, which the tests
 * rely on. Stored rows are read back with findWarehouse(), and goods are added where they should
 * block a deletion or be repriced.
 */
#include "core/default_warehouse.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using Warehouses = FirmTest;

TEST_F(Warehouses, ANewOneNeedsACodeOfItsOwn) {
    auto list = openWindow("PlanSpichrzu");
    list.key(Key::F2);
    auto editor = window("Nowy spichrz");

    editor.press("OK");
    expectError("Pole numeru spichrzu nie zostało jeszcze wypełnione");
    editor.type("Numer", "01").press("OK");
    expectError("Istnieje już zapis o takim kluczu.");
    // The code consists of both kinds of quote and a slash, characters that would break a query or
    // key built without escaping. The markup is typed with a decimal comma.
    editor.type("Numer", "'/\"").type("Opis", "Plac").choose("Typ spichrzu", "Towary").type("Narzut", "12,5");
    editor.type("Jednostka miary", "kg").press("OK");

    EXPECT_EQ(list.grid().current("Opis"), "Plac");
    const Row stored = findWarehouse("'/\"").value();
    EXPECT_EQ(stored[spichrz::TYP], warehouse_kind::goods);
    EXPECT_EQ(stored[spichrz::MARZA], 12.5_d);
    EXPECT_EQ(stored[spichrz::JM], "kg");
    // Adding a further warehouse does not change the default.
    EXPECT_EQ(settings().cDomyslnySpichrz, "01");
}

TEST_F(Warehouses, TheDefaultFollowsRenamingSwitchingAndDeleting) {
    firm.warehouse("U").name("Usługi").kind(warehouse_kind::services);
    auto list = openWindow("PlanSpichrzu");
    list.press("Edytuj");
    // The code of an existing warehouse is locked; only its other data can be edited.
    EXPECT_FALSE(top().enabled("Numer"));
    top().type("Opis", "Hala").press("OK");
    // The settings hold a copy of the name, which has to be renewed when the default warehouse is
    // renamed.
    EXPECT_EQ(settings().cDomyslnySpichrzNazwa, "Hala");

    act([] { ZmienSpichrz(); });
    window("Zmiana domyślnego spichrzu").grid().select("Spichrz", "U").activate();
    EXPECT_EQ(settings().cDomyslnySpichrz, "U");

    list.grid().select("Spichrz", "U");
    list.key(Key::F8);
    answerYes("Czy jesteś pewien, że chcesz usunąć spichrz U?");
    // The default warehouse itself was deleted, so the remaining one takes over.
    EXPECT_EQ(settings().cDomyslnySpichrz, "01");
    EXPECT_EQ(settings().nDomyslnySpichrzTyp, warehouse_kind::services);
}

TEST_F(Warehouses, OneWithGoodsStays) {
    constexpr char refusal[] = "Nie można usunąć spichrzu 01  gdyż powiązany jest on z kartoteką towarów.";
    auto list = openWindow("PlanSpichrzu").press("Usuń");
    // The item is added while the question is open, so the check has to be repeated after the
    // answer. The second attempt below is refused before any question.
    firm.goods("DESKA");
    answerYes("Czy jesteś pewien, że chcesz usunąć spichrz 01?");
    expectError(refusal);

    list.press("Usuń");
    expectError(refusal);
    EXPECT_TRUE(findWarehouse("01"));
}

TEST_F(Warehouses, WithTheLastOneGoneTheNextSavedBecomesTheDefault) {
    auto list = openWindow("PlanSpichrzu").press("Usuń");
    answerYes("usunąć spichrz 01?");
    // Joined and compared with an empty text, so both code and name have to be cleared.
    EXPECT_EQ(settings().cDomyslnySpichrz + settings().cDomyslnySpichrzNazwa, "");

    list.press("Nowy");
    top().type("Numer", "A").type("Opis", " Plac").press("OK");
    // The leading blank of the name is trimmed on its way into the settings.
    EXPECT_EQ((Texts{settings().cDomyslnySpichrz, settings().cDomyslnySpichrzNazwa}), (Texts{"A", "Plac"}));
}

TEST_F(Warehouses, ASchemeIsMadeFromItsFieldAndOutlivesTheOption) {
    const auto postBySchemes = [](bool on) {
        changeFirm([on](CompanySettings& own) { own.KsiegujPrzyUzyciuSchematowKsiegowych = on; });
    };
    postBySchemes(true);
    auto list = openWindow("PlanSpichrzu").press("Edytuj");
    auto editor = top().press("Schemat księgowania/…");
    // The scheme list opened from the field allows a new entry to be made and chosen without
    // leaving the warehouse editor.
    top().press("Nowy");
    window("Nowy schemat księgowania").type("Kod", "TOWARY HANDLOWE").press("OK");
    top().press("Wybierz");
    editor.screenshot("warehouse-with-scheme").press("OK");
    EXPECT_EQ(list.screenshot("warehouses-with-scheme").grid().current("Schemat księgowania"), "TOWARY HANDLOWE");

    postBySchemes(false);
    list.press("Edytuj");
    // With the option off, saving an unrelated change must not empty the scheme, or switching the
    // option on again would find it lost.
    top().type("Opis", "Hala").press("OK");
    EXPECT_EQ(findWarehouse("01").value()[spichrz::SCHEMATKS], "TOWARY HANDLOWE");
}

TEST_F(Warehouses, RepricingByMarkupSparesWhatWasNeverBought) {
    changeSettings([](Settings& changed) { changed.SystemMarz = changed.CenyBrutto = true; });
    firm.warehouse("02");
    firm.goods("DESKA").cost(10).price(1);
    firm.service("CIĘCIE").price(40);
    firm.goods({"02", "DESKA"}).cost(10).price(1);

    openWindow("PlanSpichrzu").press("Edytuj");
    top().type("Narzut", "25").press("OK");
    answerYes(
        "Czy chcesz ustalić ceny sprzedaży dla wszystkich towarów z spichrzu 01 Główny według wybranego narzutu?");

    // Cost 10 plus 25% is 12.5, and as prices are gross, 23% VAT is added: 15.375.
    EXPECT_EQ(firm.goodsRow("DESKA")[towar::CENA], 15.375_d);
    // The service has no cost to calculate from, so its price stays while the new markup is still
    // recorded.
    EXPECT_EQ(firm.goodsRow("CIĘCIE")[towar::CENA], 40);
    EXPECT_EQ(firm.goodsRow("CIĘCIE")[towar::MARZA], 25);
    // Same item code, but another warehouse, so its price is left alone.
    EXPECT_EQ(firm.goodsRow({"02", "DESKA"})[towar::CENA], 1);
}

}  // namespace
}  // namespace sp::test
