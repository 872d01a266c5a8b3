#pragma once

// An invented builders' merchant with five years of books that end today: the same for the same day, and consistent,
// so that its stock equals its journal, its totals its lines, its reservations its orders, its advances their invoices
// and the sales that deduct them, and its ledger and settlements the documents that it has posted, as the program
// itself would have made them.

namespace sp {

/// The large firm has 20,000 goods in three warehouses, 5,000 customers, 200,000 documents with 1,000,000 lines, and
/// 500 open orders. The small one has a hundredth of each.
enum class DemoSize { Small = 1, Large = 100 };

/// Goes up with every change to what is generated, so that kept copies are made anew.
inline constexpr int demoFirmEdition = 4;

/// Fills the open firm. False, changing nothing, when anybody has entered anything in it.
bool fillWithDemoFirm(DemoSize size);

}  // namespace sp
