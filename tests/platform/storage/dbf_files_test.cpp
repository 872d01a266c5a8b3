#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/storage/batch.h"
#include "sample_tables.h"

namespace sp::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DbfFiles : public StorageTest {
protected:
    void SetUp() override {
        if (TestStorage::onServer()) GTEST_SKIP() << "runs with the tests on DBF files";
    }

    fs::path path(const std::string& name) const { return storage.folder() / name; }

    std::string read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(path(name), std::ios::binary).rdbuf()).str();
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    static std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
        return bytes.replace(bytes.find(from), from.size(), to);
    }

    /// What another tool does: a copy of the last record under another index, its record number and all.
    void appendAsAnotherTool(char index) const {
        std::string bytes = read("ITEMS.dbf");
        const int size = static_cast<unsigned char>(bytes[10]) + 256 * bytes[11];
        std::string record = bytes.substr(bytes.size() - 1 - size, size);
        record[1] = index;
        ++bytes[4];
        write("ITEMS.dbf", bytes.insert(bytes.size() - 1, record));
    }

    /// A line for each record, as python3-dbfread sees it.
    std::string readIndependently(const std::string& name) const {
        const std::string command =
            "PYTHONUTF8=1 /usr/bin/python3 -c \"import dbfread, sys\n"
            "for record in dbfread.DBF(sys.argv[1]): print(*record.values(), sep='|')\" " +
            path(name).string() + " >" + path("read.txt").string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        return read("read.txt");
    }

    void rebuild() {
        storage.close();
        fs::remove(path("spichrz.sqlite"));
        storage.reopen();
    }

    /// No file of the process can grow beyond that size, which is what a full disk looks like.
    static void limitFiles(rlim_t size) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{size, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
};

TEST_F(DbfFiles, AnIndependentReaderSeesEveryKindOfFieldAtOnce) {
    Row row = item("Żółć", "zażółć gęślą jaźń", -1234.5678_d);
    row[OPIS] = "krótki";
    row[LIMIT] = 0.05_d;
    row[DATA] = Date(2024, 2, 29);
    row[USLUGA] = true;
    row[NUMER] = -7;
    const std::string longText = "ĄĆĘŁŃÓŚŹŻ " + std::string(200, 'x');
    update(append(row), [&](Row& changed) { changed[OPIS] = longText; });
    remove(append(item("USUNIETY")));
    append(Row(items));
    append(header(2024, 1));
    update(append(header(2024, 2)), [](Row& moved) { moved[ROK] = 2025; });

    EXPECT_EQ(readIndependently("ITEMS.dbf"), "Żółć|zażółć gęślą jaźń|" + longText +
                                                  "|-1234.5678|0.05|2024-02-29|True|-7|1\n"
                                                  "||None|0.0|0.0|None|False|0|3\n");
    EXPECT_EQ(readIndependently("2024/HEADERS.dbf"), "2024|1||None|1\n");
    EXPECT_EQ(readIndependently("2025/HEADERS.dbf"), "2025|2||None|2\n");
}

// Steps of many rows take other ways to the files than those of a few.
TEST_F(DbfFiles, StepsOfManyRowsReachTheirOwnRecords) {
    std::vector<Row> rows;
    for (int number = 0; number < 300; ++number) rows.push_back(header(2024, number));
    // More than are written through a chunk at a time.
    for (int number = 0; number < 4200; ++number) rows.push_back(item(fmt::format("I{:04}", number)));
    appendAll(rows);
    updateAll(from(items), [](Row& row) { row[NAZWA] = row[INDEX] + row[INDEX]; });
    updateAll(from(headers).where(NUMER >= 100), [](Row& row) { row[ROK] = 2025; });
    {
        Transaction step;
        removeAll(from(items).where(INDEX == "I0001"));
        append(item("Z", "ZZ"));
        step.commit();
    }

    const auto lines = [&](const std::string& name) {
        std::vector<std::string> read;
        std::istringstream text(readIndependently(name));
        for (std::string line; std::getline(text, line);) read.push_back(line);
        return read;
    };
    const std::vector<std::string> items = lines("ITEMS.dbf");
    ASSERT_EQ(items.size(), 4200);
    EXPECT_EQ(items[0], "I0000|I0000I0000|None|0.0|0.0|None|False|0|1");
    EXPECT_EQ(items[1], "I0002|I0002I0002|None|0.0|0.0|None|False|0|3");
    EXPECT_EQ(items[4198], "I4199|I4199I4199|None|0.0|0.0|None|False|0|4200");
    EXPECT_EQ(items.back(), "Z|ZZ|None|0.0|0.0|None|False|0|4201");
    EXPECT_EQ(lines("2024/HEADERS.dbf").size(), 100);
    EXPECT_EQ(lines("2025/HEADERS.dbf").size(), 200);
    EXPECT_EQ(lines("2025/HEADERS.dbf").front(), "2025|100||None|101");
}

