#pragma once

#include "platform/ui/plan.h"
#include "production/norm_grid.h"

namespace sp {

/// The products of the current warehouse that have a norm, with the substrates of the marked one beneath.
class NormyProdukcji : public PlanPodwojny {
public:
    NormyProdukcji();

private:
    bool init() override;
    void focusRegained() override;
    void aktualizujPrzegladarkeDodatkowa(const std::optional<Row>& current) override;

    void followWarehouse();
    void edycja();
    void usun(const Row& norm);

    PrzegladarkaNormProdukcji substraty_;
};

}  // namespace sp
