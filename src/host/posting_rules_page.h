#pragma once

#include <list>

#include "platform/ui/fields.h"
#include "posting/posting_rules.h"
#include "suite/fields/ledger_account_field.h"

namespace sp {

/// The rules of automatic posting, a row for each kind of document. They are kept in "Ustawienia.ini".
class PostingRulesPage {
public:
    void build(Panel& page, int top);

    bool changed() const { return !changes().empty(); }
    /// Writes the rules that the user changed, and leaves the rest of the file as it is now.
    void save() const { PostingRules::store(changes()); }

private:
    struct Rule {
        std::string symbol;
        PostingRules::Rule shown;
        PoleKontaKsiegowego account;
        PoleKontaKsiegowego settlement;
        PoleTekstowe description{200};

        PostingRules::Rule values() const {
            return {account.pobierzDana(), settlement.pobierzDana(), description.pobierzDana()};
        }
    };

    std::vector<PostingRules::Change> changes() const;

    std::list<Rule> rules_;
};

}  // namespace sp
