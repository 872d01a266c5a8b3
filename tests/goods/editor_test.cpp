#include <fstream>

#include "data/price_tables.h"
#include "data/production_tables.h"
#include "data/sections.h"
#include "data/template_tables.h"
#include "goods/goods_editor.h"
#include "goods/goods_photo.h"
#include "support/firm.h"

namespace sp::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view stockSwitch = "Naciśnij jeśli chcesz zmienić stan spichrzowy";
constexpr std::string_view keyQuestion = "Czy na pewno chcesz zmienić indeks i/lub numer spichrzu?";

class GoodsEditor : public FirmTest {
protected:
    static Screen edit(const Item& item) {
        act([&] { EdycjaTowarow::edytuj(item); });
        return window("Edycja danych towaru");
    }
    static Screen create() {
        act([] { EdycjaTowarow::nowyTowar(); });
        return window("Nowy towar");
    }
    std::string file(const std::string& name, std::string_view content) {
        const fs::path path = firm.storage().folder() / name;
        std::ofstream(path) << content;
        return path;
    }
    std::string picture() { return file("obraz.bmp", "P3 2 1 255 200 0 0 0 0 200\n"); }
};

TEST_F(GoodsEditor, ANewItemIsCheckedAndStored) {
    firm.goods("STARA").name("Deska").barcode("590123");
    auto editor = create();
    editor.press("OK");
    expectError("Pole indeksu towaru nie zostało wypełnione");
    editor.type("Indeks", "STARA").press("OK");
    expectError("Pole nazwy towaru nie zostało wypełnione");
    editor.type("Nazwa", "Deska").press("OK");
    answerYes("Pozycja o nazwie Deska już istnieje.");
    expectError("Istnieje już zapis o takim kluczu");

    editor.type("Indeks", "D'1/\"2").type("Nazwa", "Deska 2").type("EAN-13", "590123").press("OK");
    answerYes("krótszy niż 13 znaków");
    answerNo("Pozycja o kodzie EAN-13 590123 już istnieje (01 STARA).");
    editor.scan("2912345012502").type("Jednostka miary", "m2").choose("Stawka VAT", "8%").type("Waga", "1,25");
    editor.press(stockSwitch).type("Stan spichrzowy", "7").screenshot("editor-1");
    editor.type("Cena sprzedaży 2 netto", "19,99").screenshot("editor-2").press("OK");

    const Row stored = firm.goodsRow("D'1/\"2");
    EXPECT_EQ(stored[towar::EAN13], "2912345000004");
    EXPECT_EQ(stored[towar::JM], "m2");
    EXPECT_EQ(stored[towar::STAWKAVAT], vat_code::reduced);
    EXPECT_EQ(stored[towar::WAGA], 1.25_d);
    EXPECT_EQ(stored[towar::STAN], 7);
    EXPECT_EQ(stored[towar::CENA2], 19.99_d);
    EXPECT_TRUE(stored[towar::TOWAR]);
}

TEST_F(GoodsEditor, TheMarkupSetsThePriceOfGoodsButNotOfServices) {
    changeSettings([](Settings& s) { s.SystemMarz = s.CenyBrutto = true; });
    firm.warehouse("01").set(spichrz::MARZA, 10);
    firm.goods("DESKA").cost(100);
    auto editor = edit("DESKA");
    const std::string price = "Cena sprzedaży 1 brutto";

    editor.type("Narzut", "25");
    EXPECT_EQ(editor.value(price), "153,75");
    EXPECT_FALSE(editor.enabled(price));
    editor.choose("Typ", "Usługa");
    EXPECT_TRUE(editor.enabled(price));
    EXPECT_FALSE(editor.enabled("Narzut"));
    editor.choose("Typ", "Towar").choose("Stawka VAT", "8%").press("OK");

    EXPECT_EQ(firm.goodsRow("DESKA")[towar::CENA], 118.8_d);
    EXPECT_EQ(firm.goodsRow("DESKA")[towar::MARZA], 10);
}

TEST_F(GoodsEditor, FiguresWithMoreDecimalsThanShownStayUntilRetyped) {
    firm.goods("DESKA").price(15.375_d).set(towar::MINIM, 1.2345_d).set(towar::CENA2, 7.0049_d);
    edit("DESKA").press("Anuluj");
    EXPECT_FALSE(isOpen("Edycja danych towaru"));

    edit("DESKA").type("Nazwa", "Deska sosnowa").type("Cena sprzedaży 2 netto", "7,01").press("OK");
    const Row stored = firm.goodsRow("DESKA");
    EXPECT_EQ(stored[towar::CENA], 15.375_d);
    EXPECT_EQ(stored[towar::MINIM], 1.2345_d);
    EXPECT_EQ(stored[towar::CENA2], 7.01_d);
}

