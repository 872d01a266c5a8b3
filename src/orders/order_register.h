#pragma once

#include "orders/order_lines_grid.h"
#include "orders/realisable_register.h"

namespace sp {

/// The register of customer and supplier orders.
class PlanZamowien : public RealisableRegister {
public:
    PlanZamowien();

private:
    bool init() override;
    void aktualizujPrzegladarkeDodatkowa(const std::optional<Row>& current) override { lines_.follow(current); }

    PrzegladarkaZamowienia lines_;
};

}  // namespace sp
