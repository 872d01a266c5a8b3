#pragma once

// How documents and goods are named in lists, messages and files.

#include "data/keys.h"

namespace sp::FunkcjeSpichrzu {

std::string pelenNumer(const DocumentKey& key);
std::string numerZamowienia(const DocumentKey& order);
/// Of any header or line.
std::string numerDokumentu(const Row& row);
/// Of the document that this header corrects; "" when it is no correction.
std::string numerDokumentuKorekta(const Row& header);

/// "paragon", "samof.", "faktura" or "".
std::string typDokumentu(const Row& header);
std::string numerFaktury(const Row& header);
/// Also after an invoice has been made from the receipt.
std::string numerParagonu(const Row& header);

/// "" for an item that does not exist.
std::string nazwaTowaru(const GoodsKey& goods);

/// The keys as texts of a fixed width, which sort as the keys do: "2025WZ 0300007".
std::string kluczDokumentu(const DocumentKey& key);
std::string kluczTowaru(const GoodsKey& goods);

}  // namespace sp::FunkcjeSpichrzu