TEST_F(GoodsEditor, TheTypeIsFixedByTurnoverOrByTheWarehouse) {
    firm.warehouse("US").kind(warehouse_kind::services).set(spichrz::JM, "godz.");
    auto fresh = create().type("Spichrz", "US");
    EXPECT_EQ(fresh.value("Typ"), "Usługa");
    EXPECT_EQ(fresh.value("Jednostka miary"), "godz.");
    EXPECT_FALSE(fresh.enabled("Typ"));

    firm.document("WZ").line("DESKA", 1, 10);
    auto used = edit("DESKA").type("Spichrz", "US");
    EXPECT_EQ(used.value("Typ"), "Towar");
    EXPECT_FALSE(used.enabled("Typ"));
}

TEST_F(GoodsEditor, StockIsWrittenOnlyThroughItsOpenFieldAndUnderItsSection) {
    firm.goods("DESKA").stock(10).price(5);
    auto editor = edit("DESKA").press(stockSwitch).type("Stan spichrzowy", "3").press(stockSwitch);
    EXPECT_EQ(editor.value("Stan spichrzowy"), "10,000");
    firm.goods("DESKA").stock(12).price(6);
    editor.type("Nazwa", "Dębowa").press("OK");
    EXPECT_EQ(firm.stockOf("DESKA"), 12);
    EXPECT_EQ(firm.goodsRow("DESKA")[towar::CENA], 6);

    auto other = OtherWorkstation::holding(firm.storage(), stockSection(Item("DESKA")));
    editor = edit("DESKA").press(stockSwitch).type("Stan spichrzowy", "3").type("Nazwa", "Bukowa").press("OK");
    expectError("Zmiana stanu towaru");
    EXPECT_EQ(firm.goodsRow("DESKA")[towar::NAZWA], "Dębowa");
    other.kill();
    editor.press("OK");
    EXPECT_EQ(firm.stockOf("DESKA"), 3);
}

TEST_F(GoodsEditor, TheWeightedPriceIsWorkedOutFromTheReceiptsInStock) {
    firm.document("PZ").line("DESKA", 10, 4);
    firm.document("PZ").line("DESKA", 6, 5);
    firm.goods("DESKA").stock(10);

    edit("DESKA")
        .press(
            "Naciśnij jeśli chcesz zmienić cenę ważoną. Cena ważona jest to cena używana do rozchodowania towarów i "
            "używana przy obliczaniu zysku/marży. W przypadku produkcji jest to suma cen składników.")
        .press(
            "Naciśnij jeśli chcesz przeliczyć cenę ważoną. Cena ważona zostanie obliczona na podstawie obecnych stanów "
            "spichrzowych według cen zakupów.")
        .press("OK");

    EXPECT_EQ(firm.costOf("DESKA"), 4.6_d);
}

TEST_F(GoodsEditor, ANewKeyReachesEveryTableOfEveryYear) {
    firm.warehouse("02");
    firm.goods("KLEJ");
    firm.goods("DESKA").priceFor("ALFA", 9).madeOf("DESKA", 1).madeOf("KLEJ", 2);
    const DocumentKey documents[] = {firm.document("PZ").on({2023, 5, 1}).line("DESKA", 5, 4),
                                     firm.document("ZO").line("DESKA", 1, 4), firm.document("OF").line("DESKA", 1, 4)};
    attachFile("Towar", "01_DESKA", file("atest.txt", "atest"));
    for (const Table* table : {&szablont::table, &towars::table}) {
        Row row(*table);
        Item("DESKA").writeTo(row);
        append(row);
    }

    edit("DESKA").type("Indeks", "BELKA").type("Nazwa", "Belka").press("OK");
    answerNo(keyQuestion);
    EXPECT_EQ(firm.goodsRow("DESKA")[towar::NAZWA], "Belka");

    edit("DESKA").type("Spichrz", "02").type("Indeks", "BELKA").press("OK");
    answerYes(keyQuestion);

    const GoodsKey key("02", "BELKA");
    EXPECT_EQ(firm.stockOf(key), 5);
    for (const DocumentKey& document : documents) EXPECT_EQ(GoodsKey::of(firm.lines(document)[0]), key);
    EXPECT_EQ(from(normyp::table).where(key.matchesAsProduct()).count(), 2);
    EXPECT_EQ(from(normyp::table).where(key.matchesAsSubstrate()).count(), 1);
    EXPECT_TRUE(from(produkt::table).where(key.matchesAsProduct()).exists());
    for (const Table* table : {&cennik::table, &szablont::table, &towars::table}) {
        EXPECT_TRUE(from(*table).where(key.matches()).exists()) << table->name();
    }
    EXPECT_TRUE(attachmentsOf("Towar", "02_BELKA").exists());
}

