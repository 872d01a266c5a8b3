#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sp {

/// A posting scheme: the ledger accounts that it gives to each of eight kinds of document.
class SchematKsiegowania {
public:
    /// Account 0 is none.
    struct Rule {
        std::string symbol;
        int postingAccount = 0;
        int vatAccount = 0;
        int settlementAccount = 0;
    };

    /// A code that no scheme has gives the empty scheme.
    explicit SchematKsiegowania(const std::string& code = {});
    /// What cannot be read gives no account.
    static SchematKsiegowania fromXml(std::string_view xml);
    static SchematKsiegowania fromArray(std::vector<Rule> rules);

    std::string toXml() const;
    const std::vector<Rule>& toArray() const { return rules_; }

    /// No accounts for a symbol that schemes do not cover.
    Rule kontoKsiegowe(std::string_view symbol) const;

private:
    std::vector<Rule> rules_{{"WZ"}, {"KWZ"}, {"PZ"}, {"KPZ"}, {"FA"}, {"KFA"}, {"FW"}, {"KFW"}};
};

}  // namespace sp