TEST_F(DbfFiles, TheStepsOfABatchReachTheFilesAtItsEndOrAfterACrash) {
    {
        const StepBatch batch;
        update(append(header(2025, 9)), [](Row& row) { row[NUMER] = 1; });
        remove(append(header(2025, 8)));
    }
    EXPECT_EQ(readIndependently("2025/HEADERS.dbf"), "2025|1||None|1\n");

    auto other = OtherWorkstation::staying(storage, [] {
        const StepBatch batch;
        append(header(2025, 2));
        append(header(2025, 3));
        OtherWorkstation::stay();
    });
    EXPECT_THAT(column(from(headers), NUMER), ElementsAre(1, 2, 3));
    other.kill();
    storage.reopen();
    rebuild();
    EXPECT_THAT(column(from(headers), NUMER), ElementsAre(1, 2, 3));
}

TEST_F(DbfFiles, ARebuildKeepsOrderOfEntryAndRecordNumbersAcrossYears) {
    Row named = item("Ż", "abcd", -0.0001_d);
    named[OPIS] = "Opis żółty\r\n";
    named[DATA] = Date(1999, 12, 31);
    named = append(named);
    const Row wanderer = append(header(2025, 1, "Ż"));
    append(header(2024, 2));
    append(header(2025, 3));
    for (const int year : {2024, 2023, 2025, 2024}) update(wanderer, [&](Row& row) { row[ROK] = year; });
    const Row last = append(header(2023, 4));
    remove(last);

    const auto expectSame = [&] {
        EXPECT_THAT(column(from(headers), NUMER), ElementsAre(1, 2, 3));
        EXPECT_THAT(column(from(headers), ROK), ElementsAre(2024, 2024, 2025));
        EXPECT_EQ((*reread(wanderer))[DLUGOSC], 4);
        EXPECT_TRUE(reread(named)->differences(named).empty());
    };
    rebuild();
    expectSame();

    storage.close();
    write("spichrz.sqlite", std::string(5000, 'x'));
    storage.reopen();
    expectSame();
    EXPECT_GT(append(header(2025, 5)).id(), last.id());
}

TEST_F(DbfFiles, ChangesByAnotherToolShowAtTheNextOpening) {
    append(item("A", "stara"));
    append(item("B"));
    Row noted = item("C");
    noted[OPIS] = "notatka";
    append(noted);
    append(header(2025, 1, "A"));
    append(header(2024, 1));
    storage.close();

    write("ITEMS.dbf", replaced(replaced(read("ITEMS.dbf"), "stara  ",
                                         "\xBF\xF3\xB3"
                                         "ciak"),
                                " B ", "*B "));
    appendAsAnotherTool('D');
    fs::remove_all(path("2024"));
    storage.reopen();
    EXPECT_EQ(indexes(), "A C D");
    EXPECT_EQ(indexes(from(items).where(NAZWA == "żółciak")), "A");
    EXPECT_THAT(column(from(headers), DLUGOSC), ElementsAre(10));

    storage.close();
    write("ITEMS.fpt", replaced(read("ITEMS.fpt"), "notatka", "NOTATKA"));
    storage.reopen();
    update(*from(items).last(), [](Row& row) { row[OPIS] = "inna"; });
    rebuild();
    EXPECT_THAT(column(from(items), OPIS), ElementsAre("", "NOTATKA", "inna"));
}

TEST_F(DbfFiles, ARecordAddedByAnotherToolWhileWeWorkIsNotOverwritten) {
    const Row first = append(item("A"));
    appendAsAnotherTool('B');
    append(item("C"));
    update(first, [](Row& row) { row[INDEX] = "Z"; });
    storage.reopen();
    EXPECT_EQ(indexes(), "Z C B");
}

TEST_F(DbfFiles, EmptyingATableOrAlmostReachesTheFile) {
    std::vector<Row> rows;
    for (int n = 0; n < 1500; ++n) rows.push_back(item("I" + std::to_string(n)));
    appendAll(rows);
    EXPECT_EQ(removeAll(from(items).where(INDEX != "I7")), 1499);
    rebuild();
    EXPECT_EQ(indexes(from(items)), "I7");

    rows.erase(rows.begin() + 7);
    appendAll(rows);
    EXPECT_EQ(removeAll(from(items)), 1500);
    rebuild();
    EXPECT_FALSE(from(items).exists());
    EXPECT_EQ(append(item("N")).id(), 3000);
}

TEST_F(DbfFiles, OneStepThatChangesScatteredRowsWritesEachOverItsOwnRecord) {
    std::string expected;
    for (int n = 0; n < 40; ++n) {
        const Row row = append(item("I" + std::to_string(n)));
        if (n % 7 == 5) {
            remove(row);
        } else {
            expected += "I" + std::to_string(n) + (n % 3 == 0 || n > 33 ? "|nowa\n" : "|\n");
        }
    }
    updateAll(from(items), [](Row& row) {
        const int n = std::stoi(row[INDEX].substr(1));
        if (n % 3 == 0 || n > 33) row[NAZWA] = "nowa";
    });

    std::string shown;
    std::istringstream lines(readIndependently("ITEMS.dbf"));
    for (std::string line; std::getline(lines, line);)
        shown += line.substr(0, line.find('|', line.find('|') + 1)) + "\n";
    EXPECT_EQ(shown, expected);
}

