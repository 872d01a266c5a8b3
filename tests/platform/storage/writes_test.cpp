/*
 * Checks what rows look like after being appended, updated, saved, locked or removed, one by one
 * and in bulk, mostly by reading them again from the storage. A plain Row is a copy that does not
 * follow later writes; a LockedRow is a copy that is edited and then written with `save` or
 * `saveAll`. Several tests let a Transaction end without `commit`, which undoes its writes, and
 * then go on with the copies made inside or before it. Others reopen the storage, sometimes with
 * different table definitions, to see what was really kept.
 */
#include "sample_tables.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Writes = StorageTest;

// Spaces at the end of a text are dropped and those at its start kept, and the amount is rounded
// to four places, half away from zero: -99999.99985 becomes -99999.9999. `differences` must still
// find nothing between the row as given and as read.
TEST_F(Writes, EveryKindOfFieldComesBackAsStored) {
    Row row = item("Żółć  ", " zażółć gęślą jaźń ", -99999.99985_d);
    row[OPIS] = "Wiersz 'pierwszy'\r\n\"drugi\" \\ €  ";
    row[LIMIT] = 999999.99_d;
    row[DATA] = Date(2024, 2, 29);
    row[USLUGA] = true;
    row[NUMER] = -9999;
    const Row stored = append(row);
    const Row blank = append(Row(items));
    storage.reopen();

    // The row that `append` gives back must already look like the one read after reopening.
    for (const Row& read : {stored, *reread(stored)}) {
        EXPECT_EQ(read[INDEX], "Żółć");
        EXPECT_EQ(read[NAZWA], " zażółć gęślą jaźń");
        EXPECT_EQ(read[OPIS], "Wiersz 'pierwszy'\r\n\"drugi\" \\ €");
        EXPECT_EQ(read[STAN], -99999.9999_d);
        EXPECT_TRUE(read.differences(row).empty());
    }
    EXPECT_TRUE(reread(blank)->differences(Row(items)).empty());
}

TEST_F(Writes, WhatAFieldCannotHoldIsRefused) {
    // Letters of two bytes in UTF-8: the width of a field counts characters, for this text fits
    // where thirteen digits do not.
    const Row stored = append(item("ŻŻŻŻŻŻŻŻŻŻŻŻ"));
    // LIMIT is checked after rounding, so 999999.995 fails as 1000000.00. The minus sign takes a
    // place too: -99999.99 fits and -100000 does not. Among the texts are a letter that code page
    // 1250 lacks, a byte that is not valid UTF-8 by itself, and a zero byte, whose length is given
    // because the literal would otherwise end at it.
    const std::pair<std::function<void(Row&)>, const char*> cases[] = {
        {[](Row& row) { row[INDEX] = "1234567890123"; }, "nie mieści się w polu INDEX"},
        {[](Row& row) { row[LIMIT] = 999999.995_d; }, "nie mieści się w polu LIMIT"},
        {[](Row& row) { row[LIMIT] = -100000; }, "nie mieści się w polu LIMIT"},
        {[](Row& row) { row[STAN] = 1000000000000000000000000.0_d; }, "nie mieści się w polu STAN"},
        {[](Row& row) { row[NUMER] = 100000; }, "nie mieści się w polu NUMER"},
        {[](Row& row) { row[NAZWA] = "Щ"; }, "strony kodowej 1250"},
        {[](Row& row) { row[OPIS] = "\xB9"; }, "strony kodowej 1250"},
        {[](Row& row) { row[OPIS] = std::string("a\0b", 3); }, "strony kodowej 1250"},
    };
    for (const auto& [spoil, message] : cases) {
        Row row = item("B");
        // Setting the field does not fail; the refusal comes from the write, which is why this
        // call stands outside `failureOf`.
        spoil(row);
        EXPECT_THAT(failureOf([&] { append(row); }), HasSubstr(message));
        EXPECT_THAT(failureOf([&] { update(stored, spoil); }), HasSubstr(message));
    }
    // The refused writes have left no row behind and the stored one unchanged.
    EXPECT_EQ(from(items).count(), 1);
    EXPECT_TRUE(reread(stored)->differences(stored).empty());

    // The same rule answers beforehand.
    EXPECT_TRUE(fits(LIMIT, 999999.994_d));
    EXPECT_TRUE(fits(LIMIT, -99999.99_d));
    EXPECT_FALSE(fits(LIMIT, 999999.995_d));
    EXPECT_FALSE(fits(LIMIT, -100000));
    EXPECT_FALSE(fits(STAN, 1000000000000000000000000.0_d));
}

