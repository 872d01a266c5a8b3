#pragma once

// The reservations that a whole customer order holds in `towar::REZERWA`.

#include "data/keys.h"
#include "platform/storage/storage.h"

namespace sp {

/// A realised order may still carry its flag, but reserves nothing.
bool holdsReservation(const Row& order);

/// Reserves or releases all lines of an order, whose header the caller has locked. Making it waits for the locks of
/// the goods, so that comes before the transaction. An item that has been deleted is skipped.
class ReservationChange {
public:
    enum class Direction { Reserve, Release };

    ReservationChange(LockedRow& order, Direction direction);

    /// Writes the goods and the order's flag: one transaction, or a savepoint of the caller's.
    void store();

private:
    LockedRow& order_;
    Direction direction_;
    std::vector<LockedRow> goods_;
};

}  // namespace sp
