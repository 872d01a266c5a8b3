#pragma once

#include "platform/ui/edit_window.h"
#include "prices/individual_prices.h"

namespace sp {

/// Chooses a `price_change`.
class PoleTypuCennika : public PoleWyboru<std::string> {
public:
    PoleTypuCennika();

    /// An unknown code is "Brak".
    void ustawDana(const std::string& code, Notify notify = Notify::Yes);
};

/// Edits how the four prices of an item change for one customer or group.
class EdycjaCennika : public OknoEdycji {
public:
    /// `stored` gets the row as it stands after a save.
    EdycjaCennika(PriceListRow row, std::function<void(const PriceListRow&)> stored);

private:
    struct Level {
        PoleZlotowki value;
        PoleTypuCennika type;
        PoleZlotowki result;
    };

    void TworzPola() override;
    void WypelnijPola(const Row&) override;
    bool SaZmiany() override;
    Row store() override;
    void saved(const Row&) override;

    void ZmianaTypuCennika(int level);
    void UwzglednijCennik();
    PriceListRow entered() const;

    PriceListRow row_;
    std::function<void(const PriceListRow&)> stored_;
    SalePrices base_;
    std::array<Level, 4> levels_;
};

}  // namespace sp
