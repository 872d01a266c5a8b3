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

/// What the groups that take one part hold at a rate, and the amount of the last of them to take the grosze by which
/// they miss the document.
struct PartAtRate {
    RateAmount sum;
    RateAmount* last = nullptr;
    const AccountParts* lastParts = nullptr;
};

PartAtRate partAtRate(std::vector<AccountGroup>& groups, std::optional<int> AccountParts::*part, int code) {
    PartAtRate found;
    for (AccountGroup& group : groups) {
        const auto amount = std::ranges::find(group.amounts, code, &RateAmount::code);
        if (!(group.parts.*part) || amount == group.amounts.end()) continue;
        found.sum.net += amount->net;
        found.sum.vat += amount->vat;
        found.last = &*amount;
        found.lastParts = &group.parts;
    }
    return found;
}

/// Each group holds the whole amounts of its schemes, worked out scheme by scheme, so the groups that take the same
/// part may miss the document's own amounts by a grosz of rounding. The net parts, the VAT parts and the settlements
/// are each made to add up, rate by rate, on the last group that takes them.
void reconcile(std::vector<AccountGroup>& groups, const PostingAmounts& document, bool grossPrices) {
    for (const RateAmount& wanted : document) {
        // At net prices the nets always add up, but the VAT of each scheme may still miss by a grosz.
        if (const PartAtRate net = partAtRate(groups, &AccountParts::net, wanted.code);
            net.last != nullptr && (net.sum.net != wanted.net || net.sum.vat != wanted.vat)) {
            net.last->net -= net.sum.net - wanted.net;
            net.last->vat -= net.sum.vat - wanted.vat;
        }
        if (const PartAtRate vat = partAtRate(groups, &AccountParts::vat, wanted.code);
            vat.last != nullptr && vat.sum.vat != wanted.vat) {
            const Decimal excess = vat.sum.vat - wanted.vat;
            vat.last->vat -= excess;
            // A gross price holds its VAT; what the VAT takes more, the net takes less.
            if (grossPrices && !vat.lastParts->net) vat.last->net += excess;
        }
        // What is left to settle can only be mended on a group whose net and VAT are not posted from it.
        if (const PartAtRate settlement = partAtRate(groups, &AccountParts::settlement, wanted.code);
            settlement.last != nullptr && settlement.sum.gross() != wanted.gross() && !settlement.lastParts->net) {
            settlement.last->net -= settlement.sum.gross() - wanted.gross();
        }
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
    reconcile(groups, document, terms.basis.grossPrices);
    return groups;
}

}  // namespace sp
