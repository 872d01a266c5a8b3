/*
 * Removes lines from a document as one step: stock sections are locked first, then the header, and
 * the totals are stored once after the last line.
 */
#include "lines/line_removal.h"

#include "data/lookups.h"
#include "lines/line_storage.h"
#include "platform/ui/dialogs.h"
#include "stock/stock_transaction.h"
#include "suite/business/document_values.h"

namespace sp {
namespace {

bool erase(const DocumentKey& document, const std::vector<Row>& lines, const std::function<void()>& progress) {
    if (lines.empty()) return true;
    const std::vector<GoodsLock> sections = lockStockOf(lines);
    const LockedRow header = lock(requireHeader(document));
    Transaction step;
    for (const Row& line : lines) {
        // Returning before `commit` gives up the lines already erased in this step.
        if (const auto refusal = eraseLine(header, line)) return niepowodzenie(*refusal);
        if (progress) progress();
    }
    FunkcjeSpichrzu::zapiszWartoscDokumentu(document);
    step.commit();
    return true;
}

}  // namespace

bool removeLine(const Row& line) {
    return erase(DocumentKey::of(line), {line}, {});
}

// Corrected lines are matched by position, and going backwards keeps the positions of the
// remaining lines.
bool removeLines(const DocumentKey& document, const std::function<void()>& progress) {
    return erase(document, linesOf(document).reversed().all(), progress);
}

}  // namespace sp
