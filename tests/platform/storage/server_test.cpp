#include <cstdlib>

#include "sample_tables.h"

namespace sp::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Server, AnUnreachableOneGivesAClearErrorThatShowsNoPassword) {
    for (const char* url : {"postgresql://jan:sekret@127.0.0.1:1/firma", "postgresql://jan:sekret%@[/firma"}) {
        EXPECT_THAT(failureOf([&] { Connection({.url = url, .tables = {&items}}); }),
                    AllOf(HasSubstr("bazy danych"), Not(HasSubstr("sekret"))));
    }
}

/// A server for one test, which may stop it while other tests run on theirs.
class OwnServer {
public:
    OwnServer()
        : script_(::popen(SPICHRZ_WITH_POSTGRES " sh -c 'echo $SPICHRZ_TEST_DATABASE $SPICHRZ_TEST_PG_CTL; "
                                                "while echo; do sleep 0.1; done 2>/dev/null'",
                          "re")) {
        char address[512] = {};
        char control[512] = {};
        if (std::fscanf(script_, "%511s %511s", address, control) != 2) throw std::runtime_error("No server started");
        url = address;
        control_ = control;
    }
    /// The script ends when it can write no more.
    ~OwnServer() { ::pclose(script_); }

    void control(const std::string& command) const { ASSERT_EQ(std::system((control_ + ' ' + command).c_str()), 0); }

    std::string url;

private:
    std::FILE* script_;
    std::string control_;
};

TEST(Server, AfterARestartTheWorkstationDoesNotGoOnAsIfItHeldItsLocks) {
    if (!TestStorage::onServer()) GTEST_SKIP() << "runs with the tests on PostgreSQL";
    const OwnServer server;
    const Connection connection({.url = server.url, .tables = {&items}});
    auto edited = tryLock(append(item("A")));
    auto section = SekcjaSieciowa::tryEnter("S");
    {
        Transaction interrupted;
        append(item("B"));
        server.control("stop -m immediate");
        EXPECT_THAT(failureOf([] { append(item("C")); }), HasSubstr("zostało przerwane"));
        EXPECT_THAT(failureOf([&] { interrupted.commit(); }), HasSubstr("zostało przerwane"));
    }
    EXPECT_THAT(failureOf([] { indexes(); }), HasSubstr("Nie można połączyć się"));

    server.control("start");
    EXPECT_EQ(indexes(), "A");
    (*edited)[NAZWA] = "bez blokady";
    EXPECT_THAT(failureOf([&] { edited->save(); }), HasSubstr("blokady tego stanowiska przepadły"));
    edited.reset();
    EXPECT_THAT(failureOf([] { (void)SekcjaSieciowa::wejdz("S"); }), HasSubstr("przepadły"));
    EXPECT_THAT(failureOf([] { append(item("D")); }), HasSubstr("przepadły"));

    section.reset();
    update(append(item("E")), [](Row& row) { row[INDEX] = "F"; });
    EXPECT_EQ(indexes(), "A F");
    EXPECT_FALSE(from(items).where(NAZWA != "").exists());
}

TEST(Server, AWalkWhoseConnectionIsLostMidwayFailsRatherThanEndEarly) {
    if (!TestStorage::onServer()) GTEST_SKIP() << "runs with the tests on PostgreSQL";
    const OwnServer server;
    const Connection connection({.url = server.url, .tables = {&items}});
    std::vector<Row> rows;
    for (int number = 0; number < 1000; ++number) {
        rows.push_back(item(std::to_string(number)));
        rows.back()[OPIS] = std::string(3000, 'a');
    }
    appendAll(rows);

    int visited = 0;
    const std::string failure = failureOf([&] {
        for (Cursor walk = from(items).rows(); walk.next();) {
            if (++visited == 300) server.control("stop -m immediate");
        }
    });
    EXPECT_THAT(failure, HasSubstr("zostało przerwane"));
    EXPECT_LT(visited, 1000);
}

}  // namespace
}  // namespace sp::test
