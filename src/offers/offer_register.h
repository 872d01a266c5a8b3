/*
 * Declares the register of offers, which shows the lines of the current offer beside the list.
 */
#pragma once

#include "offers/offer_lines_grid.h"
#include "orders/realisable_register.h"

namespace sp {

/// The register of offers.
class PlanOfert : public RealisableRegister {
public:
    PlanOfert();

private:
    bool init() override;
    // Without a current offer the grid is handed nothing.
    void aktualizujPrzegladarkeDodatkowa(const std::optional<Row>& current) override { lines_.follow(current); }

    PrzegladarkaOfert lines_;
};

}  // namespace sp
