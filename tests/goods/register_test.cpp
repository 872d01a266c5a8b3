#include <fstream>

#include "data/price_tables.h"
#include "data/production_tables.h"
#include "goods/goods_field.h"
#include "goods/goods_filter.h"
#include "goods/special_goods.h"
#include "platform/ui/window.h"
#include "suite/registers/attachments.h"
#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view deleteQuestion = "Czy jesteś pewien, że chcesz usunąć wybrany towar";
constexpr std::string_view advanceQuestion = "Nie został określony indeks oraz spichrz usługi dla zaliczek.";

class GoodsRegister : public FirmTest {
protected:
    GoodsRegister() {
        firm.goods("DESKA").name("Deska 100% d'ąb").stock(5).reserved(8).price(17.3_d).cost(12).set(towar::LIMIT, 14);
        firm.goods("XDESKA").stock(1).set(towar::MINIM, 2).barcode("2912345000004");
        firm.service("CIECIE").price(50).vat(vat_code::reduced);
        firm.warehouse("0'2").name("Plac");
        firm.goods({"0'2", "PIASEK"});
    }

    /// `found` is set once the questions that this raises have been answered.
    void askForAdvanceItem() {
        act([this] { found = PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka); });
    }
    std::optional<GoodsKey> found;
};

TEST_F(GoodsRegister, ListsTheDefaultWarehouseUnderThePanelOfTheCurrentItem) {
    auto list = openWindow("PlanTowarow");
    auto grid = list.grid();
    EXPECT_EQ(list.title(), "Kartoteka towarów [Spichrz 01 Główny]");
    EXPECT_EQ(grid.column("Indeks"), (Texts{"CIECIE", "DESKA", "XDESKA"}));
    EXPECT_EQ(grid.column("Dostępny stan"), (Texts{"Nie dotyczy", "0,000", "1,000"}));
    EXPECT_EQ(grid.column("Cena sprzedaży 1 brutto"), (Texts{"54,00", "21,28", "0,00"}));
    EXPECT_EQ(grid.column("Normalny okres zbywania towaru"), (Texts{"Brak", "14 dni", "Brak"}));
    grid.select(1);
    EXPECT_EQ(list.value("Ostatnia cena zakupu"), "12,00");
    list.screenshot("register").key(Key::F5);
    EXPECT_THAT(readPreview("goods"), HasSubstr("21,28"));

    list.key(Key::F2);
    top().type("Indeks", "BELKA").type("Nazwa", "Belka").press("OK");
    EXPECT_EQ(list.value("Nazwa"), "Belka");

    list.key(Key::F9);
    top().grid().select(0);
    top().press("OK");
    EXPECT_EQ(list.title(), "Kartoteka towarów [Spichrz 0'2 Plac]");
    EXPECT_EQ(grid.column("Indeks"), Texts{"PIASEK"});
}

TEST_F(GoodsRegister, AScannedCodeOpensItsItem) {
    auto list = openWindow("PlanTowarow").scan("5901234123457");
    expectError("Nie odnaleziono pozycji o kodzie 5901234123457");
    list.scan("2912345012502");
    EXPECT_EQ(window("Edycja danych towaru").value("Indeks"), "XDESKA");
}

TEST_F(GoodsRegister, WithdrawnRightsHidePricesAndHistories) {
    using Rights = KontrolaUzytkownikow;
    for (const auto right : {Rights::salePrice, Rights::salesHistory, Rights::turnoverHistory}) {
        Rights::ustawDostep(right, false);
    }
    auto list = openWindow("PlanTowarow");

    EXPECT_THAT(list.grid().headings(), Not(Contains(HasSubstr("sprzedaży"))));
    for (const char* caption : {"Cena sprzedaży netto", "Sprzedaż", "Obroty"}) EXPECT_FALSE(list.has(caption));
    list.key(Key::F6);
    EXPECT_FALSE(top().enabled("Cena sprzedaży"));
}

