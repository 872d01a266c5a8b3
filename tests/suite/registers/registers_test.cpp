/*
 * Works through the suite's registers: customers, bank accounts, attachments and the choice of
 * year. Most tests open a list, edit or delete through its windows and compare the outcome with
 * the tables or the grid. The later ones call the code behind the windows directly, where the
 * result depends on files, on a transaction or on which years the firm holds data for.
 */
#include <filesystem>
#include <fstream>

#include "data/order_tables.h"
#include "data/register_tables.h"
#include "suite/registers/attachments.h"
#include "suite/registers/customers.h"
#include "suite/registers/year_chooser.h"
#include "suite/suite_windows.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

class Registers : public FirmTest {
protected:
    // Opens the window registered under the class name, which has to match exactly, since a name
    // not found opens nothing.
    static Screen list(std::string_view className) {
        for (const SuiteWindow& known : suiteWindows()) {
            if (known.className == className) act(known.open);
        }
        return top();
    }
};

TEST_F(Registers, EveryListAndEditorOpens) {
    for (const SuiteWindow& known : suiteWindows()) {
        // Names the window in the message when a check inside the loop fails.
        SCOPED_TRACE(known.className);
        act(known.open);
        Screen screen = window(known.caption).screenshot(known.className);
        if (screen.has("Nowy")) {
            screen.press("Nowy");
            top().screenshot(known.className + "_editor").press("Anuluj");
        }
        // Each window is closed before the next opens, so one left behind is blamed on the right
        // class.
        screen.press("Zamknij");
        EXPECT_THAT(openWindows(), testing::IsEmpty());
    }
}

TEST_F(Registers, ACustomerNeedsAShortNameOfItsOwn) {
    Screen customers = list("PlanKlientow").press("Nowy");
    Screen editor = window("Nowy kontrahent").press("OK");
    expectError("Proszę wypełnić pole \"Nazwa skrócona\".");
    // A taken name is not refused while typing: the focus moves on, and the error comes only with
    // OK.
    EXPECT_TRUE(editor.type("Nazwa skrócona", "ALFA").focused("Nazwa pełna"));
    editor.press("OK");
    expectError("Istnieje już");

    // The tax number is typed with a small country prefix and a space; it is stored as the code DE
    // and the bare number.
    editor.type("Nazwa skrócona", "GAMMA").type("NIP", "de 811907980").type("Rabat", "12,5");
    editor.choose("Poziom cen", "Cena sprzedaży 3").type("Forma płatności", "Przelew 14 dni").press("OK");

    const Row gamma = findCustomer("GAMMA").value();
    EXPECT_EQ(gamma[klient::NIP_KOD], "DE");
    EXPECT_EQ(gamma[klient::NIP], "811907980");
    EXPECT_EQ(gamma[klient::RABAT], 12.5_d);
    // Price levels are stored counting from zero, so the third is 2.
    EXPECT_EQ(gamma[klient::PREF_CENA], 2);
    EXPECT_EQ(gamma[klient::ZAPLATA], "Przelew 14 dni");
    // The list must move to the customer just added.
    EXPECT_EQ(customers.grid().current("Nazwa skrócona"), "GAMMA");
}

TEST_F(Registers, ACustomerWithDocumentsKeepsItsNameAndCannotBeDeleted) {
    firm.document("WZ", "ALFA").line("DESKA", 1, 10);
    Screen customers = list("PlanKlientow");

    // A document refers to ALFA, so its short name is locked while its other data, such as the
    // town, can still be changed.
    customers.grid().select("Nazwa skrócona", "ALFA").activate();
    EXPECT_FALSE(window("Edycja kontrahenta").enabled("Nazwa skrócona"));
    top().type("Miasto", "Łódź").press("OK");
    customers.press("Usuń");
    expectError("jest używana");
    customers.grid().select("Nazwa skrócona", "BETA");
    customers.press("Usuń");
    answerYes("usunąć");

    // One town is left, which shows that BETA went and ALFA stayed with its edit.
    EXPECT_THAT(customers.grid().column("Miasto"), ElementsAre("Łódź"));
}

TEST_F(Registers, OnlyOneBankAccountIsTheDefault) {
    Screen accounts = list("PlanKontBankowych");
    for (const char* number : {"11", "22"}) {
        accounts.press("Nowy");
        top().type("Numer konta", number).tick("Konto domyślne").press("OK");
    }

    // Ticking the second account has to clear the mark on the first, so that only the last one
    // ticked is the default.
    const auto marked = from(kontab::table).where(kontab::DOMYSLNE == true).all();
    ASSERT_EQ(marked.size(), 1U);
    EXPECT_EQ(marked[0][kontab::KONTO], "22");
}

