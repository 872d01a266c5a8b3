/*
 * Writes rows of a number, a text and a number to a Spool and reads them back in the same order,
 * with reading and writing taking turns. `put` and `expectRow` both derive a row's values from its
 * number, so they must handle the fields in the same order.
 */
#include "platform/storage/engine/spool.h"

#include <gtest/gtest.h>

#include <limits>

namespace sp::storage {
namespace {

// Enough rows for several blocks of the temporary file.
constexpr int rowCount = 60000;

// Lengths run from 0 to 96, so empty texts occur: row 97 gives "" and row 98 a single 'u'.
std::string textOf(int row) {
    return std::string(static_cast<std::size_t>(row % 97), static_cast<char>('a' + row % 26));
}

void put(Spool& spool, int row) {
    spool.putNumber(row % 3 == 0 ? std::numeric_limits<std::int64_t>::min() + row : -row);
    spool.putText(textOf(row));
    spool.putNumber(std::numeric_limits<std::int64_t>::max() - row);
    spool.endRow();
}

void expectRow(Spool& spool, int row) {
    ASSERT_TRUE(spool.startRow()) << row;
    EXPECT_EQ(spool.takeNumber(), row % 3 == 0 ? std::numeric_limits<std::int64_t>::min() + row : -row);
    EXPECT_EQ(spool.takeText(), textOf(row));
    EXPECT_EQ(spool.takeNumber(), std::numeric_limits<std::int64_t>::max() - row);
}

TEST(Spools, GiveBackEveryRowInOrderWhileMoreAreWritten) {
    Spool spool;
    EXPECT_FALSE(spool.startRow());
    for (int row = 0; row < rowCount; ++row) put(spool, row);
    // Half is read, then as many rows again are written before the rest is read.
    for (int row = 0; row < rowCount / 2; ++row) expectRow(spool, row);
    for (int row = rowCount; row < 2 * rowCount; ++row) put(spool, row);
    for (int row = rowCount / 2; row < 2 * rowCount; ++row) expectRow(spool, row);
    EXPECT_FALSE(spool.startRow());

    // A spool read to its end takes rows again.
    put(spool, 7);
    expectRow(spool, 7);
    EXPECT_FALSE(spool.startRow());
}

}  // namespace
}  // namespace sp::storage
