#pragma once

#include "platform/ui/plan.h"

namespace sp {

/// The corrections, each beside the document that it corrects.
class PlanDokumentowKorygujacych : public Plan {
public:
    PlanDokumentowKorygujacych();

private:
    bool init() override;
    void PodgladMenu();

    ProstaPrzegladarka przegladarka_;
};

}  // namespace sp