TEST_F(GoodsRegister, TheFilterPicksTheSameStoredAndInMemory) {
    struct Case {
        std::string criterion;
        std::string typed;
        std::string chosen;
        Texts indexes;
        bool fromStart = false;
    };
    const Case cases[] = {
        {"Indeks", " DES", "", {"DESKA", "XDESKA"}},
        {"Indeks", "DES", "", {"DESKA"}, true},
        {"Nazwa", "% d'", "", {"DESKA"}},
        {"Typ", "", "Usługa", {"CIECIE"}},
        {"Cena sprzedaży", "17,30", "", {"CIECIE"}},
        {"Stawka VAT", "", "8%", {"CIECIE"}},
        {"Stan", "1", "", {"DESKA"}},
        {"Stan spichrzowy", "", "Poniżej minimalnego", {"XDESKA"}},
        {"Stan spichrzowy", "", "Powyżej minimalnego", {"DESKA", "CIECIE"}},
    };
    for (const Case& one : cases) {
        changeOptions([&](Options& options) { options.szukajPoZnakachPoczatkowych = one.fromStart; });
        GoodsFilter filter(GoodsFilter::Scope::GoodsAndServices);
        act([&] { filter.ustawFiltr({}); });
        auto dialog = top().tick(one.criterion);
        (one.typed.empty() ? dialog.choose(one.criterion, one.chosen) : dialog.type(one.criterion, one.typed))
            .press("OK");

        for (const Query& rows :
             {from(towar::table).where(filter.condition()), from(towar::table).keep(filter.test())}) {
            Texts indexes;
            for (const Row& goods : rows.rows()) indexes.push_back(goods[towar::INDEX]);
            EXPECT_EQ(indexes, one.indexes) << one.criterion;
        }
    }

    auto list = openWindow("PlanTowarow").key(Key::F6);
    top().tick("Indeks").type("Indeks", "XD").press("OK");
    EXPECT_EQ(list.grid().column("Indeks"), Texts{"XDESKA"});
    EXPECT_EQ(list.value("Indeks"), "XDESKA");
}

TEST_F(GoodsRegister, AClonePricedByMarkupIsANewItemAndTheSourceStays) {
    const struct {
        bool gross;
        const char* index;
        const char* caption;
        const char* shown;
        Decimal price;
    } cases[] = {{false, "DESKA2", "Cena sprzedaży 1 netto", "15,00", 15},
                 {true, "DESKA3", "Cena sprzedaży 1 brutto", "18,45", 18.45_d}};
    for (const auto& [gross, index, caption, shown, price] : cases) {
        changeSettings([&](Settings& own) { own.SystemMarz = true, own.CenyBrutto = gross; });
        auto list = openWindow("PlanTowarow");
        list.grid().select("Indeks", "DESKA");
        list.press("Klonuj");
        auto clone = window("Klonowanie towaru");
        EXPECT_EQ(clone.value("Nazwa"), "Deska 100% d'ąb");
        EXPECT_EQ(clone.value("Stan spichrzowy"), "0,000");
        clone.type("Indeks", index).type("Narzut", "25");
        EXPECT_EQ(clone.value(caption), shown);
        clone.press("OK");
        answerYes("Pozycja o nazwie Deska 100% d'ąb już istnieje.");

        EXPECT_EQ(list.grid().current("Indeks"), index);
        EXPECT_EQ(firm.goodsRow(index)[towar::CENA], price);
        EXPECT_EQ(firm.goodsRow(index)[towar::MARZA], 25);
        EXPECT_EQ(firm.goodsRow("DESKA")[towar::CENA], 17.3_d);
        EXPECT_EQ(firm.stockOf("DESKA"), 5);
        list.close();
    }
}

