#pragma once

#include "data/widths.h"
#include "platform/ui/edit_window.h"

namespace sp {

/// Takes what was counted for one stored row of a stocktaking: the quantity and, where allowed, its price.
class EdycjaRemanentu : public OknoEdycji {
public:
    explicit EdycjaRemanentu(Row row);

private:
    void TworzPola() override;
    void WypelnijPola(const Row& row) override;
    void showGoods(const Row& goods);

    PoleTekstowe spichrz_{width::warehouse};
    PoleTekstowe indeks_{width::index};
    PoleTekstowe symbol_{width::classification};
    PoleTekstowe nazwa_{width::goodsName};
    PoleTekstowe jednostka_{width::unit};
    PoleTekstowe typ_{6};
    PoleTekstowe stawka_{6};
    PoleZlotowki cenaSprzedazy_;
    PoleZlotowki cenaZakupu_;
    PoleZlotowki stan_;
    PoleZlotowki stwierdzono_;
    PoleZlotowki cena_;
};

}  // namespace sp
