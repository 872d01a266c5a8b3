/*
 * Routes an entry request by its symbol: invoices and PR go through navigation, and whatever else
 * comes, an empty symbol included, opens the warehouse document window.
 */
#include "warehouse_documents/open_document.h"

#include "navigation/documents.h"
#include "warehouse_documents/document_window.h"

namespace sp {

std::shared_ptr<Window> openDocument(const EntryRequest& request) {
    static constexpr SymbolGroup invoices{"FA", "KFA", "FZ", "KFZ", "FW", "KFW", "FP", "KFP", "RR", "KRR"};
    if (request.key.symbol.in(invoices)) return navigation::openInvoice(request);
    if (request.key.symbol == "PR") return navigation::openProduction(request);
    return open<NowyDokumentSpichrzu>(request);
}

}  // namespace sp