TEST_F(GoodsRegister, DeletingAUsedItemWarnsAndLeavesItsLines) {
    firm.goods("DESKA").priceFor("ALFA", 9).madeOf("XDESKA", 1);
    firm.goods("XDESKA").madeOf("DESKA", 2);
    const DocumentKey sale = firm.document("WZ").line("DESKA", 1, 20);
    const auto certificate = firm.storage().folder() / "atest.txt";
    std::ofstream(certificate) << "atest";
    attachFile("Towar", "01_DESKA", certificate);
    auto list = openWindow("PlanTowarow");
    list.grid().select("Indeks", "DESKA");

    for (const char* button : {"Nie", "Tak"}) {
        EXPECT_TRUE(findGoods(Item("DESKA")));
        list.key(Key::F8);
        answerYes(deleteQuestion);
        expectError("Dane towaru DESKA z spichrzu 01 zawarte są w dokumentach spichrzowych.");
        answer("chcesz kontynuować i usunąć zapis?", button);
    }

    EXPECT_EQ(list.grid().column("Indeks"), (Texts{"CIECIE", "XDESKA"}));
    EXPECT_EQ(firm.lines(sale).size(), 1U);
    EXPECT_FALSE(from(normyp::table).exists());
    EXPECT_EQ(from(produkt::table).count(), 1);
    EXPECT_FALSE(from(cennik::table).exists());
    EXPECT_FALSE(attachmentsOf("Towar", "01_DESKA").exists());
}

TEST_F(GoodsRegister, TheAdvanceServiceIsCreatedOnceAndKeptWhileBound) {
    firm.goods("ZALICZKA");
    EXPECT_FALSE(PlanTowarowSpecjalnych::pobierz("Zaliczka", false));
    askForAdvanceItem();
    answerYes(advanceQuestion);
    expectNotice(R"(o indeksie "ZALICZKA2" w spichrzu "01".)");
    askForAdvanceItem();
    EXPECT_EQ(found, GoodsKey("01", "ZALICZKA2"));

    auto list = openWindow("PlanTowarow");
    list.grid().select("Indeks", "ZALICZKA2").key(Key::F8);
    answerYes(deleteQuestion);
    expectError("używana jako towar specjalny");

    auto special = openWindow("PlanTowarowSpecjalnych").key(Key::F8);
    answerYes("powiązanie funkcji Zaliczka o indeksie ZALICZKA2 z spichrzu 01?");
    EXPECT_EQ(special.grid().column("Indeks"), Texts{""});
    list.key(Key::F8);
    answerYes(deleteQuestion);
    EXPECT_FALSE(findGoods(Item("ZALICZKA2")));

    special.key(Key::F4);
    window("Wybierz").grid().select("Indeks", "CIECIE").activate();
    EXPECT_EQ(PlanTowarowSpecjalnych::pobierz("Zaliczka", false), GoodsKey("01", "CIECIE"));
}

TEST_F(GoodsRegister, NoAdvanceServiceIsCreatedWithoutADefaultWarehouse) {
    changeSettings([](Settings& s) { s.cDomyslnySpichrz = ""; });
    askForAdvanceItem();
    answerYes(advanceQuestion);
    expectError("nie wybrano domyślnego spichrzu");

    EXPECT_FALSE(found);
    EXPECT_EQ(from(towar::table).count(), 4);
}

}  // namespace
}  // namespace sp::test

namespace sp::test {
namespace {

/// A form with the goods look-up field alone.
class GoodsForm : public OknoModalne {
public:
    GoodsForm() : OknoModalne("Towar", {320, 70}) { form().place("Towar", 10, field, {80, 35, 220}); }

    PoleTowaru field;
};

TEST_F(GoodsRegister, TheLookUpFieldListsTheWarehouseThatWasDefaultWhenItWasMade) {
    changeSettings([](Settings& own) { own.cDomyslnySpichrz = "0'2"; });
    PoleTowaru* field = nullptr;
    act([&] { field = &open<GoodsForm>()->field; });
    changeSettings([](Settings& own) { own.cDomyslnySpichrz = "01"; });

    top().type("Towar", "PIASEK");
    EXPECT_EQ(field->pobierzDana(), "PIASEK");
    top().type("Towar", "DESKA");
    EXPECT_EQ(window("Towary").grid().column("Indeks"), Texts{"PIASEK"});
}

}  // namespace
}  // namespace sp::test
