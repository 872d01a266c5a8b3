#include "data/register_tables.h"
#include "data/tables.h"
#include "host/first_start.h"
#include "platform/files/file.h"
#include "platform/files/ini_file.h"
#include "suite/business/invoice_number.h"
#include "support/firm.h"
#include "support/main_window_test.h"

namespace sp::test {
namespace {

using testing::Contains;

class Host : public MainWindowTest {
protected:
    static Screen openOptions() {
        mainMenu({"Program", "Opcje"});
        return window("Opcje");
    }
};

TEST(FirstStart, ANewFirmIsSetUpOnceAndWhatTheUserDeletesStaysDeleted) {
    TestStorage storage(allTables());
    const OpenFirm firm(storage.folder());

    setUpNewFirm();
    settleDefaultWarehouse();
    EXPECT_EQ(settings().cDomyslnySpichrzNazwa, "Spichrz główny");
    EXPECT_TRUE(from(jm::table).where(jm::NAZWA == "szt.").exists());
    EXPECT_TRUE(from(formyzap::table).exists());

    removeAll(from(spichrz::table));
    setUpNewFirm();
    settleDefaultWarehouse();
    EXPECT_FALSE(from(spichrz::table).exists());
    EXPECT_EQ(settings().cDomyslnySpichrz, "");
}

TEST_F(Host, TheRememberedWarehouseIsKeptUnderItsPresentName) {
    firm.warehouse("02").current().name("Plac");

    settleDefaultWarehouse();

    EXPECT_THAT(MainWindow::status(), Contains("Spichrz: 02 – Plac"));
}

TEST_F(Host, OnlyAChangeOfYearClosesTheWindows) {
    mainMenu({"Kartoteki i ustawienia", "Kontrahenci"});
    const Screen customers = top();

    mainMenu({"Program", "Rok i miesiąc księgowy"});
    top().choose("Miesiąc księgowy", "luty").press("OK");
    EXPECT_TRUE(customers.isOpen());

    mainMenu({"Program", "Rok i miesiąc księgowy"});
    top().type("Rok księgowy", "2024").press("OK");
    EXPECT_FALSE(customers.isOpen());
    EXPECT_THAT(MainWindow::status(), Contains("Rok księgowy: 2024 (luty)"));
}

TEST_F(Host, OptionsStoreWhatWasChangedAndKeepWhatOthersChangedMeanwhile) {
    auto options = openOptions();
    changeFirm([](CompanySettings& company) { company.miejscowosc = "Hajnówka"; });

    options.type("Nazwa skrócona", "Stolarnia").type("W cenach", "4").type("Nazwa ceny 2", "Hurt");
    options.tick("Tabele bez kolorów").tick("Ceny na WZ").tick("Z danych korzysta kilka stanowisk");
    options.choose("Sposób księgowania", "tylko rozrachunek").press("OK");

    EXPECT_FALSE(options.isOpen());
    EXPECT_THAT(MainWindow::status(), Contains("Firma: Stolarnia"));
    EXPECT_EQ(oFirma().miejscowosc, "Hajnówka");
    EXPECT_EQ(oFirma().sposobKsiegowaniaWSpichrzu, posting_method::settlementOnly);
    EXPECT_EQ(settings().SpichrzIMPP, 4);
    EXPECT_EQ(settings().aCenySprzedazy[1], "Hurt");
    EXPECT_TRUE(settings().NaWZDrukujCeny && Opcje().tabelaBezKoloru && Siec::wersjaSieciowa());
}

TEST_F(Host, OptionsAskBeforeDroppingChanges) {
    openOptions().press("Anuluj");
    auto options = openOptions();

    options.startTyping("NIP", "1").key(Key::Tab);
    EXPECT_TRUE(options.focused("Ulica"));
    options.press("Anuluj");
    answerNo("bez zapisywania");
    options.press("Anuluj");
    answerYes("bez zapisywania");

    EXPECT_FALSE(options.isOpen());
    EXPECT_NE(oFirma().nip, "1");
}

TEST_F(Host, OptionsStayOpenAndStoreNothingWhenAValueIsRefused) {
    auto options = openOptions();

    options.type("W cenach", "4").type("Serwer poczty", "smtps://biuro:tajne@poczta.example").press("OK");
    expectError("nie może zawierać nazwy użytkownika ani hasła");
    options.type("Serwer poczty", "").type("Nazwa pełna", "Año").press("OK");
    expectError("1250");

    EXPECT_TRUE(options.isOpen());
    EXPECT_EQ(settings().SpichrzIMPP, 2);
}

TEST_F(Host, ANumberFormatIsCheckedAndChangedUnderIssuedInvoicesOnlyWhenConfirmed) {
    firm.document("FA").line("DESKA", 1, 10);
    auto options = openOptions();

    options.type("Format numeru faktury w 2025", "FV/RRRR").press("OK");
    expectError("musi zawierać numer");
    options.type("Format numeru faktury w 2025", "FV NNN/MM/RR");
    EXPECT_THAT(options.labels(), Contains("FV 17/03/25"));
    options.press("OK");
    answerYes("wystawiono już faktury");

    EXPECT_EQ(NumerFaktury::zrob(2025, 4, 7), "FV 7/04/25");
    EXPECT_EQ(NumerFaktury::format(2024), "NNNNN/RRRR");
}

TEST_F(Host, PostingRulesAreEditedInPlaceInTheirFile) {
    const std::string path = KatalogKorzenia() + "Ustawienia.ini";
    writeFile(path, "[Księgowanie automatyczne]\r\nWZ=731\r\nPZ=301\r\n[Inne]\r\nA=b\r\n");
    auto options = openOptions();
    EXPECT_EQ(options.value("Konto WZ"), "731");

    options.type("Konto PZ", "").type("Opis FA", "Sprzedaż usług").press("OK");

    IniFile rules;
    rules.load(path);
    EXPECT_EQ(rules.get("Księgowanie automatyczne", "WZ"), "731");
    EXPECT_EQ(rules.get("Księgowanie automatyczne", "PZ"), "0");
    EXPECT_EQ(rules.get("Opis zdarzenia gospodarczego", "FA"), "Sprzedaż usług");
    EXPECT_EQ(rules.get("Inne", "A"), "b");
}

}  // namespace
}  // namespace sp::test
