/*
 * Matches the requested symbol against four symbol groups in turn and opens the window class of
 * the first group that holds it. A symbol outside those groups falls through to FakturowanieUslug,
 * which a new invoice opens as well.
 */
#include "invoices/advance_invoice.h"
#include "invoices/internal_invoice.h"
#include "invoices/pro_forma_invoice.h"
#include "navigation/documents.h"

namespace sp {

std::shared_ptr<Window> navigation::openInvoice(const EntryRequest& request) {
    const Symbol& symbol = request.key.symbol;
    if (symbol.in(symbols::advanceInvoices)) return open<FakturaZaliczkowa>(request);
    if (symbol.in(symbols::farmerInvoices)) return open<FakturaRR>(request);
    if (symbol.in(symbols::proFormaInvoices)) return open<FakturaProForma>(request);
    if (symbol.in(symbols::internalInvoices)) return open<FakturaWewnetrzna>(request);
    return open<FakturowanieUslug>(request);
}

std::shared_ptr<Window> navigation::newInvoice() {
    return open<FakturowanieUslug>();
}

}  // namespace sp
