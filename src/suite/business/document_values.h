#pragma once

// What lines, documents, orders and offers are worth, in their own currency. Every total comes in two forms: from rows
// already read, and by key, where a document that does not exist is worth nothing.

#include "data/keys.h"
#include "suite/business/vat.h"

namespace sp {

struct NetAndGross {
    Decimal net;
    Decimal gross;

    bool operator==(const NetAndGross&) const = default;
};

struct RateAmount {
    /// As it reads on the document's date.
    int code = 0;
    Decimal net;
    Decimal vat;

    Decimal gross() const { return net + vat; }
    bool operator==(const RateAmount&) const = default;
};

struct DocumentTotals {
    /// The codes with an amount, in the order of `StawkiVat::wszystkieStawki`.
    std::vector<RateAmount> rates;
    Decimal net;
    Decimal vat;
    Decimal gross;
};

/// A sum of line values for each of `StawkiVat::wszystkieStawki`, net or gross as the prices are.
using ValuesByRate = std::array<Decimal, StawkiVat::wszystkieStawki.size()>;

/// Which amounts count; all of them by default.
struct Restriction {
    std::optional<int> code;
    std::optional<GoodsKey> goods;
    /// "" is a scheme too: that of lines whose item and warehouse name none.
    std::optional<std::string> scheme;
};

/// A discount below 0 is a markup, but one above 100% would turn a sale into a payment: wherever a discount is given,
/// that is refused.
inline bool discountAllowed(Decimal discount) {
    return discount <= 100;
}
inline constexpr std::string_view discountAboveWhole = "Rabat nie może przekraczać 100%.";

namespace FunkcjeSpichrzu {

/// Rounded to the decimals of prices.
Decimal cenaPoRabacie(Decimal price, Decimal discount);
/// The discounted price times the quantity, in whole grosze.
Decimal wartosc(Decimal quantity, Decimal price, Decimal discount);
/// A stored line of any table. In a correction: the value after it less the value before.
Decimal wartosc(const Row& line);
/// The two sides of a correction's line.
Decimal wartoscPrzedKorekta(const Row& line);
Decimal wartoscPoKorekcie(const Row& line);

/// False for an order or an offer.
bool fakturaMarza(const Row& header);

ValuesByRate wartoscDokumentu(const Row& header, const std::vector<Row>& lines, const Restriction& only = {});
ValuesByRate wartoscDokumentu(const DocumentKey& key, const Restriction& only = {});

DocumentTotals sumyDokumentu(const Row& header, const ValuesByRate& values);
DocumentTotals sumyDokumentu(const Row& header, const std::vector<Row>& lines, const Restriction& only = {});
DocumentTotals sumyDokumentu(const DocumentKey& key, const Restriction& only = {});

/// These serve orders and offers as well. `grossPrices` stands in for the header's `CENA_BRT`.
NetAndGross wartoscDokumentuNettoIBrutto(const DocumentKey& key, std::optional<bool> grossPrices = {});
Decimal wartoscDokumentuNetto(const DocumentKey& key, const Restriction& only = {});
Decimal wartoscDokumentuBrutto(const DocumentKey& key, const Restriction& only = {});
Decimal wartoscZamowieniaNetto(const DocumentKey& order);
Decimal wartoscZamowieniaBrutto(const DocumentKey& order);
Decimal wartoscOfertyNetto(const DocumentKey& offer);
Decimal wartoscOfertyBrutto(const DocumentKey& offer);

/// Stores the totals of the lines in the header (`WARTOSC_D`, and `WARTOSC_F` where there is one) and answers them.
NetAndGross zapiszWartoscDokumentu(const DocumentKey& key);

/// The item's posting scheme, or else its warehouse's, or else "".
std::string schematKsiegowania(const GoodsKey& goods);
/// Each once, in the order of the lines.
std::vector<std::string> schematyKsiegowaniaDokumentu(const std::vector<Row>& lines);
std::vector<std::string> schematyKsiegowaniaDokumentu(const DocumentKey& key);

}  // namespace FunkcjeSpichrzu
}  // namespace sp
