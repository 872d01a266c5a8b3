#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/files/file.h"
#include "support/test_storage.h"

namespace sp::test {
namespace {

namespace fs = std::filesystem;

TEST(Program, WhatKeepsItFromStartingIsOneLineAndAFailingStatus) {
    const TestStorage storage({});
    const std::string home = storage.folder();
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "spichrz";
    const std::pair<std::string, std::string> cases[] = {
        {"--colour", "Nieznana opcja --colour"},
        {"--open PlanNiczego", "Nieznana klasa okna PlanNiczego"},
        // Without a screen nothing could be asked or shown, so no firm is opened, nor any folder made for one.
        {"--data '" + home + "/nowa'", "ekran"},
        {"--database 'postgresql://biuro:tajne@/firma?host=/nigdzie'", "ekran"},
        {"--open opcje", "ekran"},
    };
    for (const auto& [arguments, reason] : cases) {
        const std::string command =
            "env -i HOME='" + home + "' '" + program + "' " + arguments + " 2>'" + home + "/err'";

        const int status = std::system(command.c_str());

        const std::string error = readFile(home + "/err");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << arguments;
        EXPECT_THAT(error, AllOf(testing::HasSubstr(reason), Not(testing::HasSubstr("tajne"))));
        EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
    }
    EXPECT_FALSE(fs::exists(home + "/nowa"));
    EXPECT_FALSE(fs::exists(home + "/.local/share/spichrz"));
}

}  // namespace
}  // namespace sp::test
