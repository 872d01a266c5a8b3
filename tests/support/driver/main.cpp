#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "support/driver/sanitizers.h"
#include "support/driver/scenario.h"
#include "support/driver/steps.h"

namespace sp::test {
namespace {

/// SPICHRZ_TEST_SECONDS gives a long run more.
unsigned secondsToATest() {
    const char* seconds = std::getenv("SPICHRZ_TEST_SECONDS");
    return seconds ? static_cast<unsigned>(std::stoul(seconds)) : 120;
}

// The process is lost anyway, so it is worth the risk of allocating in a signal handler.
void reportDeath(int signal) {
    std::signal(SIGALRM, SIG_DFL);
    std::signal(signal, SIG_DFL);
    alarm(5);
    std::printf("The test %s.\n%s", signal == SIGALRM ? "ran out of time" : "crashed", recentSteps().c_str());
    std::fflush(stdout);
    std::raise(signal);
}

class Watchdog : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        forgetSteps();
        alarm(secondsToATest());
    }
    void OnTestEnd(const testing::TestInfo&) override { alarm(0); }
};

}  // namespace
}  // namespace sp::test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new sp::test::Watchdog);
    std::signal(SIGALRM, sp::test::reportDeath);
// The address sanitizer reports these itself, with the stack.
#ifndef SPICHRZ_ADDRESS_SANITIZER
    std::signal(SIGSEGV, sp::test::reportDeath);
    std::signal(SIGABRT, sp::test::reportDeath);
#endif
    return sp::test::runScenario(argc, argv, [] { return RUN_ALL_TESTS(); });
}
