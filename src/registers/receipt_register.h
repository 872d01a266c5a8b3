#pragma once

#include "registers/document_register.h"

namespace sp {

/// The documents of the accounting year whose receipt has been issued.
class PlanParagonow : public PlanDokumentow {
public:
    PlanParagonow();

private:
    bool init() override;
    Condition listed() const override;
};

}  // namespace sp