TEST_F(DbfFiles, ARebuildNeedsTheFolderToItself) {
    append(item("A"));
    auto other = OtherWorkstation::holding(storage, "S");
    EXPECT_THROW(Connection::setSharedBetweenMachines(true), Failure);
    storage.close();
    appendAsAnotherTool('B');
    EXPECT_THAT(failureOf([&] { storage.reopen(); }), HasSubstr("pozostałych stanowiskach"));

    other.kill();
    storage.reopen();
    EXPECT_EQ(indexes(), "A B");
}

TEST_F(DbfFiles, AnotherMachineIsRefusedUnlessTheFolderIsShared) {
    append(item("A"));
    {
        const auto other = OtherWorkstation::holding(storage, "S");
        write("spichrz.host", "kasa2");
        EXPECT_THAT(failureOf([&] { storage.reopen(); }), HasSubstr("na komputerze kasa2"));
    }
    fs::remove(path("spichrz.host"));
    storage.reopen();
    Connection::setSharedBetweenMachines(true);
    rebuild();
    append(item("B"));
    EXPECT_FALSE(fs::exists(path("spichrz.sqlite-wal")));

    Connection::setSharedBetweenMachines(false);
    append(item("C"));
    EXPECT_TRUE(fs::exists(path("spichrz.sqlite-wal")));
    EXPECT_EQ(indexes(), "A B C");
}

TEST_F(DbfFiles, ADamagedFileIsNamedAndLeftAsItIs) {
    Row row = item("A", "", 12.5_d);
    row[DATA] = Date(2025, 1, 31);
    row[OPIS] = std::string(200, 'x');
    append(row);
    append(item("B"));
    storage.close();
    const std::string dbf = read("ITEMS.dbf");
    const std::string memos = read("ITEMS.fpt");

    const std::pair<std::string, std::string> damages[] = {
        {"ITEMS.dbf", dbf.substr(0, dbf.size() - 20)},
        {"ITEMS.dbf", dbf.substr(0, 100)},
        {"ITEMS.dbf", ""},
        {"ITEMS.dbf", std::string(dbf).replace(4, 1, "\1")},
        {"ITEMS.dbf", std::string(dbf.size(), '\3')},
        {"ITEMS.dbf", replaced(dbf, "12.5000", "1#.5000")},
        {"ITEMS.dbf", replaced(dbf, "20250131", "20250231")},
        {"ITEMS.dbf", replaced(dbf, " B ", "?B ")},
        {"ITEMS.dbf", replaced(dbf, " B ", " A ")},
        {"ITEMS.fpt", memos.substr(0, 600)},
    };
    for (const auto& [name, bytes] : damages) {
        const std::string sound = read(name);
        write(name, bytes);
        EXPECT_THAT(failureOf([&] { storage.reopen(); }), AllOf(HasSubstr("Plik"), HasSubstr("ITEMS")));
        EXPECT_EQ(read(name), bytes);
        write(name, sound);
    }
    storage.reopen();
    EXPECT_EQ(indexes(), "A B");
}

TEST_F(DbfFiles, AFullDiskFailsTheStepAndHarmsNothing) {
    append(item("A"));
    OtherWorkstation other(storage, [] {
        limitFiles(1000);
        if (failureOf([] { append(item("B")); }).find("brak miejsca") == std::string::npos) throw Failure("no error");
        limitFiles(RLIM_INFINITY);
        append(item("C"));
    });
    EXPECT_EQ(other.finish(), "");
    EXPECT_EQ(indexes(), "A C");
    rebuild();
    EXPECT_EQ(indexes(), "A C");
}

TEST_F(DbfFiles, AStepThatReachedOnlyTheJournalStandsAndStopsFurtherOnes) {
    std::vector<Row> rows;
    for (int number = 0; number < 1000; ++number) rows.push_back(item(std::to_string(number)));
    appendAll(rows);
    storage.close();

    OtherWorkstation other(storage, [&] {
        limitFiles(fs::file_size(path("ITEMS.dbf")) + 100);
        append(item("A"));
        append(item("B"));
    });
    EXPECT_THAT(other.finish(), HasSubstr("ITEMS.dbf: brak miejsca na dysku"));
    storage.reopen();
    rebuild();
    EXPECT_EQ(from(items).count(), 1001);
    EXPECT_EQ((*from(items).last())[INDEX], "A");
}

TEST_F(DbfFiles, AReadOnlyFolderGivesAClearError) {
    append(item("A"));
    storage.close();
    const bool root = ::geteuid() == 0;
    fs::permissions(storage.folder(), fs::perms(0555));
    ASSERT_TRUE(!root || ::seteuid(65534) == 0);
    const std::string message = failureOf([&] { storage.reopen(); });
    ASSERT_TRUE(!root || ::seteuid(0) == 0);
    fs::permissions(storage.folder(), fs::perms::owner_all);

    EXPECT_THAT(message, HasSubstr("brak prawa do zapisu"));
    storage.reopen();
    EXPECT_EQ(indexes(), "A");
}

}  // namespace
}  // namespace sp::test
