/*
 * Turns document and goods keys, and the header fields that number a document, into text. Most
 * functions take one key or row and format it directly; only the name of an item needs a lookup.
 * The two key functions at the end pad each part to a fixed width, so that comparing texts
 * compares the parts in order.
 */
#include "suite/business/document_texts.h"

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "platform/values/text.h"

namespace sp::FunkcjeSpichrzu {

std::string pelenNumer(const DocumentKey& key) {
    return key.fullNumber();
}

std::string numerZamowienia(const DocumentKey& order) {
    return order.fullNumber();
}

std::string numerDokumentu(const Row& row) {
    return DocumentKey::of(row).fullNumber();
}

std::string numerDokumentuKorekta(const Row& header) {
    const auto corrected = DocumentKey::correctedBy(header);
    return corrected ? corrected->fullNumber() : "";
}

std::string typDokumentu(const Row& header) {
    if (header[obrotyd::LPARA]) return "paragon";
    if (header[obrotyd::LFAKT_SF]) return "samof.";
    return header[obrotyd::LFAKT] ? "faktura" : "";
}

std::string numerFaktury(const Row& header) {
    return text::trim(header[obrotyd::FAKTURA]);
}

std::string numerParagonu(const Row& header) {
    // While the document is itself a receipt, its number is in `FAKTURA`; otherwise the receipt's
    // number is read from `PARAGON`.
    return text::trim(header[header[obrotyd::LPARA] ? obrotyd::FAKTURA : obrotyd::PARAGON]);
}

std::string nazwaTowaru(const GoodsKey& goods) {
    const auto item = findGoods(goods);
    return item ? (*item)[towar::NAZWA] : "";
}

std::string kluczDokumentu(const DocumentKey& key) {
    const auto digits = [](int value, int width) { return text::padLeft(std::to_string(value), width, '0'); };
    // Year 2025, symbol WZ, month 3 and number 7 give "2025", "WZ ", "03" and "00007". Without the
    // zeros, number 10 would sort before number 7.
    return digits(key.year, 4) + key.symbol.padded() + digits(key.month, 2) + digits(key.number, 5);
}

std::string kluczTowaru(const GoodsKey& goods) {
    return text::padRight(goods.warehouse, width::warehouse) + text::padRight(goods.index, width::index);
}

}  // namespace sp::FunkcjeSpichrzu
