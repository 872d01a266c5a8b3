/*
 * Leads from a chosen invoice to the document window in correction mode. Picking through wybierz
 * fixes the accounting year and skips the year dialog; the one-argument korekta asks for it. Both
 * end in the two-argument korekta.
 */
#include "warehouse_documents/correction_chooser.h"

#include "data/settings.h"
#include "lines/pickers.h"
#include "suite/registers/year_chooser.h"
#include "warehouse_documents/open_document.h"

namespace sp::FakturaKorygujaca {

void wybierz() {
    WybierzPozycje().wybierzFakture([](const Row& header) { korekta(DocumentKey::of(header), RokKsiegowy()); },
                                    "Wybierz fakturę, którą chcesz skorygować");
}

void korekta(const DocumentKey& corrected) {
    DaneRoczne::WybierzRok([corrected](int year) { korekta(corrected, year); });
}

void korekta(const DocumentKey& corrected, int year) {
    // The key may belong to a window that is about to close.
    const EntryRequest request{EntryMode::Correction, corrected};
    // Windows close before the year changes, and the document opens last, under the new year.
    if (year != RokKsiegowy()) {
        GOkno::ZamknijOkna();
        ZmianaRokuKsiegowego(year);
    }
    openDocument(request);
}

}  // namespace sp::FakturaKorygujaca
