#pragma once

#include "registers/document_register.h"

namespace sp {

/// The warehouse documents that wait for their invoice; those a week old or older stand out.
class PlanFakturowania : public PlanDokumentow {
public:
    PlanFakturowania();

private:
    bool init() override;
    Condition listed() const override;
    void fakturuj(const Row& header);
};

}  // namespace sp
