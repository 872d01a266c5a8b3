/*
 * Runs the storage layer on real DBF files and checks that the files, the SQLite copy beside them
 * and the rows the program sees agree. The fixture reads and writes raw bytes, plays another tool
 * that edits the files, and can delete the copy so that the next opening has to load it from the
 * files. Crashes and full disks are played in other processes, which are killed or held to a file
 * size limit. RandomSteps extends the same fixture and compares records with rows, field by field,
 * after steps drawn from a seeded generator.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "platform/storage/batch.h"
#include "platform/storage/dbf/dbf_file.h"
#include "platform/storage/engine/cell.h"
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
        // Skipping here, in SetUp, keeps the body of the test from running at all.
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
        // Only the first occurrence changes. If the text is not found, replace throws, so a test
        // cannot go on with bytes it failed to alter. Within a record, both texts need the same
        // length or the later fields would shift.
        return bytes.replace(bytes.find(from), from.size(), to);
    }

    /// What another tool does: a copy of the last record under another index, its record number and all.
    void appendAsAnotherTool(char index) const {
        // Byte 0 of a record is its deletion mark, so the index begins at byte 1.
        appendAsAnotherTool("ITEMS.dbf", [&](std::string& record) { record[1] = index; });
    }
    void appendAsAnotherTool(const std::string& name, const std::function<void(std::string&)>& edit) const {
        std::string bytes = read(name);
        // A DBF header keeps the record size in bytes 10 and 11, low byte first.
        const int size = static_cast<unsigned char>(bytes[10]) + 256 * bytes[11];
        // The file ends with a one-byte end mark, so the last record starts one record and one
        // byte before the end.
        std::string record = bytes.substr(bytes.size() - 1 - size, size);
        edit(record);
        // Raises only the low byte of the record count, so the table must hold fewer than 255
        // records.
        ++bytes[4];
        write(name, bytes.insert(bytes.size() - 1, record));
    }

    /// A line for each record, as python3-dbfread sees it.
    std::string readIndependently(const std::string& name) const {
        // UTF-8 mode keeps the output independent of the locale the tests run under.
        const std::string command =
            "PYTHONUTF8=1 /usr/bin/python3 -c \"import dbfread, sys\n"
            "for record in dbfread.DBF(sys.argv[1]): print(*record.values(), sep='|')\" " +
            path(name).string() + " >" + path("read.txt").string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        return read("read.txt");
    }

    void rebuild() {
        // The copy is closed before its file is removed. With it gone, whatever shows up after
        // reopen() was in the DBF files.
        storage.close();
        fs::remove(path("spichrz.sqlite"));
        storage.reopen();
    }

    /// No file of the process can grow beyond that size, which is what a full disk looks like.
    static void limitFiles(rlim_t size) {
        // Otherwise the signal would kill the process at the first write beyond the limit, and the
        // error path would never run.
        std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit stays infinite so that a later call can raise the soft one again.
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
    // The memo grows from a few letters to more than 200, so the update has to store it at its new
    // length.
    update(append(row), [&](Row& changed) { changed[OPIS] = longText; });
    remove(append(item("USUNIETY")));
    append(Row(items));
    append(header(2024, 1));
    update(append(header(2024, 2)), [](Row& moved) { moved[ROK] = 2025; });

    // The last column is the record number. The removed row had 2 and is no longer listed, so the
    // empty row follows with 3.
    EXPECT_EQ(readIndependently("ITEMS.dbf"), "Żółć|zażółć gęślą jaźń|" + longText +
                                                  "|-1234.5678|0.05|2024-02-29|True|-7|1\n"
                                                  "||None|0.0|0.0|None|False|0|3\n");
    EXPECT_EQ(readIndependently("2024/HEADERS.dbf"), "2024|1||None|1\n");
    // The row moved to another folder and kept its number 2.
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
    // Moves 200 of the 300 rows into the file of another year and leaves 100 behind.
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
    // One row was removed and one added, so the count is still 4200. I0002 now comes second but
    // keeps number 3, and Z gets 4201, as the freed number 2 is not used again.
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
        // The row is changed, and the next one removed, before either has reached the file. A
        // single live record with the final value must come of it.
        update(append(header(2025, 9)), [](Row& row) { row[NUMER] = 1; });
        remove(append(header(2025, 8)));
    }
    EXPECT_EQ(readIndependently("2025/HEADERS.dbf"), "2025|1||None|1\n");

    // This process stops inside its batch, so its two rows are in the copy but not yet in the
    // files.
    auto other = OtherWorkstation::staying(storage, [] {
        const StepBatch batch;
        append(header(2025, 2));
        append(header(2025, 3));
        OtherWorkstation::stay();
    });
    // They already show here, because reading goes to the copy.
    EXPECT_THAT(column(from(headers), NUMER), ElementsAre(1, 2, 3));
    other.kill();
    // Opening writes the steps of the killed process through. The rebuild then deletes the copy,
    // so the second check can pass only if they reached the file.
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
    // The row enters the 2024 file when row 2 is already there, and visits two more files before
    // it returns. Order by place in the files would therefore differ from order by record number,
    // which is what has to survive.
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
    // A copy that is no database at all must be built anew, just like one that is missing.
    write("spichrz.sqlite", std::string(5000, 'x'));
    storage.reopen();
    expectSame();
    // The highest number belonged to a removed row. It must not be given out again, even after two
    // rebuilds.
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

    // The new name takes seven bytes in Windows-1250, like the old one with its two padding
    // spaces. The space before B is the deletion mark of that record, and an asterisk there
    // deletes it.
    write("ITEMS.dbf", replaced(replaced(read("ITEMS.dbf"), "stara  ",
                                         "\xBF\xF3\xB3"
                                         "ciak"),
                                " B ", "*B "));
    // D repeats the record of C, so the file now holds the same record number twice and two
    // records that point at one memo.
    appendAsAnotherTool('D');
    fs::remove_all(path("2024"));
    storage.reopen();
    EXPECT_EQ(indexes(), "A C D");
    EXPECT_EQ(indexes(from(items).where(NAZWA == "żółciak")), "A");
    // The header in the 2024 folder went with it. The other shows 10 for item A: żółciak has three
    // letters of two bytes and four of one in UTF-8.
    EXPECT_THAT(column(from(headers), DLUGOSC), ElementsAre(10));

    storage.close();
    // Only the memo file changes here, so a check of the DBF file alone would miss it.
    write("ITEMS.fpt", replaced(read("ITEMS.fpt"), "notatka", "NOTATKA"));
    storage.reopen();
    // The last row is D. Its new memo must not be written over the one it shares with C, which has
    // to keep NOTATKA.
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
    // B lies before C in the file but is listed last: it came with a copy of the number of A,
    // which is taken, and so cannot keep it. C was added behind B, and not over it.
    EXPECT_EQ(indexes(), "Z C B");
}

TEST_F(DbfFiles, EmptyingATableOrAlmostReachesTheFile) {
    std::vector<Row> rows;
    for (int n = 0; n < 1500; ++n) rows.push_back(item("I" + std::to_string(n)));
    appendAll(rows);
    EXPECT_EQ(removeAll(from(items).where(INDEX != "I7")), 1499);
    rebuild();
    EXPECT_EQ(indexes(from(items)), "I7");

    // I7 is still in the table, so it is left out here to keep the indexes unique.
    rows.erase(rows.begin() + 7);
    appendAll(rows);
    EXPECT_EQ(removeAll(from(items)), 1500);
    rebuild();
    EXPECT_FALSE(from(items).exists());
    // Numbers 1 to 1500 and then 1501 to 2999 were used. The next is 3000, although the table was
    // empty when it was rebuilt.
    EXPECT_EQ(append(item("N")).id(), 3000);
}

TEST_F(DbfFiles, OneStepThatChangesScatteredRowsWritesEachOverItsOwnRecord) {
    std::string expected;
    for (int n = 0; n < 40; ++n) {
        const Row row = append(item("I" + std::to_string(n)));
        // Removes 5, 12, 19, 26 and 33, which leaves dead records between the live ones. A row's
        // position among the live rows therefore no longer tells its place in the file.
        if (n % 7 == 5) {
            remove(row);
        } else {
            expected += "I" + std::to_string(n) + (n % 3 == 0 || n > 33 ? "|nowa\n" : "|\n");
        }
    }
    updateAll(from(items), [](Row& row) {
        const int n = std::stoi(row[INDEX].substr(1));
        // Picks every third row and the unbroken run from 34 to 39, so single records and
        // neighbours are written in one step.
        if (n % 3 == 0 || n > 33) row[NAZWA] = "nowa";
    });

    std::string shown;
    std::istringstream lines(readIndependently("ITEMS.dbf"));
    for (std::string line; std::getline(lines, line);)
        shown += line.substr(0, line.find('|', line.find('|') + 1)) + "\n";
    EXPECT_EQ(shown, expected);
}

/// Steps at random over both sample tables, as seeded: rows added, changed, moved to another year and removed, some
/// added and changed or removed in one step; steps of a few rows, of hundreds, and of more than are written through a
/// chunk at a time; some in a batch, and some by a writer that is killed while it writes them through.
class RandomSteps : public DbfFiles {
protected:
    // Gives 0 up to bound - 1, so the bound must be positive.
    int below(int bound) { return static_cast<int>(random_() % bound); }
    bool chance(int percent) { return below(100) < percent; }

    // The limit counts pieces, not bytes, and the Polish letters take two bytes each. Spaces may
    // fall at either end.
    std::string text(int most) {
        static const char* const pieces[] = {"a", "Z", "7", " ", "ą", "Ż", "ó", "'", "-"};
        std::string made;
        for (int length = below(most + 1); length > 0; --length) made += pieces[below(std::size(pieces))];
        return made;
    }
    std::string memo() { return chance(25) ? "" : text(chance(20) ? 700 : 40) + (chance(30) ? "\r\nkoniec" : ""); }

    void change(Row& row) {
        if (chance(50)) row[NAZWA] = text(chance(20) ? 300 : 20);
        if (chance(30)) row[OPIS] = memo();
        // From -100.0000 to 100.0000. The limit below has two decimals and runs from -10000.00 to
        // 10000.00.
        if (chance(60)) row[STAN] = Decimal::fromScaled(below(2000001) - 1000000, 4);
        if (chance(20)) row[LIMIT] = Decimal::fromScaled(below(2000001) - 1000000, 2);
        // Days stop at 28 so that the date exists in any month.
        if (chance(20)) row[DATA] = chance(20) ? Date() : Date(1990 + below(40), 1 + below(12), 1 + below(28));
        if (chance(20)) row[USLUGA] = !row[USLUGA];
        if (chance(10)) row[NUMER] = below(10);
    }
    void move(Row& row) {
        // The year that comes out differs from the current one: 2024 has position 1, and (1 + 1 +
        // 0) % 3 gives 2025 while (1 + 1 + 1) % 3 gives 2023.
        if (chance(60)) row[ROK] = years[(row[ROK] - years[0] + 1 + below(2)) % 3];
        if (chance(50)) row[OPIS] = memo();
    }
    Row newItem(int tag) {
        Row row = item(fmt::format("I{}", items_++));
        change(row);
        // Set after change(), which may have put another number there.
        row[NUMER] = tag;
        return row;
    }
    Row newHeader() {
        Row row = header(years[below(3)], headers_++, fmt::format("T{}", below(10)));
        row[OPIS] = memo();
        return row;
    }

    /// Distinct rows of the table, scattered or neighbours, in random order and with no more than their numbers.
    std::vector<Row> some(const Table& table, int count) {
        std::vector<Row> all;
        for (const Row& row : from(table).only({}).rows()) all.push_back(row);
        std::vector<Row> picked;
        if (chance(50)) {
            // The start may be the very end, which picks nothing. This also covers an empty table,
            // as the bound is then 1.
            const auto first = all.begin() + below(all.size() + 1);
            picked.assign(first, first + std::min<std::ptrdiff_t>(count, all.end() - first));
        } else {
            std::ranges::sample(all, std::back_inserter(picked), count, random_);
        }
        // Both ways of picking keep the order of the table, so the shuffle is what makes the steps
        // reach rows out of order.
        std::ranges::shuffle(picked, random_);
        return picked;
    }

    void fewRows() {
        Transaction step;
        for (int count = below(6); count > 0; --count) {
            const Row added = append(newItem(below(10)));
            // A row added in this step may be changed, removed, or both before it has been written
            // through.
            if (chance(30)) update(added, [&](Row& row) { change(row); });
            if (chance(20)) remove(added);
        }
        for (const Row& row : some(items, below(8))) {
            if (chance(70)) {
                update(row, [&](Row& changed) { change(changed); });
            } else {
                remove(row);
            }
        }
        for (int count = below(4); count > 0; --count) {
            const Row added = append(newHeader());
            if (chance(30)) update(added, [&](Row& row) { move(row); });
            if (chance(15)) remove(added);
        }
        for (const Row& row : some(headers, below(6))) {
            if (chance(75)) {
                update(row, [&](Row& changed) { move(changed); });
            } else {
                remove(row);
            }
        }
        step.commit();
    }

    void manyItems() {
        Transaction step;
        const int percent = std::array{5, 40, 100}[below(3)];
        updateAll(from(items), [&](Row& row) {
            if (!chance(percent)) return;
            row[STAN] += 1;
            if (chance(25)) change(row);
        });
        std::vector<Row> rows;
        // Tops the table up to at least 300 rows: with 120 left it adds 180, plus up to 39 more.
        for (int count = std::max<int>(0, 300 - from(items).count()) + below(40); count > 0; --count) {
            rows.push_back(newItem(below(10)));
        }
        appendAll(rows);
        if (chance(40)) removeAll(from(items).where(NUMER == below(10)));
        step.commit();
    }

    void manyHeaders() {
        Transaction step;
        const int percent = std::array{5, 50, 100}[below(3)];
        updateAll(from(headers), [&](Row& row) {
            if (chance(percent)) move(row);
        });
        std::vector<Row> rows;
        for (int count = below(80); count > 0; --count) rows.push_back(newHeader());
        appendAll(rows);
        if (chance(30)) removeAll(from(headers).where(INDEX == fmt::format("T{}", below(10))));
        step.commit();
    }

    /// More rows of one file than are written through a chunk at a time: first added, then most of them removed,
    /// along with changes to the others.
    void flood() {
        std::vector<Row> rows;
        for (int count = 4100 + below(200); count > 0; --count) {
            rows.push_back(item(fmt::format("I{}", items_++)));
            // The tag 99 lies outside the 0 to 9 that other rows carry, so ebb() can find these
            // rows again. About two in a hundred get an ordinary tag and stay behind.
            rows.back()[NUMER] = chance(98) ? flooding : below(10);
        }
        appendAll(rows);
    }
    void ebb() {
        Transaction step;
        removeAll(from(items).where(NUMER == flooding));
        updateAll(from(items), [&](Row& row) {
            if (chance(50)) change(row);
        });
        step.commit();
    }

    void anyStep() {
        // Over half of the steps touch a few rows, a quarter many items and a fifth many headers.
        const int kind = below(100);
        if (kind < 55) {
            fewRows();
        } else if (kind < 80) {
            manyItems();
        } else {
            manyHeaders();
        }
    }

    /// The rows of the copy, each checked against the files: one live record for each, in the file of its year and
    /// with its values, and no live record of a row that is gone.
    std::vector<Row> rowsAsInTheFiles(const Table& table) {
        std::vector<Row> rows = stored(table);
        std::unordered_map<RowId, std::size_t> at;
        // Maps each record number to the position of its row, so records can be looked up in
        // whatever order the files hold them.
        for (std::size_t row = 0; row < rows.size(); ++row) at.emplace(rows[row].id(), row);
        std::vector<bool> seen(rows.size());

        const auto& year = table.declaration().folderPerYear;
        const std::string name = std::string(table.name()) + ".dbf";
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(storage.folder())) {
            // Tables with a folder per year have their file in the subfolders. Entries without
            // such a file are passed over.
            if (year && fs::exists(entry.path() / name)) files.push_back(entry.path() / name);
        }
        if (!year) files.push_back(path(name));

        std::string faults;
        const auto fault = [&](const fs::path& file, RowId id, std::string_view what) {
            // Stops after five faults, so one shifted file does not fill the report with thousands
            // of lines.
            if (std::ranges::count(faults, '\n') < 5) faults += fmt::format("{} {}: {}\n", file.string(), id, what);
        };
        const std::vector<AnyField>& fields = table.declaration().fields;
        for (const fs::path& file : files) {
            storage::DbfFile dbf(file);
            const auto& ids = dbf.column(storage::idField);
            std::vector<const storage::DbfFile::Column*> columns;
            for (const AnyField& field : fields) columns.push_back(&dbf.column(field));
            // Null for the headers, whose file has no such field.
            const auto* noted = dbf.columnIfAny(UWAGI);
            dbf.forEach([&](std::int64_t place, std::string_view record) {
                const RowId id = storage::DbfFile::idIn(record, ids);
                // The program does not know this field, so its value stays with the place in the
                // file and reveals a record written over another row's. Number 7 must carry U7,
                // and 301 nothing. The test stands before the one for deleted records so that
                // those are checked too.
                if (noted &&
                    dbf.get(place, record, *noted, UWAGI).text != (id <= notedRows ? fmt::format("U{}", id) : "")) {
                    fault(file, id, "the record of another row");
                }
                if (dbf.deleted(place, record)) return;
                const auto found = at.find(id);
                if (found == at.end()) return fault(file, id, "a live record of a row that is gone");
                if (seen[found->second]) return fault(file, id, "a second live record");
                seen[found->second] = true;
                const Row& row = rows[found->second];
                // This index hides the map of the same name, which is not needed again for this
                // record.
                for (std::size_t at = 0; at < fields.size(); ++at) {
                    const storage::Cell cell = dbf.get(place, record, *columns[at], fields[at]);
                    const Value& value = row.value(fields[at]);
                    // Texts must match exactly. Other values are compared as the field stores
                    // them.
                    if (storage::isText(fields[at].kind)
                            ? cell.text != std::get<std::string>(value)
                            : !storage::sameWhenStored(fields[at], storage::toValue(fields[at], cell.number), value)) {
                        fault(file, id, fields[at].name);
                    }
                }
                if (year && file.parent_path().filename() != std::to_string(row[*year])) {
                    fault(file, id, "in the file of another year");
                }
            });
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Catches a row that no live record was found for.
            if (!seen[row]) fault(name, rows[row].id(), "no live record");
        }
        EXPECT_EQ(faults, "");
        return rows;
    }

    static std::vector<Row> stored(const Table& table) {
        std::vector<Row> rows;
        for (const Row& row : from(table).rows()) rows.push_back(row);
        return rows;
    }
    using Rows = std::array<std::vector<Row>, 2>;
    // Items come first here and in rowsAsInTheFiles(), as expectSame() pairs the tables by
    // position.
    static Rows stored() { return {stored(items), stored(headers)}; }
    Rows rowsAsInTheFiles() { return {rowsAsInTheFiles(items), rowsAsInTheFiles(headers)}; }

    // A failed assertion leaves only this function, and the calling test goes on.
    static void expectSame(const Rows& rows, const Rows& expected) {
        for (std::size_t table = 0; table < rows.size(); ++table) {
            ASSERT_EQ(rows[table].size(), expected[table].size());
            for (std::size_t row = 0; row < rows[table].size(); ++row) {
                ASSERT_EQ(rows[table][row].id(), expected[table][row].id());
                ASSERT_TRUE(rows[table][row].differences(expected[table][row]).empty()) << rows[table][row].id();
            }
        }
    }

    /// A field of the items that another tool keeps in their file, for the rows that were there at the start.
    static constexpr auto UWAGI = textField("UWAGI", 8);
    static constexpr int notedRows = 300;
    // The same table with one field more. It serves only to create and fill the file, and the
    // plain items table takes over afterwards.
    static inline const Table notedItems{{
        .name = "ITEMS",
        .fields = {INDEX, NAZWA, OPIS, STAN, LIMIT, DATA, USLUGA, NUMER, UWAGI},
    }};

    static constexpr int years[] = {2023, 2024, 2025};
    static constexpr int flooding = 99;
    std::mt19937 random_;
    int items_ = 0;
    int headers_ = 0;
};

TEST_F(RandomSteps, EveryRecordHoldsItsRowAsTheCopyHasIt) {
    for (const unsigned seed : {1U, 2U}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        random_.seed(seed);
        items_ = headers_ = 0;
        // The storage has to let go of its files before the folder is emptied for the next seed.
        storage.close();
        for (const auto& entry : fs::directory_iterator(storage.folder())) fs::remove_all(entry.path());
        storage.options().tables = {&headers, &notedItems};
        storage.reopen();
        std::vector<Row> rows;
        while (rows.size() < notedRows) {
            rows.emplace_back(notedItems).copyCommon(newItem(below(10)));
            // The size already counts this row, so the first gets U1, which matches its record
            // number 1.
            rows.back()[UWAGI] = fmt::format("U{}", rows.size());
        }
        while (rows.size() < notedRows + 200) rows.push_back(newHeader());
        appendAll(rows);
        // From here on the program works without UWAGI, although the file still has it.
        storage.options().tables = {&headers, &items};
        storage.reopen();
        rowsAsInTheFiles();

        for (int step = 0; step < 10; ++step) {
            SCOPED_TRACE(fmt::format("step {}", step));
            if (step == 2) {
                // Killed at some moment of writing a step through, or after.
                const int wait = below(20000);
                auto writer = OtherWorkstation::staying(storage, [&] {
                    flood();
                    {
                        const StepBatch batch;
                        anyStep();
                        ebb();
                        // Reported just before the batch ends, because its end is what writes the
                        // steps to the files. The wait of up to 20 milliseconds then runs
                        // alongside that writing.
                        OtherWorkstation::ready();
                    }
                    OtherWorkstation::stay();
                });
                std::this_thread::sleep_for(std::chrono::microseconds(wait));
                writer.kill();
                // The numbers that it gave its rows.
                items_ += 10000;
                // The other process counted in memory of its own. flood() uses at most 4299
                // numbers and a step a few hundred, so 10000 is clear of them.
                headers_ += 10000;
                // Its steps are in the copy. Opening writes them through, and loads anew the files that were being
                // written, from those files.
                const Rows committed = stored();
                storage.reopen();
                expectSame(rowsAsInTheFiles(), committed);
                continue;
            }
            if (step == 6) {
                const StepBatch batch;
                for (int count = 2 + below(3); count > 0; --count) anyStep();
            } else {
                anyStep();
            }
            rowsAsInTheFiles();
        }

        const Rows last = rowsAsInTheFiles();
        // The copy is built from the files alone, and must give the same rows in the same order.
        rebuild();
        expectSame(rowsAsInTheFiles(), last);
    }
}

TEST_F(DbfFiles, ARebuildNeedsTheFolderToItself) {
    append(item("A"));
    auto other = OtherWorkstation::holding(storage, "S");
    // Changing the mode is refused as well while another workstation has the folder open.
    EXPECT_THROW(Connection::setSharedBetweenMachines(true), Failure);
    storage.close();
    // The file changed while the storage was closed, so opening must load it again. That cannot be
    // done beside a workstation that is still using the copy.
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
        // The file now names a computer other than this one while the folder is in use, and the
        // message must repeat that name.
        write("spichrz.host", "kasa2");
        EXPECT_THAT(failureOf([&] { storage.reopen(); }), HasSubstr("na komputerze kasa2"));
    }
    fs::remove(path("spichrz.host"));
    storage.reopen();
    Connection::setSharedBetweenMachines(true);
    rebuild();
    append(item("B"));
    // The write-ahead log of SQLite relies on memory shared within one machine, so it is not used
    // for a folder shared between several.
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

    // The cases are a file cut within the records, one cut within the header, an empty one, a
    // count of 1 for two records, a file of one repeated byte, a stray character in a number, 31
    // February, an unknown deletion mark, two items with the same index, and a memo cut short. For
    // the last, the header takes 512 bytes, so 600 leave 88 of a text of 200.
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
        // The refusal must not have touched the damaged bytes. The sound ones are put back next,
        // so that each case starts with a single damage.
        EXPECT_EQ(read(name), bytes);
        write(name, sound);
    }
    storage.reopen();
    EXPECT_EQ(indexes(), "A B");
}

// The rebuild adapts sound files only once it has read every file of the folder.
TEST_F(DbfFiles, AFolderThatIsRefusedKeepsItsFilesAsTheyWere) {
    append(header(2025, 1));
    append(item("A"));
    storage.close();
    // Turns the number 1 of the copied header into 2 but leaves its record number equal to the
    // first one's, so loading this file means altering it.
    appendAsAnotherTool("2025/HEADERS.dbf", [](std::string& record) { record[9] = '2'; });
    const std::string headersFile = read("2025/HEADERS.dbf");
    const std::string itemsFile = read("ITEMS.dbf");
    write("ITEMS.dbf", itemsFile.substr(0, 100));

    EXPECT_THAT(failureOf([&] { storage.reopen(); }), HasSubstr("ITEMS.dbf jest uszkodzony"));
    EXPECT_EQ(read("2025/HEADERS.dbf"), headersFile);

    write("ITEMS.dbf", itemsFile);
    storage.reopen();
    EXPECT_THAT(column(from(headers), NUMER), ElementsAre(1, 2));
    // Once the whole folder can be read, the repeated record number is replaced in the file.
    EXPECT_NE(read("2025/HEADERS.dbf"), headersFile);
}

TEST_F(DbfFiles, AFullDiskFailsTheStepAndHarmsNothing) {
    append(item("A"));
    // The limit holds for a whole process, so it is set in another one and does not hinder the
    // files of the test itself.
    OtherWorkstation other(storage, [] {
        limitFiles(1000);
        // A Failure thrown here ends up in the text that finish() returns, and an empty text means
        // success.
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
    // The limit below follows the size of this table, so the table is made large enough to leave
    // the copy room for one more step.
    for (int number = 0; number < 1000; ++number) rows.push_back(item(std::to_string(number)));
    appendAll(rows);
    storage.close();

    OtherWorkstation other(storage, [&] {
        // The 100 spare bytes are less than a record takes, so the step can be stored in the copy
        // but not in ITEMS.dbf.
        limitFiles(fs::file_size(path("ITEMS.dbf")) + 100);
        append(item("A"));
        append(item("B"));
    });
    EXPECT_THAT(other.finish(), HasSubstr("ITEMS.dbf: brak miejsca na dysku"));
    storage.reopen();
    rebuild();
    // A counts although its record did not fit at the time: opening wrote it through once there
    // was room, and the rebuild found it in the file. B was not stored.
    EXPECT_EQ(from(items).count(), 1001);
    EXPECT_EQ((*from(items).last())[INDEX], "A");
}

TEST_F(DbfFiles, AReadOnlyFolderGivesAClearError) {
    append(item("A"));
    storage.close();
    // Permission bits do not stop root, so under root the test takes on an unprivileged user for
    // the attempt.
    const bool root = ::geteuid() == 0;
    fs::permissions(storage.folder(), fs::perms(0555));
    ASSERT_TRUE(!root || ::seteuid(65534) == 0);
    const std::string message = failureOf([&] { storage.reopen(); });
    // Root is restored first, as the unprivileged user may not change the permissions of a folder
    // it does not own.
    ASSERT_TRUE(!root || ::seteuid(0) == 0);
    fs::permissions(storage.folder(), fs::perms::owner_all);

    EXPECT_THAT(message, HasSubstr("brak prawa do zapisu"));
    storage.reopen();
    EXPECT_EQ(indexes(), "A");
}

}  // namespace
}  // namespace sp::test
