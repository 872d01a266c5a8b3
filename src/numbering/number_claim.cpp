#include "numbering/number_claim.h"

#include <algorithm>

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/storage/storage.h"

namespace sp {

void claimInvoiceNumber(const DocumentKey& key) {
    using namespace obrotyd;
    const Row header = requireHeader(key);
    if (!header.table().has(FAKTURA)) return;
    const int series = header[FAKT_SERIA];
    if (series == invoice_series::none || header[FAKTURA_DN] || header[FAKT_NR] == 0) return;

    const bool shared = settings().WspolnaNumeracjaWZ &&
                        (series == invoice_series::sales || series == invoice_series::salesCorrections);
    const std::vector<int> sequences =
        shared ? std::vector{invoice_series::sales, invoice_series::salesCorrections} : std::vector{series};
    // Held until the transaction ends, so that the next claimant sees this header.
    const Lock claim = SekcjaSieciowa::wejdz("Nadanie numeru " + header[FAKTURA]);
    // The year and the series are tested here, or SQLite would rather walk all of the year's invoices by them than
    // seek the number, which only a few documents hold.
    const Query holders =
        from(table).where(FAKTURA == header[FAKTURA] && FAKTURA_DN == false).keep([&](const Row& holder) {
            return holder[FAKT_ROK] == header[FAKT_ROK] && std::ranges::count(sequences, holder[FAKT_SERIA]) > 0;
        });
    if (holders.count() > 1) {
        throw Failure("Numer " + header[FAKTURA] + " został w międzyczasie nadany innemu dokumentowi.");
    }
}

}  // namespace sp
