#pragma once

// What each kind of document says on paper.

#include "platform/ui/printout.h"
#include "suite/printing/stored_document.h"

namespace sp::printing {

/// "Faktura VAT 7/2025", "Paragon 12/2025".
std::string invoiceTitle(const StoredDocument& document);
/// Throws `Failure` when the firm has issued no invoice or receipt for the document.
Printout invoicePrintout(const StoredDocument& document);

/// "Wydanie zewnętrzne WZ 7/2025", "Oferta OF 3/2025".
std::string documentTitle(const StoredDocument& document);
Printout warehousePrintout(const StoredDocument& document);
/// Also of an offer.
Printout orderPrintout(const StoredDocument& document);
Printout envelopePrintout(const StoredDocument& document);

}  // namespace sp::printing
