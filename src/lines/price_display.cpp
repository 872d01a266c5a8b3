/*
 * Puts the firm's settings into price captions and price fields; the two-argument `withBasis` only
 * adds the firm's own VAT status and passes on to the other.
 */
#include "lines/price_display.h"

#include "data/settings.h"

namespace sp {

std::string withBasis(std::string_view caption, bool gross) {
    return withBasis(caption, gross, oFirma().CzyWVAT);
}

std::string withBasis(std::string_view caption, bool gross, bool vat) {
    std::string text(caption);
    if (vat) text += gross ? " brutto" : " netto";
    return text;
}

AmountFormat priceFormat(std::string unit, bool negative) {
    return {.decimals = settings().SpichrzIMPP, .negative = negative, .unit = std::move(unit)};
}

}  // namespace sp
