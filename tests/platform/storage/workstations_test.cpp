/*
 * Checks how row locks, named sections and transactions hold between workstations that share one
 * storage. OtherWorkstation plays the other side: it runs an action to its end and gives back the
 * failure text from `finish`, or it holds a lock or stays inside an action until it is killed or
 * goes out of scope. This side meanwhile tries the same rows and sections. Guards are values whose
 * end lets go of a lock, so the scopes and `reset` calls in the tests are part of what is checked.
 */
#include <thread>

#include "sample_tables.h"

namespace sp::test {
namespace {

using testing::HasSubstr;
using Mode = SekcjaSieciowa::Mode;

class Workstations : public StorageTest {
protected:
    // Tries the section from another workstation, which lets go again as its action ends. An empty
    // text from `finish` means that it got in, so a `true` here leaves nothing locked behind.
    bool othersCanEnter(const char* section, Mode mode = Mode::Exclusive) {
        return OtherWorkstation(storage,
                                [&] {
                                    const Transaction triesOnce;
                                    const Lock held = SekcjaSieciowa::wejdz(section, mode);
                                })
            .finish()
            .empty();
    }
};

TEST_F(Workstations, LockingInBulkFailsWhereRowByRowWould) {
    const Row earlier = append(item("A"));
    const Row held = append(item("B"));
    auto holder = OtherWorkstation::holding(storage, held);
    EXPECT_THROW((void)lockAll({earlier, held}), LockRefused);
    // The second row is still held elsewhere, yet the message must now speak of the deleted one:
    // it comes first in the list, and the first row that fails decides the error, as it would when
    // locking one by one.
    remove(earlier);
    EXPECT_THAT(failureOf([&] { (void)lockAll({earlier, held}); }), HasSubstr("usunięty"));
}

TEST_F(Workstations, BulkLocksTakeNoneAfterTheRefusedOneAndKeepTheirCounts) {
    const std::vector<Row> rows = {append(item("A")), append(item("B")), append(item("C"))};
    // The same probe as `othersCanEnter`, for a row.
    const auto othersCanLock = [&](const Row& row) {
        return OtherWorkstation(storage,
                                [&] {
                                    const Transaction triesOnce;
                                    (void)lock(row);
                                })
            .finish()
            .empty();
    };
    {
        const auto holder = OtherWorkstation::holding(storage, rows[1]);
        EXPECT_THROW((void)lockAll(rows), LockRefused);
        const auto sectionHolder = OtherWorkstation::holding(storage, "B");
        // A section without a mode is wanted exclusively. The refusal must name the section that
        // stood in the way, here the second of the three.
        const std::vector<SekcjaSieciowa::Wanted> sections = {{"A"}, {"B", Mode::Shared}, {"C"}};
        EXPECT_THAT(failureOf([&] { (void)SekcjaSieciowa::enterAll(sections); }), HasSubstr(": B."));
    }
    // A was free and came before the refused B, so its lock must have been given back; C came
    // after it and must not have been left locked.
    EXPECT_TRUE(othersCanLock(rows[0]) && othersCanLock(rows[2]));
    EXPECT_TRUE(othersCanEnter("A") && othersCanEnter("C"));

    // A section held already, shared, and one given twice are counted as `wejdz` counts them.
    auto reader = SekcjaSieciowa::tryEnter("S", Mode::Shared);
    const std::vector<SekcjaSieciowa::Wanted> sections = {{"A"}, {"S"}, {"B", Mode::Shared}, {"B", Mode::Shared}};
    // Kept in an optional so that `reset` ends all the guards at once.
    std::optional<std::vector<Lock>> held = SekcjaSieciowa::enterAll(sections);
    ASSERT_EQ(held->size(), sections.size());
    EXPECT_FALSE(othersCanEnter("A") || othersCanEnter("S", Mode::Shared) || othersCanEnter("B"));
    EXPECT_TRUE(othersCanEnter("B", Mode::Shared));
    // Drops the first of the two shared guards on B. The second still counts, so nobody else can
    // enter B exclusively.
    held->erase(held->begin() + 2);
    EXPECT_FALSE(othersCanEnter("B"));
    held.reset();
    // With the bulk guards gone, S falls back from exclusive to the shared hold of `reader`:
    // others may read it but not take it for themselves.
    EXPECT_TRUE(othersCanEnter("A") && othersCanEnter("S", Mode::Shared) && othersCanEnter("B"));
    EXPECT_FALSE(othersCanEnter("S"));
    reader.reset();

    // Locks let go of together are held until the last guard has ended.
    {
        const ReleaseTogether together;
        std::vector<LockedRow> locked = lockAll(rows);
        // Ends the row guards while `together` still lives; the rows come free at the closing
        // brace.
        locked.clear();
        EXPECT_FALSE(othersCanLock(rows[0]) || othersCanLock(rows[2]));
    }
    EXPECT_TRUE(othersCanLock(rows[0]) && othersCanLock(rows[1]) && othersCanLock(rows[2]));
}

TEST_F(Workstations, ALockIsRefusedUntilItsHolderIsKilled) {
    const Row held = append(item("A"));
    const Row free = append(item("B"));
    auto rowHolder = OtherWorkstation::holding(storage, held);
    auto sectionHolder = OtherWorkstation::holding(storage, "Remanent");

    EXPECT_FALSE(tryLock(held));
    // Writing needs the row's lock as well, so removing or updating a row held elsewhere is
    // refused, even with a change that does nothing.
    EXPECT_THROW(remove(held), LockRefused);
    EXPECT_THROW(update(held, [](Row&) {}), LockRefused);
    EXPECT_THAT(failureOf([] { (void)SekcjaSieciowa::wejdz("Remanent", Mode::Shared); }), HasSubstr("Remanent"));
    EXPECT_TRUE(tryLock(free));
    EXPECT_TRUE(SekcjaSieciowa::tryEnter("Inna"));

    // A killed holder leaves no lock behind: the row and the section can be taken without any
    // clearing up.
    rowHolder.kill();
    sectionHolder.kill();
    EXPECT_TRUE(tryLock(held));
    EXPECT_TRUE(SekcjaSieciowa::tryEnter("Remanent"));
}

TEST_F(Workstations, LocksAreCountedAndSharedOnesAdmitEachOther) {
    auto shared = SekcjaSieciowa::tryEnter("S", Mode::Shared);
    // Two exclusive entries on top of a shared one. Dropping the first leaves the second in force,
    // so even readers stay out; dropping both brings back the shared hold.
    auto first = SekcjaSieciowa::tryEnter("S");
    auto second = SekcjaSieciowa::tryEnter("S");
    first.reset();
    EXPECT_FALSE(othersCanEnter("S", Mode::Shared));

    second.reset();
    EXPECT_TRUE(othersCanEnter("S", Mode::Shared));
    {
        const auto reader = OtherWorkstation::holding(storage, "S", Mode::Shared);
        // This workstation's shared hold cannot grow to an exclusive one while another reader is
        // inside. The failed attempt must not cost it the shared hold, which the next check relies
        // on.
        EXPECT_FALSE(SekcjaSieciowa::tryEnter("S"));
    }
    EXPECT_FALSE(othersCanEnter("S"));

    shared.reset();
    EXPECT_TRUE(othersCanEnter("S"));
}

TEST_F(Workstations, ALockLastsUntilItsTransactionEnds) {
    const Row row = append(item("A"));
    auto other = OtherWorkstation::staying(storage, [&] {
        const Transaction transaction;
        update(row, [](Row& changed) { changed[STAN] = 1; });
        // Stays with the transaction open, so the change to 1 is neither committed nor undone
        // while this side looks. Reading gives the old 0 without waiting for the lock.
        OtherWorkstation::stay();
    });
    EXPECT_FALSE(tryLock(row));
    EXPECT_EQ((*reread(row))[STAN], 0);

    other.kill();
    EXPECT_EQ(lock(row)[STAN], 0);
    {
        // The guard is dropped at once and the transaction is given up; after both, the section
        // must be free again.
        const Transaction givenUp;
        (void)SekcjaSieciowa::wejdz("S");
    }
    EXPECT_TRUE(othersCanEnter("S"));
}

// Reading and writing the figure are two steps, so without the section two workstations could read
// the same value and one addition would be lost. Four of them adding 0.01 fifty times make 2.00,
// and the two settings of the loop together make the 4 checked at the end.
TEST_F(Workstations, FourAddingUnderASectionLoseNoUpdate) {
    const Row figure = append(item("A"));
    for (const bool shared : {false, true}) {
        Connection::setSharedBetweenMachines(shared);
        std::vector<OtherWorkstation> four;
        while (four.size() < 4) {
            four.emplace_back(storage, [&] {
                for (int step = 0; step < 50; ++step) {
                    const Lock section = SekcjaSieciowa::wejdz("Stan A");
                    const Decimal seen = (*reread(figure))[STAN];
                    update(figure, [&](Row& row) { row[STAN] = seen + 0.01_d; });
                }
            });
        }
        for (OtherWorkstation& other : four) EXPECT_EQ(other.finish(), "");
    }
    EXPECT_EQ((*reread(figure))[STAN], 4);
}

TEST_F(Workstations, AKilledWriterLeavesEachStepWholeOrAbsent) {
    const Row total = append(item("SUMA"));
    // One step adds two headers and raises the total by 2, all in one transaction. The first
    // header starts in 2020 to 2022 and is moved to 2030 to 2032, so an append and an update of
    // the same row share the step; the second has the year 2025 and no description.
    const auto writeForEver = [&] {
        while (true) {
            Transaction step;
            const int number = from(headers).nextFree(NUMER);
            Row first = header(2020 + number % 3, number);
            first[OPIS] = std::to_string(number);
            update(append(first), [](Row& row) { row[ROK] += 10; });
            append(header(2025, number));
            update(total, [&](Row& row) {
                row[STAN] += 2;
                row[OPIS] = std::to_string(number);
            });
            step.commit();
            OtherWorkstation::ready();
        }
    };
    // Holds after any number of whole steps: the total equals the count of headers, its
    // description is the number of the last step, and headers outside 2025 carry their own number.
    // After three steps that is 6, "3" and six rows.
    const auto expectWhole = [&] {
        const Row sum = *reread(total);
        ASSERT_EQ(sum[STAN], from(headers).count());
        ASSERT_EQ(sum[OPIS], (sum[STAN] / 2).toString());
        for (const Row& row : from(headers).where(ROK != 2025).rows()) ASSERT_EQ(row[OPIS], std::to_string(row[NUMER]));
    };

    for (int round = 0; round < 30; ++round) {
        // In every third round this workstation stays, and its next step finishes what the other left.
        const bool stays = round % 3 == 0;
        if (!stays) storage.close();
        auto writer = OtherWorkstation::staying(storage, writeForEver);
        // The pause grows from 0 to 3973 microseconds over the rounds, so that the kill falls at
        // different points of a step.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 137));
        writer.kill();
        if (stays) {
            // Touches a field that `expectWhole` does not look at, so this write leaves the sums
            // as they were.
            update(total, [](Row& row) { ++row[NUMER]; });
        } else {
            storage.reopen();
        }
        expectWhole();

        const auto steps = from(headers).count();
        storage.close();
        // The rows must come back from what else the folder holds, in the same number. The storage
        // is closed first so that the file is not in use when it goes.
        std::filesystem::remove(storage.folder() / "spichrz.sqlite");
        storage.reopen();
        expectWhole();
        ASSERT_EQ(from(headers).count(), steps);
    }
}

}  // namespace
}  // namespace sp::test
