// A day of a busy clerk, at random, through the real windows. After every step the books must still add up.
//
// SPICHRZ_DAY_STEPS sets the number of steps (60 by default) and SPICHRZ_DAY_SEED the seed; the test prints a digest
// of the rows it leaves, which is the same on both storages for the same seed.

#include "system/day_of_work.h"
#include "data/document_tables.h"
#include "support/firm.h"

namespace sp::test {
namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

class DayOfWork : public FirmTest {
protected:
    std::map<GoodsKey, Decimal> opening_ = stockTheGoods(firm);
    Clerk clerk_{static_cast<unsigned>(fromEnvironment("SPICHRZ_DAY_SEED", 2025))};
};

TEST_F(DayOfWork, TheBooksAddUpAfterEveryStep) {
    const int steps = fromEnvironment("SPICHRZ_DAY_STEPS", 60);
    for (int done = 1; done <= steps && !HasFailure(); ++done) {
        clerk_.step();
        EXPECT_THAT(brokenRules(opening_), testing::IsEmpty()) << "after step " << done;
    }
    std::cout << "Documents: " << from(obrotyd::table).count() << ", refusals: " << clerk_.refusals().size()
              << ", digest: " << digestOfTheBooks() << "\n";
    if (std::getenv("SPICHRZ_DAY_REFUSALS")) {
        std::map<std::string, int> counted;
        for (const std::string& refusal : clerk_.refusals()) ++counted[refusal.substr(0, 90)];
        for (const auto& [refusal, count] : counted) std::cout << count << " × " << refusal << "\n";
    }
    EXPECT_GT(from(obrotyd::table).count(), 0);
}

}  // namespace
}  // namespace sp::test
