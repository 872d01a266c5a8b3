/*
 * Copies an FA or FP into a new document, proposed under the same symbol. The steps run in a fixed
 * order: choose the year, confirm, build the draft, check the stock, let the user settle the
 * terms, switch to the target year, store. A refusal on the way returns false before storeDraft is
 * reached.
 */
#include "conversion/cloning.h"

#include "conversion/issuing.h"
#include "conversion/stock_check.h"
#include "data/lookups.h"
#include "navigation/documents.h"
#include "platform/ui/dialogs.h"
#include "suite/business/invoice_number.h"
#include "suite/registers/year_chooser.h"

namespace sp {

bool KlonowanieDokumentuSpichrzowego::klonuj(const DocumentKey& source, std::optional<int> nWybranyRok) {
    if (!source.symbol.in({"FA", "FP"})) {
        return niepowodzenie("Nie można klonować dokumentu " + source.symbol.text() +
                             ". Obecnie można sklonować jedynie dokument FA lub FP.");
    }
    if (!nWybranyRok) {
        // The key is captured by value, since the choice may come after this call has returned.
        // The second call has a year and passes this step.
        DaneRoczne::WybierzRok([source](int year) { klonuj(source, year); });
        return false;
    }
    const bool proForma = source.symbol == "FP";
    const Row header = requireHeader(source);
    const std::string number = sourceNumber(source, header);
    const std::string noun = proForma ? "fakturę proformę" : "fakturę";
    if (!pytanie("Czy chcesz teraz sklonować " + noun + " " + number + "?")) return false;

    DocumentDraft draft{.header = headerFrom(header), .lines = draftLinesOf(source)};
    const StockCheck stock(draft.lines, false);
    // A shortage stops only a pro forma here; for an FA the check just supplies lTylkoUslugi.
    if (proForma && !stock.suffices("sklonować")) return false;

    IssueTerms proposed = proposedTerms(draft.header, source.symbol, *nWybranyRok);
    proposed.lTylkoUslugi = stock.lTylkoUslugi;
    proposed.lFakturaMP = header[obrotyd::FAKTURA_MP];
    if (!proForma) {
        proposed.dDataDostawy = proposed.dDataDokumentu;
        proposed.dDataZaplaty = Date();
    }
    const auto terms = RealizujOkno::pobierz(proposed, "Klonowanie dokumentu");
    if (!terms || !enterTargetYear(*terms)) return false;

    applyTerms(draft, *terms, NumerFaktury::trzeciCzlon(number));
    offerFollowUp(storeDraft(draft), *terms);
    return true;
}

void navigation::cloneDocument(const DocumentKey& key) {
    KlonowanieDokumentuSpichrzowego::klonuj(key);
}

}  // namespace sp
