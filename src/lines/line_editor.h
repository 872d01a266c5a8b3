#pragma once

#include "core/units.h"
#include "data/sections.h"
#include "data/widths.h"
#include "lines/line_rules.h"
#include "suite/fields/discount_field.h"
#include "suite/fields/tax_fields.h"

namespace sp {

/// The editor of one line of `OBROTYT`. "OK" stores the line, the item's stock and the header's totals as one step. It
/// holds the item's stock section while it is open, and only one is open at a time.
///
/// `open` shows it; `build` leaves it unshown, to be filled through the setters and ended by `zmienWartosci` or
/// `anuluj`. Both answer null when it cannot open. Lines are removed through lines/line_removal.h.
class EdycjaTowarowDokumentuSpichrzu : public OknoModalne {
public:
    /// A line just inserted comes with a proposed quantity.
    explicit EdycjaTowarowDokumentuSpichrzu(Row line, std::optional<Decimal> proposedQuantity = {});
    ~EdycjaTowarowDokumentuSpichrzu() override;

    void ustawStawkeVAT(int code);
    void ustawCene(Decimal price);
    void ustawIlosc(Decimal quantity);
    /// Corrections keep their discount.
    void ustawRabat(Decimal discount);
    void ustawNazwe(std::string_view name);

    /// "OK": checks, stores and closes. False, with a message, when it stored nothing and stays open.
    bool zmienWartosci();
    /// Closes. A line that has no quantity yet is removed, except from a correction.
    void anuluj() override;

private:
    /// One side of a correction: the line before it or after it.
    struct Side {
        PoleZlotowki ilosc;
        PoleZlotowki cena;
        PoleZlotowki zRabatem;
    };

    bool init() override;
    void closing() override;
    void dropEmptyLine();

    // line_editor_form.cpp
    void layOut();
    void layOutItem(int top);
    void layOutKind(Panel& half);
    void layOutExemption(Panel& half);
    void layOutPrices(Panel& half);
    void layOutCorrection(int top);
    void layOutButtons();
    AmountFormat quantityFormat(bool negative = true) const;

    void fill(const Row& header, const Row& item);
    void enableFields();
    void wire();
    LineInput input() const;
    /// The field in which the user gives the line's price.
    PoleZlotowki& poleCeny();

    void firstPriceChanged();
    void secondPriceChanged();
    void obliczCeneSprzedazy();
    void zmianaStawkiVAT();
    void refreshFigures();
    void odswiezKorekte();
    void allowOneChange();
    void choosePriceLevel();
    bool polaWypelnione();

    Row line_;
    std::optional<Decimal> proposedQuantity_;
    std::optional<GoodsLock> section_;
    std::string customer_;
    LineContext context_;
    LineLimits limits_;
    int openingVatCode_ = 0;

    PoleTekstowe spichrz_{width::warehouse};
    PoleTekstowe indeks_{width::index};
    PoleTekstowe pkwiu_{width::classification};
    PoleTekstowe ean_{13};
    PoleZOpisem nazwa_{width::goodsName};
    PoleTekstowe jednostka_{width::unit};
    PoleJednostkiMiary wyborJednostki_;
    PoleTekstowe typ_{30};
    PoleStawkiVat stawkaVat_;
    Panel podstawaZwolnienia_;
    PoleZwijane rodzajPodstawy_;
    PoleOpisu tekstPodstawy_;
    PoleZlotowki pierwszaCena_;
    PoleZlotowki drugaCena_;
    PoleZlotowki narzut_{{.digits = 3, .unit = "%"}};
    PoleRabatu rabat_;
    PoleZlotowki cenaZRabatem_;
    PoleZlotowki dostepnyStan_;
    PoleZlotowki ilosc_;
    PoleZlotowki maksimum_;
    Side przedKorekta_;
    Side poKorekcie_;
};

}  // namespace sp
