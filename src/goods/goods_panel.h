#pragma once

#include "data/widths.h"
#include "platform/storage/row.h"
#include "suite/fields/ean_field.h"

namespace sp {

/// Shows the details and the photo of one item.
class GoodsPanel : public Panel {
public:
    static constexpr Size size{750, 195};

    GoodsPanel();

    /// A row of `TOWAR`; nothing empties the panel.
    void display(const std::optional<Row>& goods);

private:
    PoleTekstowe spichrz_{width::warehouse};
    PoleTekstowe symbol_{width::classification};
    PoleTekstowe indeks_{width::index};
    PoleEan13 ean_;
    PoleTekstowe nazwa_{width::goodsName};
    PoleTekstowe jednostka_{width::unit};
    PoleTekstowe typ_{6};
    PoleTekstowe stawka_{6};
    PoleZlotowki cena_;
    PoleZlotowki cenaZakupu_;
    PoleZlotowki stan_;
    ImageView zdjecie_;
};

}  // namespace sp