TEST_F(Registers, ASpecialCustomerIsCreatedOnce) {
    using Special = PlanKlientowSpecjalnych;
    EXPECT_EQ(Special::pobierz(Special::nobody), "");
    EXPECT_EQ(Special::stworz(Special::nobody, "Brak"), "Brak");
    // Once the special customer exists, its name is returned and the new one is ignored.
    EXPECT_EQ(Special::stworz(Special::nobody, "Inny"), "Brak");
    EXPECT_TRUE(findCustomer("Brak"));
    EXPECT_FALSE(findCustomer("Inny"));
}

TEST_F(Registers, AnAttachmentIsCopiedFollowsItsRecordAndOutlivesARolledBackDeletion) {
    const std::string original = KatalogKorzenia() + "atest.txt";
    // The unnamed stream closes at the end of the statement, so the nine bytes are on disk before
    // the file is attached.
    std::ofstream(original) << "klasa C24";
    std::string identifier = "01_DESKA";
    std::shared_ptr<Window> editor;
    OknoZZalacznikami* control = nullptr;
    act([&] {
        editor = build<OknoModalne>("Towar", Size{200, 60});
        // The identifier is captured by reference, so the control sees the change made to it
        // further down.
        control = &editor->form().make<OknoZZalacznikami>("Towar", [&] { return identifier; });
        editor->form().place(*control, {10, 10, 105, 25});
        editor->show();
    });

    window("Towar").press("Załączniki");
    window("Załączniki").press("Dodaj");
    chooseFile(original);
    EXPECT_THAT(top().screenshot("attachments").grid().column("Nazwa pliku"), ElementsAre("atest.txt"));
    top().press("Zamknij");

    identifier = "01_BELKA";
    // Called after the identifier has changed and given the old one, so that the attachments can
    // be moved from it to the new one.
    control->zmianaIdentyfikatora("01_DESKA");
    const std::string copy = attachmentPath(attachmentsOf("Towar", "01_BELKA").first().value());
    {
        // Never committed, so the deletion is undone at the end of the block. The file must still
        // be there, because a restored row would otherwise point at nothing.
        Transaction abandoned;
        removeAttachments("Towar", "01_BELKA");
    }
    EXPECT_EQ(std::filesystem::file_size(copy), 9U);
    // Outside a transaction the deletion is final and takes the copied file with it.
    removeAttachments("Towar", "01_BELKA");
    EXPECT_FALSE(std::filesystem::exists(copy));

    // A source that does not exist must leave no row behind.
    EXPECT_THROW(attachFile("Towar", "01_BELKA", original + ".brak"), Failure);
    EXPECT_FALSE(from(zalaczn::table).exists());
}

TEST_F(Registers, TheYearChooserStartsAtTheAccountingYear) {
    firm.document("WZ").on({2022, 5, 1});
    act([] { ZmianaRokuKsiegowego(2024); });
    // 2022 comes from the document and 2024 from the accounting year just set. The chooser then
    // leaves out 2022, because it lies before the accounting year.
    EXPECT_THAT(DaneRoczne::DostepneLata(), ElementsAre(2022, 2024, 2025));

    int chosen = 0;
    act([&] { DaneRoczne::WybierzRok([&](int year) { chosen = year; }); });
    EXPECT_THAT(window("Wybór roku").screenshot("year_chooser").items("Rok"), ElementsAre("2024", "2025"));
    top().choose("Rok", "2025").press("OK");
    EXPECT_EQ(chosen, 2025);
}

TEST_F(Registers, AYearIsOfferedForAnythingThatTheFirmHoldsOfIt) {
    firm.document("ZO").on({2027, 1, 10});
    firm.document("OF").on({2023, 6, 1});
    // An advance that refers to a document of 2021 is enough for that year to count, though no
    // such document is added.
    Row advance(zaliczk::table);
    DocumentKey{2021, "ZO", 0, 1}.writeTo(advance);
    append(advance);
    // On DBF the documents of a year lie in its folder, which stays when they are gone.
    remove(firm.header(firm.document("WZ").on({2022, 5, 1})));

    const std::vector<int> heldOnBoth = {2021, 2023, 2025, 2027};
    const std::vector<int> inFolders = {2021, 2022, 2023, 2025, 2027};
    EXPECT_EQ(DaneRoczne::DostepneLata(), xdlIsSqlTable() ? heldOnBoth : inFolders);

    // The accounting year is not changed here, so the chooser starts at 2025 and offers the later
    // 2027 as well.
    act([] { DaneRoczne::WybierzRok([](int) {}); });
    EXPECT_THAT(window("Wybór roku").items("Rok"), ElementsAre("2025", "2027"));
    top().press("Anuluj");
}

}  // namespace
}  // namespace sp::test
