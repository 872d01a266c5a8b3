#pragma once

// The books of the demonstration firm beside its documents: its chart of accounts, its posting rules, its ledger as the
// module posts it, and the payments of its invoices.

#include <string>

namespace sp::demo {

/// The accountant is this many days behind.
inline constexpr int unpostedDays = 45;

/// The firm's accounts in every year from `firstYear` on, and its rules of automatic posting, which use them.
void openTheBooks(int firstYear);

/// Posts through the module's own posting, as a run of "Wszystko" does, every settled document older than
/// `unpostedDays`. `alone` says that no transaction is open, so that the run is a batch of steps.
void catchUpWithPosting(bool alone);

/// A cash document for what an invoice says was paid at once, or a transfer on its day for an advance paid by transfer
/// before its invoice, which its settlement holds once it is posted; and a transfer on its due date for a posted one
/// paid by transfer when that day has come, added to its settlement. `firmAccount` is the firm's bank account.
void recordPayments(const std::string& firmAccount);

/// The notes that the firm, as a buyer, wrote on the mistakes of a few of its suppliers' invoices: in the firm's name,
/// address or tax number, or in the day of delivery.
void writeCorrectionNotes();

}  // namespace sp::demo
