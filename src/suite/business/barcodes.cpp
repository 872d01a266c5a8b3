/*
 * Reads the weight or price that a scale code carries and restores the code under which the item
 * is registered. embedded() does the checking for both kinds, and a figure of 0 counts as none.
 */
#include "suite/business/barcodes.h"

#include "platform/values/text.h"

namespace sp::CzytnikKodowKreskowych {
namespace {

// Both the number of digits before the figure and the index at which it starts.
constexpr std::size_t itemDigits = 7;
constexpr std::size_t figureDigits = 5;

bool isThirteenDigits(std::string_view code) {
    return code.size() == 13 && text::allDigits(code);
}

/// The figure in a code whose first two digits lie in the range; 0 in any other.
int embedded(std::string_view scanned, int firstPrefix, int lastPrefix) {
    const std::string code = text::trim(scanned);
    // Keeps substr and stoi below within thirteen plain digits, so neither can throw.
    if (!isThirteenDigits(code)) return 0;
    const int prefix = std::stoi(code.substr(0, 2));
    return prefix >= firstPrefix && prefix <= lastPrefix ? std::stoi(code.substr(itemDigits, figureDigits)) : 0;
}

// 01500 under the prefix 27 means 1.500.
int thousandths(std::string_view code) {
    return embedded(code, 27, 29);
}

int grosze(std::string_view code) {
    return embedded(code, 23, 24);
}

// Reads the first twelve digits only, weighted 1 and 3 in turn, so the old check digit has no
// effect. For 271234500000 the sum is 50, and the outer % 10 turns 10 into 0.
char checkDigit(std::string_view code) {
    int sum = 0;
    for (std::size_t i = 0; i < 12; ++i) sum += (code[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

}  // namespace

bool isCountEmbedded(std::string_view code) {
    return thousandths(code) != 0;
}

bool isPriceEmbedded(std::string_view code) {
    return grosze(code) != 0;
}

Decimal getCountEmbedded(std::string_view code) {
    return isCountEmbedded(code) ? Decimal::fromScaled(thousandths(code), 3) : 1;
}

Decimal getPriceEmbedded(std::string_view code) {
    return Decimal::fromScaled(grosze(code), 2);
}

std::string normalizeEmbeddedBarcode(std::string_view code) {
    std::string normal = text::trim(code);
    // Clearing the figure changes the sum, so the check digit is computed afterwards.
    if (isCountEmbedded(normal) || isPriceEmbedded(normal)) {
        normal.replace(itemDigits, figureDigits, figureDigits, '0');
        normal.back() = checkDigit(normal);
    }
    return normal;
}

}  // namespace sp::CzytnikKodowKreskowych
