#pragma once

#include "platform/ui/plan.h"

namespace sp {

/// Every advance of every order, of all years.
class PlanZaliczek : public Plan {
public:
    PlanZaliczek();

private:
    bool init() override;

    ProstaPrzegladarka przegladarka_;
};

}  // namespace sp
