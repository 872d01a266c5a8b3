#pragma once

#include "data/widths.h"
#include "platform/storage/row.h"
#include "platform/ui/fields.h"

namespace sp {

/// The fields that describe an item, shown and never edited, for a window that shows the item beside its own fields.
/// The window places those outside `addIdentity` where its layout wants them.
class GoodsDetails {
public:
    GoodsDetails();

    /// "Spichrz", "Indeks", "Nazwa", "Jednostka miary", "Typ" and "Stawka VAT", disabled, down `column`.
    void addIdentity(FormColumn& column, int warehouseWidth, int nameWidth);
    /// A row of `TOWAR`; nothing empties the fields.
    void show(const std::optional<Row>& goods);

    PoleTekstowe spichrz{width::warehouse};
    PoleTekstowe indeks{width::index};
    PoleTekstowe symbol{width::classification};
    PoleTekstowe nazwa{width::goodsName};
    PoleTekstowe jednostka{width::unit};
    PoleTekstowe typ{6};
    PoleTekstowe stawka{6};
    PoleZlotowki cenaSprzedazy;
    PoleZlotowki cenaZakupu;
};

}  // namespace sp
