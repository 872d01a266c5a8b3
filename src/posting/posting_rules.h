#pragma once

#include "data/symbol.h"
#include "platform/files/ini_file.h"

namespace sp {

/// The rules of automatic posting, as "Ustawienia.ini" held them when this was made. A missing or unreadable file
/// holds none.
class PostingRules {
public:
    /// The kinds of document that can have a rule. FA+ does not take that of FA.
    static constexpr SymbolGroup covered{"WZ", "KWZ", "PZ", "KPZ", "FA", "KFA", "FW", "KFW"};

    /// 0 and "" are no rule.
    struct Rule {
        int account = 0;
        int settlement = 0;
        std::string description;

        bool operator==(const Rule&) const = default;
    };
    struct Change {
        Symbol symbol;
        Rule before;
        Rule after;
    };

    PostingRules();

    Rule of(const Symbol& symbol) const;

    /// Writes the values that differ, and leaves the rest of the file as it is now; throws `Failure`.
    static void store(const std::vector<Change>& changes);

private:
    IniFile file_;
};

}  // namespace sp
