#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/driver/sanitizers.h"

namespace sp::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

int thrower(int depth) {
    if (depth == 0) throw std::runtime_error("deep");
    return thrower(depth - 1) + 1;
}

// Tests run on the scenario's fiber, whose stack the address sanitizer knows only when told of each switch.
TEST(Sanitizers, ThrowsOnTheScenariosStack) {
    EXPECT_THROW(thrower(20), std::runtime_error);
}

// The sanitizer warns only once in a process, so a process of its own runs the test above alone.
TEST(Sanitizers, AThrowOnTheScenariosStackIsNoSurpriseToThem) {
#ifndef SPICHRZ_ADDRESS_SANITIZER
    GTEST_SKIP() << "only under the address sanitizer";
#endif
    const fs::path output = fs::temp_directory_path() / ("spichrz-sanitizer-" + std::to_string(::getpid()));
    const std::string command = "env -u GTEST_SHARD_INDEX -u GTEST_TOTAL_SHARDS " +
                                fs::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter=Sanitizers.ThrowsOnTheScenariosStack >" + output.string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string said = (std::ostringstream() << std::ifstream(output).rdbuf()).str();
    fs::remove(output);

    EXPECT_THAT(said, HasSubstr("1 test"));
    EXPECT_THAT(said, Not(HasSubstr("handle_no_return")));
}

}  // namespace
}  // namespace sp::test
