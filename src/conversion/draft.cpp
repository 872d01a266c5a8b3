/*
 * Builds a document in memory and writes it in a single transaction. draftLinesOf and headerFrom
 * read the source into a draft, which callers may alter before storeDraft takes it. storeDraft
 * locks the stock and the goods, enters the numbering section, fixes the number, and books each
 * line against the locked items in memory. Only then does it open the transaction, so a line that
 * is refused has touched no table.
 */
#include "conversion/draft.h"

#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/notes.h"
#include "data/settings.h"
#include "entry/line_insertion.h"
#include "numbering/number_claim.h"
#include "numbering/numbering.h"
#include "stock/stock_transaction.h"
#include "suite/business/customer_data.h"
#include "suite/business/document_values.h"
#include "suite/business/invoice_number.h"
#include "suite/registers/customers.h"

namespace sp {
namespace {

std::vector<GoodsKey> goodsOf(const std::vector<DraftLine>& lines) {
    std::vector<GoodsKey> goods;
    goods.reserve(lines.size());
    for (const DraftLine& line : lines) goods.push_back(line.goods);
    return goods;
}

/// In the order of their keys, as on every workstation.
std::map<GoodsKey, LockedRow> lockGoods(const std::vector<DraftLine>& lines) {
    std::vector<GoodsKey> keys;
    std::vector<Row> items;
    for (auto& [key, item] : readGoods(lines)) {
        keys.push_back(key);
        items.push_back(std::move(item));
    }
    // The loop below pairs keys and rows by position, so the rows must come back in the order in
    // which the items went in.
    std::vector<LockedRow> rows = lockAll(items);
    std::map<GoodsKey, LockedRow> locked;
    for (std::size_t at = 0; at < keys.size(); ++at) locked.emplace(keys[at], std::move(rows[at]));
    return locked;
}

/// Moves the item's stock with the line, both in memory. `item` is null when it is gone.
Row bookLine(const Row& header, const DraftLine& line, Row* item, bool zmienRezerwacje,
             const std::shared_ptr<std::map<std::string, std::optional<Row>>>& units) {
    const DocumentKey key = DocumentKey::of(header);
    WstawTowar insertion(key);
    insertion.rabat = line.discount;
    insertion.nazwa = line.name;
    insertion.opis = line.description;
    insertion.waluta = header[obrotyd::WALUTA];
    insertion.kurs = header[obrotyd::KURS];
    // Saves looking up a price that a line with a quantity is about to lose.
    if (!line.quantity.isZero()) insertion.cena = line.price;
    // This call has to throw when the item is null, because the stock movement below dereferences
    // it.
    Row inserted = insertion.prepareOrThrow(header, line.goods, item);

    TransakcjaTowaru move(header, std::move(inserted), *item);
    move.ilosc = line.quantity;
    // On a receipt the line's price is what the goods cost. On other documents it is the turnover
    // price, and the cost is the item's weighted average.
    if (key.symbol.in(symbols::receipts)) {
        move.cenaZakupu = line.price;
        move.cenaZakupuWWalucie = true;
    } else {
        move.cenaObrotu = line.price;
        move.cenaZakupu = move.cenaWazona();
    }
    if (line.vatCode) move.stawkaVAT = *line.vatCode;
    move.zmienRezerwacje = zmienRezerwacje;
    move.knownUnits = units;
    return move.applyOrThrow(*item);
}

}  // namespace

std::vector<DraftLine> draftLinesOf(const DocumentKey& source) {
    using namespace line;
    std::vector<DraftLine> lines;
    for (const Row& row : linesOf(source).rows()) {
        lines.push_back({GoodsKey::of(row), row[ILOSC], row[CENA], row[RABAT], row[STAWKAVAT], row[NAZWA], row[OPIS]});
    }
    return lines;
}

// Runs one query for each warehouse, so lines from warehouses A, A and B take two. A missing item
// simply has no entry in the result, which callers must expect.
std::map<GoodsKey, Row> readGoods(const std::vector<DraftLine>& lines) {
    std::map<std::string, std::vector<std::string>> indexesByWarehouse;
    for (const DraftLine& line : lines) indexesByWarehouse[line.goods.warehouse].push_back(line.goods.index);

    std::map<GoodsKey, Row> items;
    for (const auto& [warehouse, indexes] : indexesByWarehouse) {
        const Query wanted = from(towar::table).where(towar::SPICHRZ == warehouse && oneOf(towar::INDEX, indexes));
        for (const Row& item : wanted.rows()) items.emplace(GoodsKey::of(item), item);
    }
    return items;
}

Row headerFrom(const Row& source) {
    using namespace obrotyd;
    Row header(table);
    for (const AnyField& field :
         std::initializer_list<AnyField>{NAZWA_SKR, TYP_FAKT, CENA_BRT, WALUTA, KURS, TABELA, TABELA_D, NR_ZAM_K,
                                         ZAPLATA, TRANSPORT, TERMIN, DATA_DOST}) {
        // Orders and offers come from other tables, which may lack some of these fields.
        if (source.table().has(field)) header.copy(source, {field});
    }
    Kontrahent::wklej(Kontrahent::kopiuj(source), header);
    // Looked up by customer rather than copied from the source.
    header[PRZED_HAND] = PlanKlientow::przedstawicielHandlowy(source[NAZWA_SKR]);
    header[OPIS] = source[notesField(source.table())];
    return header;
}

void numberAsProForma(Row& header) {
    const NumberSequence sequence{RokKsiegowy(), "FP", NumerFaktury::formatZawieraMiesiac() ? MiesiacKsiegowy() : 0};
    const int running = NumeracjaFakturProForma.requireNext(sequence);
    const DocumentKey alike{sequence.year, sequence.symbol, sequence.month, running};
    (findHeader(alike) ? nextDocumentKey(sequence) : alike).writeTo(header);
    header[obrotyd::FAKTURA] = NumerFaktury::zrob(sequence.year, sequence.month, running);
}

DocumentKey storeDraft(const DocumentDraft& draft) {
    const ReleaseTogether held;
    const std::vector<GoodsLock> stock = lockStockOf(goodsOf(draft.lines));
    std::map<GoodsKey, LockedRow> goods = lockGoods(draft.lines);
    // Two workstations that make documents at the same moment would find the same number free.
    const Lock numbering = SekcjaSieciowa::wejdz("Wystawianie dokumentu na podstawie innego");
    Row header = draft.header;
    // The key is read from the header on the next line, so the number has to be written first.
    if (draft.number) draft.number(header);
    const DocumentKey key = DocumentKey::of(header);

    std::vector<Row> lines;
    lines.reserve(draft.lines.size());
    const auto units = std::make_shared<std::map<std::string, std::optional<Row>>>();
    // Lines for the same item share one locked row, so each sees the stock left by those before
    // it: issuing 6 and then 3 from a stock of 10 starts the second line from 4. The units map is
    // shared in the same way, for all lines of the draft.
    for (const DraftLine& line : draft.lines) {
        const auto item = goods.find(line.goods);
        lines.push_back(
            bookLine(header, line, item == goods.end() ? nullptr : &item->second, draft.zmienRezerwacje, units));
    }

    Transaction step;
    append(header);
    claimInvoiceNumber(key);
    appendAll(lines);
    std::vector<LockedRow*> items;
    items.reserve(goods.size());
    for (auto& entry : goods) items.push_back(&entry.second);
    saveAll(items);
    // It is given only the key, so the header and lines must already be appended.
    FunkcjeSpichrzu::zapiszWartoscDokumentu(key);
    // An exception here leaves the step uncommitted, so the extra work and the document stand or
    // fall together.
    if (draft.alongside) draft.alongside();
    step.commit();
    return key;
}

}  // namespace sp
