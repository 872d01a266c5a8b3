#include "host/command_line.h"

#include <gmock/gmock.h>

#include "platform/values/failure.h"

namespace sp {
namespace {

using testing::HasSubstr;

TEST(CommandLines, TakeValuesInBothFormsAndMakeTheFolderAbsolute) {
    const auto line = CommandLine::parse({"--data", "firma", "--database=postgresql:///f?host=/x", "--open", "Opcje"});

    EXPECT_EQ(line.dataFolder, std::filesystem::current_path() / "firma");
    EXPECT_EQ(line.databaseUrl, "postgresql:///f?host=/x");
    EXPECT_EQ(line.windowClass, "Opcje");
}

TEST(CommandLines, AMistakeIsNamedWithoutShowingAPassword) {
    const std::string url = "postgresql://biuro:tajne@serwer/firma";
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--databse=" + url}, "Nieznana opcja --databse."},
        {{url}, "Argument nr 1 nie jest opcją."},
        {{"--data"}, "--data wymaga wartości"},
        {{"--data", "--database=" + url}, "--data wymaga wartości"},
        {{"--data=a", "--data=b"}, "więcej niż raz"},
    };
    for (const auto& [arguments, reason] : cases) {
        const auto parse = [&line = arguments] { CommandLine::parse(line); };
        EXPECT_THAT(parse, testing::ThrowsMessage<Failure>(AllOf(HasSubstr(reason), Not(HasSubstr("tajne")))));
    }
}

}  // namespace
}  // namespace sp
