#pragma once

#include "registers/document_register.h"

namespace sp {

/// The production documents of the accounting year, with the sums of what they made and used.
class PlanZestawieniaProdukcji : public PlanDokumentow {
public:
    PlanZestawieniaProdukcji();

private:
    bool init() override;
    Condition listed() const override;
};

}  // namespace sp