TEST_F(GoodsEditor, HistoriesAreThoseOfTheStoredKey) {
    firm.document("WZ").line("DESKA", 1, 10).invoiced();
    auto editor = edit("DESKA").type("Indeks", "BELKA");

    for (const Key key : {Key::F6, Key::F7}) {
        editor.key(key);
        if (key == Key::F6) answerNo("usługi dla zaliczek");
        EXPECT_GT(top().grid().rowCount(), 0);
        top().close();
    }
}

TEST_F(GoodsEditor, ACloneGetsTheNextIndexAndNeitherStockNorAttachments) {
    changeFirm([](CompanySettings& company) { company.automatycznyIndeks = true; });
    firm.goods("1");
    firm.goods("7").name("Deska").price(20).stock(5).reserved(2);
    attachFile("Towar", "01_7", file("atest.txt", "atest"));
    act([] { EdycjaTowarow::klonuj(Item("7")); });
    auto editor = window("Klonowanie towaru");
    EXPECT_EQ(editor.value("Indeks"), "8");

    editor.press("Załączniki");
    EXPECT_EQ(top().grid().rowCount(), 0);
    top().close();
    editor.menu("Indeks", "Pierwszy wolny").press("OK");
    answerYes("Pozycja o nazwie Deska już istnieje.");

    EXPECT_EQ(firm.goodsRow("2")[towar::CENA], 20);
    EXPECT_EQ(firm.stockOf("2"), 0);
    EXPECT_EQ(firm.reservedOf("2"), 0);
    EXPECT_EQ(firm.stockOf("7"), 5);
}

TEST_F(GoodsEditor, APhotoStaysInsideItsFolderAndGoesWhenRemoved) {
    const Item item("../", "A/1\\2");
    firm.warehouse("../");
    firm.goods(item);
    const fs::path photo = fs::path(KatalogKorzenia()) / "Towar" / (".._A_1_2" + std::string(25, ' ') + ".jpg");

    auto editor = edit(item).press("Wybierz");
    chooseFile(file("list.jpg", "to nie obraz"));
    expectError("Nie można odczytać obrazu");
    editor.press("Wybierz");
    chooseFile(picture());
    editor.screenshot("editor-3").press("OK");
    ASSERT_TRUE(fs::exists(photo));

    const fs::path shortName = photo.parent_path() / (".._A_1_2" + std::string(15, ' ') + ".jpg");
    fs::rename(photo, shortName);
    edit(item).press("OK");
    EXPECT_TRUE(fs::exists(photo));

    edit(item).press("Usuń").press("Anuluj");
    answerYes("Czy zapisać zmiany?");
    EXPECT_TRUE(fs::is_empty(photo.parent_path()));
}

TEST_F(GoodsEditor, AStoredPhotoThatCannotBeShownGoesOnlyWhenRemoved) {
    firm.goods("DESKA").name("Deska");
    const fs::path photo = photoPath(Item("DESKA"));
    fs::create_directories(photo.parent_path());
    std::ofstream(photo) << "uszkodzony";

    edit("DESKA").type("Nazwa", "Deska sosnowa").press("OK");
    EXPECT_EQ(firm.goodsRow("DESKA")[towar::NAZWA], "Deska sosnowa");
    std::ifstream kept(photo);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "uszkodzony");

    edit("DESKA").press("Usuń").press("OK");
    EXPECT_FALSE(fs::exists(photo));
}

TEST_F(GoodsEditor, APhotoThatCannotBeWrittenSavesNothing) {
    fs::create_directories(fs::path(photoPath(Item("DESKA"))) / "w drodze");
    auto editor = create().type("Indeks", "DESKA").type("Nazwa", "Deska").press("Wybierz");
    chooseFile(picture());
    editor.press("OK");

    expectError("Nie można");
    EXPECT_TRUE(editor.isOpen());
    EXPECT_FALSE(findGoods(Item("DESKA")));
}

TEST_F(GoodsEditor, WhatTheFormLeavesOutIsNotWritten) {
    KontrolaUzytkownikow::ustawDostep(KontrolaUzytkownikow::salePrice, false);
    changeFirm([](CompanySettings& company) { company.gospodarkaSpichrzowa = false; });
    firm.service("CIECIE").price(20).set(towar::WAGA, 2);
    auto editor = edit("CIECIE");
    EXPECT_FALSE(editor.has("Cena sprzedaży 1 netto"));
    EXPECT_FALSE(editor.has("Waga"));

    editor.type("Nazwa", "Cięcie").press("OK");

    EXPECT_EQ(firm.goodsRow("CIECIE")[towar::CENA], 20);
    EXPECT_EQ(firm.goodsRow("CIECIE")[towar::WAGA], 2);
}

}  // namespace
}  // namespace sp::test
