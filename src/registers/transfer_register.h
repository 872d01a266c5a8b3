#pragma once

#include "registers/document_register.h"

namespace sp {

/// The transfers between warehouses, from which an MM- is received as an MM+, directly or through a file.
class PlanPrzesuniec : public PlanDokumentow {
public:
    PlanPrzesuniec();

private:
    bool init() override;
    Condition listed() const override;
    void utworzMMPlus();
    void eksportujMMMinus();
};

}  // namespace sp
