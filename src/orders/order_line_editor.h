#pragma once

#include "data/sections.h"
#include "data/widths.h"
#include "platform/ui/window.h"
#include "suite/fields/discount_field.h"
#include "suite/fields/tax_fields.h"

namespace sp {

/// The dialog of one line of an order. It changes neither stock nor reservation, yet holds the item's stock section
/// while it is open. It does not open for a line, a header or an item that is gone.
class EdycjaTowarowZamowienia : public OknoModalne {
public:
    /// A line just inserted comes with a proposed quantity, which goods get only as far as they are in stock.
    explicit EdycjaTowarowZamowienia(Row line, std::optional<Decimal> proposedQuantity = {});

    void ustawCene(Decimal price);
    void ustawIlosc(Decimal quantity) { ilosc_.ustawDana(quantity); }

    /// "OK": stores the line, or removes it when it has no quantity, and closes.
    void zmienWartosci();
    /// Closes, removing a line that has no quantity yet.
    void anuluj() override;

protected:
    /// Another workstation holds the item, and the dialog will not open.
    virtual void sectionRefused() { dropEmptyLine(); }
    /// What stands beside the prices.
    virtual std::string currencyText(const std::string& code) const;

private:
    bool init() override;
    void closing() override { section_.reset(); }
    void dropEmptyLine();

    void layOutItem();
    void layOutSalePrices(FormColumn& column);
    void layOutPurchasePrices(FormColumn& column);
    void layOutQuantities(FormColumn& column);
    void layOutButtons();
    void fill(const Row& item);
    void wire();

    bool toSupplier() const;
    bool inForeignCurrency() const;
    bool markupApplies() const;
    /// The field of the line's own price.
    PoleZlotowki& poleCeny() { return toSupplier() ? cenaZakupu_ : cenaSprzedazy_; }
    void zmianaCeny();
    void obliczCeneSprzedazy(Decimal purchasePrice);
    void choosePriceLevel();
    void writeTo(Row& line);

    Row line_;
    std::optional<Decimal> proposedQuantity_;
    std::optional<Row> header_;
    std::optional<GoodsLock> section_;
    /// False for a service.
    bool lTowar_ = true;

    PoleTekstowe spichrz_{width::warehouse};
    PoleTekstowe indeks_{width::index};
    PoleTekstowe pkwiu_{width::classification};
    PoleZOpisem nazwa_{width::goodsName};
    PoleTekstowe jednostka_{width::unit};
    PoleTekstowe typ_{30};
    PoleStawkiVat stawkaVat_;
    PoleZlotowki cenaSprzedazy_;
    PoleZlotowki cenaZakupu_;
    /// The purchase price of a supplier order in a foreign currency, in złoty.
    PoleZlotowki cenaWZlotych_;
    PoleZlotowki narzut_{{.digits = 3, .unit = "%"}};
    PoleRabatu rabat_;
    PoleZlotowki cenaZRabatem_;
    PoleZlotowki stan_;
    PoleZlotowki ilosc_;
};

}  // namespace sp
