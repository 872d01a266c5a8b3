#pragma once

#include "numbering/number_field.h"

namespace sp {

/// The number of a document, an order or an offer: "7 / 2025", or "7 / 3 / 2025" in a firm that numbers by the month.
/// Another month brings its next free number, unless the owner has set `bZmianaMiesiaca`. It is 130 units wide.
///
///     numer_.bSymbol = [this] { return symbol(); };
///     numer_.numeruj();
class PoleNumeruDokumentu : public NumberField {
public:
    /// For a window whose symbol never changes; any other sets `bSymbol`.
    explicit PoleNumeruDokumentu(const Symbol& symbol = {});

    /// Shows the year, the month and the number.
    void ustawDana(const DocumentKey& key);
    DocumentKey pobierzDana() const;
    Symbol symbol() const { return bSymbol(); }

    NumberSequence sequence() const override;
    const Numeracja& oNumeracja() const override;
    /// An empty or taken number gives way to the next free one. A stored document's own number counts as taken.
    bool waliduj() override;

    std::function<Symbol()> bSymbol;

private:
    void zmianaMiesiaca() override;
};

}  // namespace sp
