#pragma once

// What lower folders may ask of a stored document. Each is defined in the folder named with it.

#include <memory>

#include "navigation/entry_request.h"
#include "platform/ui/types.h"

namespace sp {

class Window;

namespace navigation {

/// invoices: the window of the key's kind of invoice (FA, FZ, FW, FP, RR or a correction of one); null when refused.
std::shared_ptr<Window> openInvoice(const EntryRequest& request);
/// invoices: the window of a new VAT invoice.
std::shared_ptr<Window> newInvoice();
/// production: null when refused.
std::shared_ptr<Window> openProduction(const EntryRequest& request);

/// settlement: issues the invoice or the receipt of a warehouse document. `then` runs when that window closes.
void invoiceDocument(const DocumentKey& key, Action then = {});
/// settlement: issues an invoice for a document that was sold on a receipt.
void invoiceReceipt(const DocumentKey& key, Action then = {});

/// posting: posts by the firm's method. `then` runs after the settlement step, and not when posting is refused.
void postDocument(const DocumentKey& key, Action then = {});
/// posting: shows the ledger record of a posted document.
void findLedgerRecord(const DocumentKey& key);

/// conversion: copies an invoice or a pro-forma invoice into a new one.
void cloneDocument(const DocumentKey& key);
/// conversion: turns a pro-forma invoice into a sale.
void realiseProForma(const DocumentKey& key);
/// conversion: makes a PZ from an internal invoice.
void receiveInternalInvoice(const DocumentKey& key);

}  // namespace navigation
}  // namespace sp
