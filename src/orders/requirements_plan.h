#pragma once

#include "orders/requirements.h"
#include "platform/ui/plan.h"

namespace sp {

/// The window of the requirements plan.
class PlanZapotrzebowania : public Plan {
public:
    /// For one customer order, worked out at once; without one for all, after the user has chosen the grouping.
    explicit PlanZapotrzebowania(const std::optional<DocumentKey>& order = {});

private:
    bool init() override;
    void focusRegained() override;
    std::vector<std::string> printedSubtitle() const override;

    void utworz();
    void przygotuj();

    PlanningOptions options_;
    bool asksFirst_;
    Przegladarka<Requirement> przegladarka_;
};

}  // namespace sp
