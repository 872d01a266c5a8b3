#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/window.h"
#include "posting/account_groups.h"

namespace sp {

/// Shows which part of a document goes to which account, for the user's consent.
class RozbicieNaKonta : public OknoModalne {
public:
    explicit RozbicieNaKonta(std::vector<AccountGroup> groups);

    /// Shows the window and waits for the answer.
    static bool accepted(std::vector<AccountGroup> groups);

    bool rezultat = false;

private:
    bool init() override;

    std::vector<AccountGroup> groups_;
    Przegladarka<AccountGroup> grid_;
};

}  // namespace sp
