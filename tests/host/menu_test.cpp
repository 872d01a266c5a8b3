#include "host/menu.h"
#include "module/window_table.h"
#include "platform/ui/application.h"
#include "platform/values/text.h"
#include "support/firm.h"
#include "support/main_window_test.h"

namespace sp::test {
namespace {

using testing::Contains;

class MainMenu : public MainWindowTest {
protected:
    /// The entries that open something, as paths of the captions that the user reads.
    static std::vector<Texts> entries() {
        std::vector<Texts> paths;
        for (Application::MenuEntry& entry : sp::mainMenu({})) {
            for (std::string& caption : entry.path) std::erase(caption, '~');
            if (!entry.path.back().empty() && entry.path.back() != "Koniec") paths.push_back(entry.path);
        }
        return paths;
    }

    /// What is on top once it has been asked for: `window "…"`, `dialog "…"`, or a box with its text. Empty when
    /// nothing came up. All is closed again afterwards.
    static std::string outcomeOf(const std::function<void()>& ask) {
        ask();
        const std::string screen = describeScreen();
        const std::string outcome =
            screen.starts_with("On the screen") ? text::trim(text::split(screen, '\n').at(1)) : std::string();
        if (outcome.starts_with("file dialog")) {
            chooseFile("");
        } else if (const auto box = boxOnTop()) {
            box->kind == "question" ? answerNo(box->text) : answer(box->text, "OK");
        }
        act(Application::zamknijOkna);
        return outcome;
    }
};

std::string joined(const Texts& path) {
    return text::join(path, " / ");
}

TEST_F(MainMenu, EveryEntryOpensItsWindowOrGivesItsReason) {
    // Only these two answer with a box: a file is asked for, and schemes need the firm to post by them.
    const std::map<std::string, std::string> boxes = {
        {"Sprzedaż / Import faktury z pliku INI", "file dialog \"Otwórz plik importu...\""},
        {"Kartoteki i ustawienia / Sprzedaż i spichrz / Schematy księgowań", "question \"Z funkcjonalności tej"},
    };
    const auto paths = entries();
    ASSERT_GT(paths.size(), 60U);

    for (const Texts& path : paths) {
        const std::string outcome = outcomeOf([&] { mainMenu(path); });

        const auto expected = boxes.find(joined(path));
        if (expected != boxes.end()) {
            EXPECT_TRUE(outcome.starts_with(expected->second)) << joined(path) << ": " << outcome;
        } else {
            EXPECT_TRUE(outcome.starts_with("window ") || outcome.starts_with("dialog "))
                << joined(path) << ": " << outcome;
        }
    }
}

TEST_F(MainMenu, EveryWindowThatTheHostOpensByNameIsOnIt) {
    std::set<std::string> onTheMenu;
    for (const Texts& path : entries()) onTheMenu.insert(outcomeOf([&] { mainMenu(path); }));

    for (const WindowClass& windowClass : windowClasses()) {
        const std::string outcome = outcomeOf([&] { startWindow(windowClass.name); });

        EXPECT_FALSE(outcome.empty()) << windowClass.name;
        EXPECT_THAT(onTheMenu, Contains(outcome)) << windowClass.name;
    }
}

TEST_F(MainMenu, SchemesLeadToTheOptionThatTheyNeedAndOpenOnceItIsTicked) {
    const Texts schemes = {"Kartoteki i ustawienia", "Sprzedaż i spichrz", "Schematy księgowań"};

    mainMenu(schemes);
    answerYes("Z funkcjonalności tej nie będzie można skorzystać");
    window("Opcje").tick("Księguj dokumenty przy użyciu schematów księgowych").press("OK");
    mainMenu(schemes);

    EXPECT_EQ(top().title(), "Schematy księgowań");
    EXPECT_TRUE(oFirma().KsiegujPrzyUzyciuSchematowKsiegowych);
}

TEST_F(MainMenu, EveryMenuAndEntryHasALetterOfItsOwnThatPicksItFromTheKeyboard) {
    // So that "Okna" lists them.
    mainMenu({"Sprzedaż", "Faktury"});
    mainMenu({"Spichrz", "Kartoteka towarów"});
    const std::function<void(const std::vector<ShownMenuEntry>&, const std::string&)> check =
        [&check](const std::vector<ShownMenuEntry>& menu, const std::string& where) {
            std::map<std::string, std::string> taken;
            for (const ShownMenuEntry& entry : menu) {
                const std::string path = where + entry.caption;
                // Alt with a Polish letter cannot be typed on every keyboard.
                EXPECT_TRUE(entry.letter.size() == 1 && std::isalnum(static_cast<unsigned char>(entry.letter[0])))
                    << path << ": \"" << entry.letter << '"';
                const auto [other, fresh] = taken.emplace(entry.letter, entry.caption);
                EXPECT_TRUE(fresh) << path << " shares \"" << entry.letter << "\" with " << other->second;
                check(entry.entries, path + " / ");
            }
        };
    const auto menus = mainMenuEntries();
    check(menus, "");
    EXPECT_GT(menus.size(), 8U);

    mainMenuByKeys("suc");
    EXPECT_THAT(top().title(), testing::StartsWith("Cennik indywidualny"));
    mainMenuByKeys("po");
    EXPECT_EQ(top().title(), "Opcje");
    top().press("Anuluj");
    mainMenuByKeys("o1");
    EXPECT_EQ(top().title(), "Zestawienie faktur");
}

}  // namespace
}  // namespace sp::test