TEST_F(Writes, OrderOfEntryOutlivesUpdatesAndDeletesAndNumbersAreNotReused) {
    const Row c = append(item("C"));
    append(item("A"));
    const Row b = append(item("B"));
    // Growing a row must not move it in the order of entry.
    update(c, [](Row& row) { row[NAZWA] = std::string(300, 'x'); });
    remove(b);
    storage.reopen();

    // The removed row was the last one, and its number is still not given out again. Otherwise `b`
    // would now stand for a different row.
    EXPECT_GT(append(item("0")).id(), b.id());
    EXPECT_EQ(indexes(), "C A 0");
    EXPECT_THAT(failureOf([&] { remove(b); }), HasSubstr("usunięty"));
    EXPECT_THAT(failureOf([&] { update(b, [](Row&) {}); }), HasSubstr("usunięty"));
    EXPECT_FALSE(tryLock(b));
}

TEST_F(Writes, ADuplicateKeyIsRefusedAndTheTransactionGoesOn) {
    append(header(2024, 1));
    Transaction transaction;
    const Row second = append(header(2025, 1));
    EXPECT_THROW(append(header(2024, 1)), DuplicateKey);
    EXPECT_THROW(update(second, [](Row& row) { row[ROK] = 2024; }), DuplicateKey);
    // The bulk append fails as a whole: 2023 is free and comes before the duplicate, yet it is
    // missing from the result below. The rows written earlier in the transaction stay, and it can
    // still be committed.
    EXPECT_THROW(appendAll({header(2023, 1), header(2024, 1)}), DuplicateKey);
    append(header(2022, 1));
    transaction.commit();

    EXPECT_THAT(column(from(headers), ROK), ElementsAre(2024, 2025, 2022));
}

TEST_F(Writes, AnInnerTransactionIsASavepoint) {
    std::string seenAfterwards;
    {
        Transaction outer;
        append(item("A"));
        {
            Transaction inner;
            append(item("B"));
            // The action is handed in by an inner transaction that is then given up together with
            // B, yet it runs all the same. It waits for the outer commit, not for the inner one
            // below, and therefore sees "A C".
            Transaction::afterwards([&] { seenAfterwards = indexes(); });
        }
        Transaction inner;
        append(item("C"));
        inner.commit();
        EXPECT_EQ(seenAfterwards, "");
        outer.commit();
    }
    EXPECT_EQ(seenAfterwards, "A C");

    std::optional<Row> undone;
    {
        Transaction outer;
        Transaction inner;
        undone = append(item("D"));
        // Committing the inner transaction settles nothing by itself: the outer one is given up,
        // and D goes with it.
        inner.commit();
    }
    append(item("E"));
    EXPECT_EQ(indexes(), "A C E");
    EXPECT_FALSE(reread(*undone));
}

TEST_F(Writes, SavingWritesOnlyWhatWasSetAndCanBeRepeatedAfterARollback) {
    LockedRow edited = lock(append(item("A", "stara", 1)));
    // `edited` still holds the 1 it was locked with. Its STAN was never set, so `save` must leave
    // the stored 5 alone.
    update(edited, [](Row& row) { row[STAN] = 5; });
    edited[NAZWA] = "nowa";
    {
        Transaction givenUp;
        // The write is undone, but `edited` must go on treating NAZWA as changed, or the `save`
        // after the rollback would write nothing.
        edited.save();
    }
    EXPECT_EQ((*reread(edited))[NAZWA], "stara");

    edited.save();
    EXPECT_EQ((*reread(edited))[NAZWA], "nowa");
    EXPECT_EQ((*reread(edited))[STAN], 5);
}

// DLUGOSC of a header is the length of the name of the item its INDEX points to, 3 for A and 5 for
// B. A save must work it out from the INDEX now stored, not from the one in the locked copy.
TEST_F(Writes, ASaveWorksComputedFieldsOutFromWhatThisWorkstationWroteSinceTheLock) {
    append(item("A", "abc"));
    append(item("B", "abcde"));
    const Row stored = append(header(2025, 1, "A"));

    LockedRow edited = lock(stored);
    // The copy in `edited` still says A, which would give 3.
    update(stored, [](Row& row) { row[INDEX] = "B"; });
    edited[OPIS] = "po zmianie";
    edited.save();
    EXPECT_EQ(edited[DLUGOSC], 5);

    std::optional<LockedRow> undone;
    {
        Transaction givenUp;
        update(stored, [](Row& row) { row[INDEX] = "A"; });
        // Locked while INDEX was A for the moment. The rollback brings back B, so the later save
        // of this copy must again arrive at 5.
        undone = lock(stored);
    }
    (*undone)[OPIS] = "po wycofaniu";
    undone->save();
    EXPECT_EQ((*undone)[DLUGOSC], 5);
    EXPECT_EQ((*reread(stored))[INDEX], "B");
    EXPECT_EQ((*reread(stored))[OPIS], "po wycofaniu");
}

