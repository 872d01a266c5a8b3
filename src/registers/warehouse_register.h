#pragma once

#include "registers/document_register.h"

namespace sp {

/// Every document of the accounting year, of whatever kind.
class PlanDokumentowSpichrzu : public PlanDokumentow {
public:
    PlanDokumentowSpichrzu();

private:
    bool init() override;
    Condition listed() const override;
};

}  // namespace sp
