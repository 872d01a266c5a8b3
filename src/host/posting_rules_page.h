#pragma once

#include <list>

#include "platform/ui/fields.h"
#include "suite/fields/ledger_account_field.h"

namespace sp {

/// The rules of automatic posting, a row for each kind of document. They are kept in "Ustawienia.ini".
class PostingRulesPage {
public:
    void build(Panel& page, int top);

    bool changed() const { return !changes().empty(); }
    /// Writes the rules that the user changed, and leaves the rest of the file as it is now.
    void save() const;

private:
    struct Values {
        int account = 0;
        int settlement = 0;
        std::string description;
    };
    struct Rule {
        std::string symbol;
        Values shown;
        PoleKontaKsiegowego account;
        PoleKontaKsiegowego settlement;
        PoleTekstowe description{200};
    };
    struct Change {
        std::string section;
        std::string symbol;
        std::string value;
    };

    std::vector<Change> changes() const;

    std::list<Rule> rules_;
};

}  // namespace sp
