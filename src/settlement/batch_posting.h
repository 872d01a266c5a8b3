#pragma once

#include "registers/document_register.h"

namespace sp {

/// The invoiced documents that are not posted yet, to be posted one by one or all in one run.
class PlanKsiegowania : public PlanDokumentow {
public:
    PlanKsiegowania();

private:
    bool init() override;
    Condition listed() const override;
    void ksiegujWszystko();
};

}  // namespace sp