TEST_F(Writes, ASaveLeavesAllComputedFieldsAsItWorkedThemOutThoughAnotherWorkstationWorkedThemOutAnew) {
    // As invoice numbers are read by the firm's formats, which each workstation takes in a moment after a change.
    static int format = 1;
    constexpr auto WZOR = intField("WZOR", 5);
    // Both computed fields depend on `format`, and WZOR on nothing else, so it can change in the
    // storage without any field of the row being set.
    static const Table numbers({
        .name = "NUMBERS",
        .fields = {NUMER, OPIS},
        .computed = {{DLUGOSC, [](const Row& row) -> Value { return row[NUMER] * format; }},
                     {WZOR, [](const Row&) -> Value { return format; }}},
    });
    storage.options().tables = {&numbers};
    storage.reopen();
    Row row(numbers);
    row[NUMER] = 2;
    const Row stored = append(row);

    LockedRow edited = lock(stored);
    // The other workstation has its own `format`: the 2 does not reach this one. After its
    // `recompute` the row stores 2 * 2 = 4 and 2.
    EXPECT_EQ(OtherWorkstation(storage,
                               [] {
                                   format = 2;
                                   recompute(numbers);
                               })
                  .finish(),
              "");
    edited[NUMER] = 3;
    // Here the fields come to 3 * 1 = 3 and 1. WZOR is what `edited` held all along, but it must
    // be written anyway, or the 2 from the other workstation would stay beside a DLUGOSC of 3.
    edited.save();
    EXPECT_EQ(edited[DLUGOSC], 3);
    EXPECT_EQ((*reread(stored))[DLUGOSC], 3);
    EXPECT_EQ((*reread(stored))[WZOR], 1);
}

TEST_F(Writes, LockingAndSavingInBulkActLikeRowByRow) {
    // Past the length at which a list of numbers goes to the storage as one value.
    std::vector<Row> rows;
    for (int number = 0; number < 30; ++number) rows.push_back(append(item("I" + std::to_string(number), "", number)));
    for (const std::vector<Row>& wanted : {std::vector<Row>(rows.begin(), rows.begin() + 2), rows}) {
        std::vector<RowId> ids;
        for (const Row& row : wanted) ids.push_back(row.id());
        EXPECT_EQ(from(items).withIds(ids).count(), std::ssize(wanted));
    }
    EXPECT_EQ(from(items).withIds({}).count(), 0);

    // Read afresh, not as given; another write of this workstation meanwhile stays.
    update(rows[3], [](Row& row) { row[NAZWA] = "wcześniej"; });
    std::vector<LockedRow> locked = lockAll(rows);
    ASSERT_EQ(locked.size(), rows.size());
    EXPECT_EQ(locked[3][NAZWA], "wcześniej");
    update(rows[5], [](Row& row) { row[NAZWA] = "w międzyczasie"; });
    // Points into `locked`, so that vector must not grow or shrink from here on.
    std::vector<LockedRow*> saved;
    for (LockedRow& row : locked) {
        // Rows with odd numbers are saved without a change, so the bulk save meets both kinds.
        if (row.id() % 2 == 0) row[STAN] += 100;
        saved.push_back(&row);
    }
    {
        Transaction givenUp;
        saveAll(saved);
    }
    EXPECT_EQ((*reread(rows[4]))[STAN], 4);
    // Repeats the save that was undone. The sum was made in the copy, so it is written as a value
    // and not added twice: rows[4] holds 4 after the rollback and, if its number is even, 104 now.
    saveAll(saved);
    for (const Row& row : rows) {
        const Row stored = *reread(row);
        EXPECT_EQ(stored[STAN], row[STAN] + (row.id() % 2 == 0 ? 100 : 0));
    }
    // Written after the lock and never set in the locked copy, so the bulk save must not put the
    // old name back.
    EXPECT_EQ((*reread(rows[5]))[NAZWA], "w międzyczasie");

    // A row given twice is saved over its own first save.
    LockedRow first = lock(rows[0]);
    LockedRow second = lock(rows[0]);
    first[NAZWA] = "pierwszy";
    second[STAN] = 7;
    // Two copies of one row with different fields set; neither may overwrite the other's field
    // with the value it read.
    const std::vector<LockedRow*> twice = {&first, &second};
    saveAll(twice);
    EXPECT_EQ((*reread(rows[0]))[NAZWA], "pierwszy");
    EXPECT_EQ((*reread(rows[0]))[STAN], 7);

    // The locks this workstation holds on the row do not stop it from removing the row itself.
    remove(rows[7]);
    EXPECT_THAT(failureOf([&] { (void)lockAll(rows); }), HasSubstr("usunięty"));
    locked[6][NAZWA] = "zmieniony";
    locked[7][NAZWA] = "zmieniony";
    EXPECT_THAT(failureOf([&] { saveAll(saved); }), HasSubstr("usunięty"));
}

