#include "host/start.h"

#include "data/goods_tables.h"
#include "platform/files/file.h"
#include "support/driver.h"
#include "support/test_storage.h"

namespace sp::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The program's start on a storage that nobody has opened yet: a folder of the test's own and, on PostgreSQL, an
/// empty schema.
class Start : public WindowTest {
protected:
    Start() { storage_.close(); }

    /// As the command line gives it, with the test's server on PostgreSQL.
    CommandLine startedWith(std::vector<std::string> arguments) const {
        if (TestStorage::onServer()) arguments.push_back("--database=" + storage_.options().url);
        return CommandLine::parse(arguments);
    }
    CommandLine named(const fs::path& folder) const { return startedWith({"--data", folder}); }

    /// Opens the firm as the program does; a question or a box waits for the test.
    void start(const CommandLine& line) {
        act([this, line] { firm_ = openFirm(line); });
    }

    TestStorage storage_{{}};
    std::unique_ptr<OpenedFirm> firm_;
};

TEST_F(Start, AFolderThatDoesNotExistBecomesAFirmOnlyWhenTheUserAgrees) {
    const fs::path folder = storage_.folder() / "nowa";

    start(named(folder));
    answerNo("Katalog " + folder.string() + " nie istnieje.");
    EXPECT_FALSE(firm_);
    EXPECT_FALSE(fs::exists(folder));

    start(named(folder));
    answerYes("Czy założyć");
    ASSERT_TRUE(firm_);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(from(jm::table).where(jm::NAZWA == "szt.").exists());
}

TEST_F(Start, TheDefaultFolderTheDemonstrationFirmAndAFolderThatExistsAreOpenedUnasked) {
    // In the folder of the user's own, which the tests' is.
    const CommandLine byDefault = startedWith({});
    const CommandLine demonstration = startedWith({"--data", storage_.folder() / "pokaz", "--demo"});

    for (const CommandLine& line : {byDefault, demonstration, named(storage_.folder())}) {
        start(line);
        EXPECT_TRUE(firm_) << line.dataFolder;
        firm_.reset();
    }
    EXPECT_TRUE(fs::is_directory(demonstration.dataFolder));
    EXPECT_TRUE(fs::is_directory(byDefault.dataFolder));
    fs::remove_all(byDefault.dataFolder);
}

TEST_F(Start, WhatStopsTheFirmFromOpeningIsShownInABoxAndPrinted) {
    const fs::path file = storage_.folder() / "plik";
    writeFile(file, "");
    const fs::path damaged = storage_.folder() / "uszkodzona";
    createFolder(damaged);
    writeFile(damaged / "TOWAR.dbf", "to nie jest tabela");
    const auto atServer = [this](const std::string& url) {
        return CommandLine::parse({"--data", storage_.folder(), "--database", url});
    };
    const auto changed = [this](const std::string& from, const std::string& to) {
        std::string url = storage_.options().url;
        return url.replace(url.find(from), from.size(), to);
    };

    const std::string unreachable = "Nie można połączyć się z serwerem bazy danych. Sprawdź, czy serwer działa";
    struct Case {
        CommandLine line;
        /// What the user reads first, and what follows it: the reason, or the server's own words.
        std::string says;
        std::string then;
    };
    std::vector<Case> cases = {
        {named(file / "firma"), "Nie można utworzyć katalogu " + (file / "firma").string(), "prowadzi do pliku"},
        {atServer("postgresql://biuro:tajne@/firma?host=/nigdzie"), unreachable, "/nigdzie"},
    };
    if (TestStorage::onServer()) {
        cases.push_back({atServer(changed("///postgres?", "///nie_ma_takiej?")), unreachable, "nie_ma_takiej"});
        cases.push_back({atServer(changed("user=spichrz", "user=obcy&password=tajne")), unreachable, "obcy"});
    } else {
        cases.push_back({named(damaged), "Plik " + (damaged / "TOWAR.dbf").string() + " jest uszkodzony", "kopii"});
    }

    for (const Case& each : cases) {
        testing::internal::CaptureStderr();
        start(each.line);
        if (!fs::exists(each.line.dataFolder)) answerYes("nie istnieje");
        const std::string shown = expectError(each.says);
        const std::string printed = testing::internal::GetCapturedStderr();

        EXPECT_FALSE(firm_) << each.says;
        EXPECT_THAT(shown, AllOf(HasSubstr(each.then), Not(HasSubstr("tajne"))));
        EXPECT_LT(shown.find(each.says), shown.find(each.then)) << shown;
        EXPECT_THAT(printed, AllOf(HasSubstr("spichrz: " + each.says), HasSubstr(each.then), Not(HasSubstr("tajne"))));
    }
}

}  // namespace
}  // namespace sp::test
