#pragma once

#include "platform/ui/plan.h"

namespace sp {

/// Prepares the documents of a period for outside bookkeeping, lists them, and saves or e-mails them as one file.
class PlanEksportowaniaDokumentowSpichrzowych : public Plan {
public:
    PlanEksportowaniaDokumentowSpichrzowych();

private:
    bool init() override;
    void nowyPodajDaty();
    /// An empty date sets no limit.
    void nowy(Date first, Date last);
    void zapiszDoPliku();
    void wyslij();
    void usun(const Row& staged);
    void usunWszystko();

    ProstaPrzegladarka przegladarka_;
};

}  // namespace sp