TEST_F(Writes, BulkWritesAndComputedFields) {
    append(item("A", "abc"));
    std::vector<Row> rows;
    for (int number = 1; number <= 350; ++number) rows.push_back(header(2024 + number % 2, number, "A"));
    appendAll(rows);
    EXPECT_EQ(from(headers).where(DLUGOSC == 3).count(), 350);

    // Numbers 51 to 350 become 1051 to 1350. They still meet the condition after the change, and
    // the count of 300 shows that no row is taken twice.
    EXPECT_EQ(updateAll(from(headers).where(NUMER > 50).only({NUMER}), [](Row& row) { row[NUMER] += 1000; }), 300);
    // Removes 1052 to 1350, which leaves 1 to 50 and 1051: the 51 rows counted below.
    EXPECT_EQ(removeAll(from(headers).where(NUMER > 1051)), 299);
    updateAll(from(items), [](Row& row) { row[NAZWA] = "abcde"; });
    // Takes the new item names into the headers already stored, whose DLUGOSC goes from 3 to 5.
    recompute(headers);

    EXPECT_EQ(from(headers).where(DLUGOSC == 5).count(), 51);
    EXPECT_EQ((*from(headers).last())[NUMER], 1051);
}

TEST_F(Writes, OpeningAddsMissingTablesFieldsAndOrdersAndKeepsTheRows) {
    constexpr auto longIndex = textField("INDEX", 20);
    constexpr auto fineLimit = decimalField("LIMIT", 12, 4);
    constexpr auto UWAGI = memoField("UWAGI");
    // Describes the stored table ITEMS anew: a new memo field, a longer INDEX, a finer LIMIT, a
    // computed field with an order by it, and no NAZWA. Static, because the storage options are
    // given its address.
    static const Table grown({
        .name = "ITEMS",
        .fields = {UWAGI, longIndex, OPIS, fineLimit, ROK},
        .orders = {{"dlugosc", {DLUGOSC}, true}},
        .computed = {{DLUGOSC, [](const Row& row) -> Value { return static_cast<int>(row[INDEX].size()); }}},
    });
    static const Table added({.name = "ADDED", .fields = {NUMER}});
    Row old = item("AB", "nazwa");
    old[LIMIT] = -12.5_d;
    old[OPIS] = "opis";
    append(old);
    append(item("C"));

    storage.options().tables = {&grown, &added};
    storage.reopen();
    // Finds the old row by a field that did not exist when it was written, so opening must have
    // worked it out for "AB".
    const Row kept = *from(grown).where(DLUGOSC == 2).first();
    EXPECT_EQ(kept[LIMIT], -12.5_d);
    EXPECT_EQ(kept[OPIS], "opis");
    update(kept, [&](Row& row) {
        row[INDEX] = "1234567890123456";
        row[LIMIT] = 0.1234_d;
        row[UWAGI] = "uwagi";
    });
    EXPECT_EQ((*reread(kept))[LIMIT], 0.1234_d);
    EXPECT_FALSE(from(added).exists());

    // Back to the first definition: the names must have survived although the table in between did
    // not mention them.
    storage.options().tables = {&items};
    storage.reopen();
    EXPECT_THAT(column(from(items), NAZWA), ElementsAre("nazwa", ""));
}

TEST_F(Writes, AnotherWorkstationSeesThemAndWeSeeIts) {
    append(item("A"));
    // The text is made from what the other workstation reads, so "AB" proves that it saw the A
    // written here.
    EXPECT_EQ(OtherWorkstation(storage, [] { append(item(indexes() + "B")); }).finish(), "");
    append(item("C"));
    EXPECT_EQ(indexes(), "A AB C");
}

}  // namespace
}  // namespace sp::test
