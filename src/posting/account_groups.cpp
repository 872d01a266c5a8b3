#include "posting/account_groups.h"

#include <algorithm>

namespace sp {
namespace {

std::vector<AccountParts> partsOf(const SchematKsiegowania::Rule& rule, bool vatPayer) {
    const int net = rule.postingAccount;
    const int vat = rule.vatAccount;
    const int settlement = rule.settlementAccount;
    if (net == vat || !vatPayer) {
        if (net == settlement) return {{net, vat, settlement}};
        return {{.net = net, .vat = vat}, {.settlement = settlement}};
    }
    if (vat == settlement) return {{.net = net}, {.vat = vat, .settlement = settlement}};
    return {{.net = net}, {.vat = vat}, {.settlement = settlement}};
}

AccountGroup& groupFor(std::vector<AccountGroup>& groups, const AccountParts& parts) {
    const auto found = std::ranges::find(groups, parts, &AccountGroup::parts);
    if (found != groups.end()) return *found;
    const int account = parts.net.value_or(parts.vat.value_or(parts.settlement.value_or(0)));
    return groups.emplace_back(AccountGroup{.account = account, .parts = parts});
}

bool comesBefore(const AccountGroup& a, const AccountGroup& b) {
    if (a.account == b.account) return sumaZKwot(a.amounts).gross > sumaZKwot(b.amounts).gross;
    return std::pair(a.account == 0, a.account) < std::pair(b.account == 0, b.account);
}

void reconcile(std::vector<AccountGroup>& groups, const PostingAmounts& document) {
    for (const RateAmount& wanted : document) {
        RateAmount sum;
        RateAmount* last = nullptr;
        for (AccountGroup& group : groups) {
            const auto amount = std::ranges::find(group.amounts, wanted.code, &RateAmount::code);
            if (!group.parts.net || amount == group.amounts.end()) continue;
            sum.net += amount->net;
            sum.vat += amount->vat;
            last = &*amount;
        }
        if (last == nullptr || sum.net == wanted.net) continue;
        last->net -= sum.net - wanted.net;
        last->vat -= sum.vat - wanted.vat;
    }
}

}  // namespace

std::vector<AccountGroup> splitByAccounts(const std::vector<SchemeShare>& shares, const PostingAmounts& document,
                                          const SplitTerms& terms) {
    std::vector<AccountGroup> groups;
    for (const SchemeShare& share : shares) {
        for (const AccountParts& parts : partsOf(share.accounts, terms.vatPayer)) {
            AccountGroup& group = groupFor(groups, parts);
            group.amounts = polaczKwoty(group.amounts, share.amounts, terms.basis);
        }
    }
    std::ranges::stable_sort(groups, comesBefore);
    for (AccountGroup& group : groups) {
        if (group.account != 0 || terms.customerAccount == 0) continue;
        group.account = terms.customerAccount;
        group.customersDefault = true;
    }
    if (terms.basis.grossPrices) reconcile(groups, document);
    return groups;
}

}  // namespace sp
