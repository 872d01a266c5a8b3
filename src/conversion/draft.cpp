#include "conversion/draft.h"

#include "data/lookups.h"
#include "data/notes.h"
#include "data/settings.h"
#include "entry/line_insertion.h"
#include "entry/stock_transaction.h"
#include "numbering/number_claim.h"
#include "numbering/numbering.h"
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

void storeLine(const Row& header, const DraftLine& line, bool zmienRezerwacje) {
    const DocumentKey key = DocumentKey::of(header);
    WstawTowar insertion(key);
    insertion.rabat = line.discount;
    insertion.nazwa = line.name;
    insertion.opis = line.description;
    insertion.waluta = header[obrotyd::WALUTA];
    insertion.kurs = header[obrotyd::KURS];
    // Saves looking up a price that a line with a quantity is about to lose.
    if (!line.quantity.isZero()) insertion.cena = line.price;

    TransakcjaTowaru move(insertion.wstawOrThrow(line.goods));
    move.ilosc = line.quantity;
    if (key.symbol.in(symbols::receipts)) {
        move.cenaZakupu = line.price;
        move.cenaZakupuWWalucie = true;
    } else {
        move.cenaObrotu = line.price;
        move.cenaZakupu = move.cenaWazona();
    }
    if (line.vatCode) move.stawkaVAT = *line.vatCode;
    move.zmienRezerwacje = zmienRezerwacje;
    move.wykonajOrThrow();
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

Row headerFrom(const Row& source) {
    using namespace obrotyd;
    Row header(table);
    for (const AnyField& field :
         std::initializer_list<AnyField>{NAZWA_SKR, TYP_FAKT, CENA_BRT, WALUTA, KURS, TABELA, TABELA_D, NR_ZAM_K,
                                         ZAPLATA, TRANSPORT, TERMIN, DATA_DOST}) {
        if (source.table().has(field)) header.copy(source, {field});
    }
    Kontrahent::wklej(Kontrahent::kopiuj(source), header);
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
    const std::vector<GoodsLock> stock = lockStockOf(goodsOf(draft.lines));
    // Two workstations that make documents at the same moment would find the same number free.
    const Lock numbering = SekcjaSieciowa::wejdz("Wystawianie dokumentu na podstawie innego");
    Row header = draft.header;
    if (draft.number) draft.number(header);
    const DocumentKey key = DocumentKey::of(header);

    Transaction step;
    append(header);
    claimInvoiceNumber(key);
    for (const DraftLine& line : draft.lines) storeLine(header, line, draft.zmienRezerwacje);
    FunkcjeSpichrzu::zapiszWartoscDokumentu(key);
    if (draft.alongside) draft.alongside();
    step.commit();
    return key;
}

}  // namespace sp
