/*
 * Stores or removes a line together with the rows that depend on it: the item, the matching line
 * of the corrected document and, for advance invoices, the advance. Both ways lock these rows in
 * `LockedRows`, hand them to a `LineChange`, and save them only if it gives no refusal.
 * `storeLine` runs its own transaction and updates the header's totals. `eraseLine` does neither,
 * so its caller must hold the transaction and store the totals after the last line.
 */
#include "lines/line_storage.h"

#include <algorithm>
#include <set>

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "lines/line_change.h"
#include "platform/storage/storage.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/business/document_values.h"

namespace sp {
namespace {

// `contextOf` throws `Failure` for a symbol outside this group.
constexpr SymbolGroup editable{"BO",  "PZ", "PW", "MM+", "RR",  "WZ",  "WZ+", "RW",  "MM-", "FA",
                               "FA+", "FP", "FZ", "FW",  "KPZ", "KRR", "KFW", "KWZ", "KFA", "KFZ"};

/// The line at the same position in the corrected document.
std::optional<Row> counterpartOf(const Row& header, const Row& line) {
    const auto corrected = DocumentKey::correctedBy(header);
    if (!corrected || !DocumentKey::of(line).symbol.in(symbols::corrections)) return std::nullopt;
    // The two lines are tied by position alone, so the order of lines in both documents matters.
    // If the corrected document has fewer lines, the page below comes back empty and there is no
    // counterpart.
    const auto position = linesOf(DocumentKey::of(line)).positionOf(line.id());
    if (!position) return std::nullopt;
    std::vector<Row> found = linesOf(*corrected).page(*position, 1);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

/// The rows of a `LineChange`, under their record locks.
struct LockedRows {
    LockedRows(const Row& header, const Row& edited)
        : line(lock(edited)), item(lock(requireGoods(GoodsKey::of(line)))) {
        if (const auto counterpart = counterpartOf(header, line)) corrected.emplace(lock(*counterpart));
    }

    // The last member points into this object and is null without a counterpart, so the change
    // must not outlive the rows.
    LineChange change(const LineContext& context) { return {context, line, item, corrected ? &*corrected : nullptr}; }

    // The item and the counterpart are saved even when the line goes, since the change to them has
    // to last.
    void save(bool keepLine) {
        if (keepLine) {
            line.save();
        } else {
            remove(line);
        }
        item.save();
        if (corrected) corrected->save();
    }

    // Keep `line` before `item`: members are initialised in this order, and the item's key is read
    // from the locked line.
    LockedRow line;
    LockedRow item;
    std::optional<LockedRow> corrected;
};

// Reads the lines from storage, so it has to run after the edited line is saved or removed.
void updateHeader(LockedRow& header, const std::optional<ExemptionBasis>& basis) {
    const std::vector<Row> lines =
        linesOf(DocumentKey::of(header))
            .only({obrotyt::SYMBOL, obrotyt::ILOSC, obrotyt::CENA, obrotyt::RABAT, obrotyt::STAWKAVAT,
                   obrotyt::CENA_ZAK, obrotyt::ILOSC_RZ, obrotyt::CENA_RZ, obrotyt::RABAT_RZ, obrotyt::STAWKA_RZ})
            .all();
    const DocumentTotals totals = FunkcjeSpichrzu::sumyDokumentu(header, lines);
    header[obrotyd::WARTOSC_D] = totals.net;
    header[obrotyd::WARTOSC_F] = totals.gross;

    const bool exempt =
        std::ranges::any_of(lines, [](const Row& line) { return line[obrotyt::STAWKAVAT] == vat_code::exempt; });
    // Without an exempt line the basis is cleared. With one, a given basis replaces the stored
    // one, and if none is given the header keeps what it has.
    if (!exempt || basis) {
        const ExemptionBasis stored = exempt ? *basis : ExemptionBasis{};
        header[obrotyd::PODZWO_T] = stored.kind;
        header[obrotyd::PODZWO_F] = stored.text;
    }
    header.save();
}

/// The FZ at the start of a chain of corrections.
std::optional<DocumentKey> advanceInvoiceOf(const DocumentKey& document) {
    // Remembers the documents already visited, so a chain that leads back to itself ends with no
    // result instead of looping.
    std::set<DocumentKey> seen;
    std::optional<DocumentKey> key = document;
    while (key && key->symbol != "FZ") {
        const auto header = seen.insert(*key).second ? findHeader(*key) : std::nullopt;
        key = header ? DocumentKey::correctedBy(*header) : std::nullopt;
    }
    return key;
}

// Goes down through corrections of corrections. An invoice of 123 with a correction of -23 gives
// 100.
Decimal grossWithCorrections(const DocumentKey& key) {
    Decimal gross = FunkcjeSpichrzu::wartoscDokumentuBrutto(key);
    for (const Row& correction : correctionsOf(key).all()) gross += grossWithCorrections(DocumentKey::of(correction));
    return gross;
}

void updateAdvance(const DocumentKey& document, int vatCode) {
    const auto invoice = advanceInvoiceOf(document);
    const auto advance = invoice ? from(zaliczk::table).where(invoice->matchesAsInvoice()).first() : std::nullopt;
    if (!advance) return;
    // The advance is worked out anew from the whole chain and not adjusted by a difference, so the
    // lines must be saved first. `STAWKAVATM` is set when the invoice has a line with a code other
    // than the one given.
    update(*advance, [&](Row& row) {
        row[zaliczk::ZALICZKA] = grossWithCorrections(*invoice);
        row[zaliczk::STAWKAVAT] = vatCode;
        row[zaliczk::STAWKAVATM] = linesOf(*invoice).where(obrotyt::STAWKAVAT != vatCode).exists();
    });
}

}  // namespace

LineContext contextOf(const Row& header, const Row& line, const Row& item) {
    LineContext context{
        .symbol = header[obrotyd::SYMBOL],
        .vatDate = header[obrotyd::DATA_DOK],
        .gross = header[obrotyd::CENA_BRT],
        .marginScheme = FunkcjeSpichrzu::fakturaMarza(header),
        .supplierInvoice = !text::blank(header[obrotyd::FAKTURA_D]),
        .goods = item[towar::TOWAR],
        .unit = line[obrotyt::JM],
        .quantityDecimals = quantityDecimals(line[obrotyt::JM]),
    };
    if (!context.symbol.in(editable)) throw Failure("Nieobsługiwany symbol dokumentu " + context.symbol.text());
    // For the home currency the defaults stay, and a foreign currency with a zero rate keeps the
    // rate of 1.
    if (Waluta::obca(header[obrotyd::WALUTA])) {
        context.currency = header[obrotyd::WALUTA];
        if (!header[obrotyd::KURS].isZero()) context.rate = header[obrotyd::KURS];
    }
    if (context.correction()) {
        const auto key = DocumentKey::correctedBy(header);
        const auto corrected = key ? findHeader(*key) : std::nullopt;
        // If the corrected document cannot be found, the date is left empty and does not fall back
        // to the correction's own.
        context.vatDate = corrected ? (*corrected)[obrotyd::DATA_DOK] : Date();
        context.returnOnly = corrected && (*corrected)[obrotyd::LPARA];
        context.counterpart = counterpartOf(header, line).has_value();
    }
    return context;
}

std::optional<std::string> storeLine(const Row& line, const LineContext& context, const LineInput& input,
                                     const std::optional<ExemptionBasis>& basis) {
    const DocumentKey key = DocumentKey::of(line);
    // The header is locked before the line's rows, as when lines are removed. Taking the locks in
    // another order could make two users wait for each other.
    LockedRow header = lock(requireHeader(key));
    LockedRows rows(header, line);
    if (auto refusal = rows.change(context).apply(input)) return refusal;

    // The first line of an advance invoice is made from the advance, and so tells it nothing.
    const bool changesAdvance =
        key.symbol == "KFZ" || (key.symbol == "FZ" && !FunkcjeSpichrzu::wartoscDokumentuBrutto(key).isZero());
    // `changesAdvance` is settled before this point, because saving the first line would make the
    // invoice's value nonzero.
    Transaction step;
    // A correction that returns nothing may still change the price, so it stays with quantity 0.
    rows.save(context.enteredAsChange() || !input.quantity.isZero());
    updateHeader(header, basis);
    if (changesAdvance) updateAdvance(key, input.vatCode);
    step.commit();
    return std::nullopt;
}

std::optional<std::string> eraseLine(const Row& header, const Row& line) {
    LockedRows rows(header, line);
    const LineContext context = contextOf(header, rows.line, rows.item);
    const bool changedAdvance =
        context.symbol == "KFZ" && (!FunkcjeSpichrzu::wartosc(rows.line).isZero() ||
                                    rows.line[obrotyt::STAWKAVAT] != rows.line[obrotyt::STAWKA_RZ]);
    // The VAT code the advance goes back to. It is read before `undo`, which may change the row.
    const int vatCode = rows.line[context.counterpart ? obrotyt::STAWKA_RZ : obrotyt::STAWKAVAT];
    if (auto refusal = rows.change(context).undo()) return refusal;

    rows.save(false);
    if (changedAdvance) updateAdvance(DocumentKey::of(header), vatCode);
    return std::nullopt;
}

}  // namespace sp
