#pragma once

#include "data/sections.h"
#include "data/widths.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"

namespace sp {

/// Takes the quantity made of one product of a production document; "OK" moves its stock and its substrates'. It holds
/// the product's stock section while it is open. A product that is left without a quantity goes from the document.
class EdycjaProdukcji : public OknoModalne {
public:
    explicit EdycjaProdukcji(Row productLine);

    void ustawIlosc(Decimal quantity) { ilosc_.ustawDana(quantity); }
    void anuluj() override;

private:
    bool init() override;
    void closing() override { section_.reset(); }

    void placeDescription(const Row& goods);
    void placeFigures(const Row& goods, const std::string& customer);
    void zmienWartosci();
    bool quantityCoversWhatHasLeft();

    Row line_;
    std::string unit_;
    std::optional<GoodsLock> section_;

    PoleZOpisem nazwa_{width::goodsName};
    /// The product's stock without this line.
    PoleZlotowki stan_;
    PoleZlotowki ilosc_;
};

}  // namespace sp
