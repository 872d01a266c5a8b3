/*
 * Changes and removes single lines of orders and offers. Both operations pass their write to
 * writeLine(), which finds the current header, locks it, asks whether the lines may change, and
 * stores the line together with the document's new value.
 */
#include "orders/order_lines.h"

#include "data/lookups.h"
#include "data/order_tables.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "suite/business/document_values.h"

namespace sp {
namespace {

std::string refusalOf(LineAction action) {
    switch (action) {
        case LineAction::Add: return "Nie można dodać pozycji do dokumentu";
        case LineAction::Edit: return "Nie można edytować pozycji dokumentu";
        case LineAction::Remove: return "Nie można usunąć pozycji z dokumentu";
    }
    throw std::logic_error("Unknown line action");
}

bool writeLine(const Row& line, LineAction action, const std::function<void()>& write) {
    // Another workstation may have renumbered the document since the line was read.
    const std::optional<Row> stored = reread(line);
    // A vanished line is an exception, whereas a document closed to changes gives false.
    if (!stored) throw Failure("Ta pozycja została już usunięta.");
    const LockedRow header = lock(requireHeader(DocumentKey::of(*stored)));
    // Asked under the header's lock, so the answer still holds when the line is written.
    if (!linesMayChange(header, action)) return false;

    const LockedRow held = lock(*stored);
    Transaction step;
    write();
    // Follows the write, because the value is worked out from the lines as they now stand.
    FunkcjeSpichrzu::zapiszWartoscDokumentu(DocumentKey::of(header));
    step.commit();
    return true;
}

}  // namespace

bool linesMayChange(const Row& header, LineAction action) {
    if (header[header::ZREALIZ]) return niepowodzenie(refusalOf(action) + ", który został zrealizowany.");
    // The column is looked for first, since not every header table has it.
    if (header.table().has(zamowd::ZAREZERW) && header[zamowd::ZAREZERW])
        return niepowodzenie(refusalOf(action) + ", którego pozycje zostały zarezerwowane.");
    return true;
}

bool changeOrderLine(const Row& line, const std::function<void(Row&)>& change) {
    return writeLine(line, LineAction::Edit, [&] { update(line, change); });
}

bool removeOrderLine(const Row& line) {
    return writeLine(line, LineAction::Remove, [&] { remove(line); });
}

}  // namespace sp
