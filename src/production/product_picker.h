#pragma once

#include "data/keys.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace sp {

/// Picks one of the products of the current warehouse that have a norm. `chosen` runs after it has closed.
class ProductPicker : public OknoModalne {
public:
    explicit ProductPicker(std::function<void(const GoodsKey&)> chosen);

private:
    bool init() override;
    void focusRegained() override;
    void closing() override;

    void wybierz();

    std::function<void(const GoodsKey&)> chosen_;
    ProstaPrzegladarka przegladarka_;
};

}  // namespace sp
