/*
 * Checks the locks on items and warehouses between two workstations. The other one takes its locks
 * and then stays inside stay(), so they remain held while the test tries its own.
 */
#include "data/sections.h"

#include <gtest/gtest.h>

#include "support/test_storage.h"

namespace sp {
namespace {

using test::OtherWorkstation;

class Sections : public testing::Test {
protected:
    test::TestStorage storage{{}};
    const GoodsKey plank{"M1", "DESKA"};
    const GoodsKey nail{"M1", "GWÓŹDŹ"};
};

TEST_F(Sections, AnItemInUseBlocksItselfAndWorkOnItsWholeWarehouse) {
    const auto other = OtherWorkstation::staying(storage, [&] {
        const GoodsLock held = lockStock(plank);
        OtherWorkstation::stay();
    });
    EXPECT_FALSE(tryLockStock(plank));
    EXPECT_TRUE(tryLockStock(nail));
    EXPECT_THROW(const auto held = lockWarehouse("M1"), LockRefused);
    EXPECT_NO_THROW(const auto held = lockWarehouse("M2"));
}

TEST_F(Sections, AWarehouseStaysShutWhileAnItemTakenUnderItIsHeld) {
    auto other = OtherWorkstation::staying(storage, [&] {
        // Optional, so that the warehouse lock can be given up before the item lock.
        std::optional<GoodsLock> whole = lockWarehouse("M1");
        const GoodsLock item = lockStock(plank);
        whole.reset();
        OtherWorkstation::stay();
    });
    EXPECT_FALSE(tryLockStock(plank));
    // Even another item, and a different kind of lock, is refused: the warehouse stays shut until
    // the item lock taken under it ends.
    EXPECT_FALSE(tryLockReservation(nail));
    EXPECT_TRUE(tryLockStock({"M2", "DESKA"}));

    // The locks of a workstation that dies are released with it.
    other.kill();
    EXPECT_TRUE(tryLockStock(plank));
}

}  // namespace
}  // namespace sp
