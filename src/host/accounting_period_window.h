#pragma once

#include "platform/ui/fields.h"
#include "platform/ui/window.h"

namespace sp {

/// Chooses the accounting year and month in which this workstation works.
class AccountingPeriodWindow : public OknoModalne {
public:
    AccountingPeriodWindow();

protected:
    bool init() override;

private:
    void confirm();

    /// Two-digit years in invoice numbers count from 2000.
    PoleObrotowe year_{2000, 2099};
    PoleWyboru<int> month_;
};

}  // namespace sp
