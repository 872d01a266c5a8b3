/*
 * Turns VAT codes into percentages, factors, amounts and labels for a given day. `positionOf`
 * finds a code's index in `wszystkieStawki`, and `afterChange` picks which of two parallel tables
 * that index reads, so a code added to the list needs an entry at the same place in both. Labels,
 * VAT amounts and net or gross prices rest on this lookup. `wDacie` goes the other way: it changes
 * the code to keep the percentage.
 */
#include "suite/business/vat.h"

#include <algorithm>

#include "data/settings.h"
#include "platform/values/failure.h"

namespace sp {
namespace {

using Percentages = std::array<int, StawkiVat::wszystkieStawki.size()>;
// Position 0 is code 22, worth 22 here and 23 in the next table; position 7 is code 81, worth 23
// here and 22 there.
constexpr Percentages until2010 = {22, 12, 7, 3, 0, 0, 0, 23, 6, 8, 5, 0};
constexpr Percentages since2011 = {23, 12, 8, 5, 0, 0, 0, 22, 6, 7, 3, 0};

/// Each ordinary code with the code that holds its percentage on the other side of the change.
constexpr std::pair<int, int> counterparts[] = {{22, 81}, {7, 83}, {3, 84}};

Date orToday(Date date) {
    return date.empty() ? today() : date;
}

bool afterChange(Date date) {
    static const Date change(2011, 1, 1);
    return orToday(date) >= change;
}

}  // namespace

std::size_t StawkiVat::positionOf(int code) {
    const auto found = std::ranges::find(wszystkieStawki, code);
    if (found == wszystkieStawki.end()) throw Failure("Nieznany kod stawki VAT: " + std::to_string(code) + ".");
    return found - wszystkieStawki.begin();
}

std::vector<int> StawkiVat::offeredOn(Date date) {
    std::vector<int> codes;
    for (const int code : wszystkieStawki) {
        const bool transitional = code >= 81;
        if (code != vat_code::none && (!transitional || okresPrzejsciowy(date))) codes.push_back(code);
    }
    return codes;
}

Decimal StawkiVat::wartosc(int code, Date date) {
    return (afterChange(date) ? since2011 : until2010)[positionOf(code)];
}

Decimal StawkiVat::WartoscVAT(int code, Date date) {
    return wartosc(code, date) / 100;
}

Decimal StawkiVat::WartoscBrutto(int code, Date date) {
    // Reports turn prices gross or net line by line: the factors are worked out once.
    using Factors = std::array<Decimal, wszystkieStawki.size()>;
    const auto factorsOf = [](const Percentages& percentages) {
        Factors factors;
        for (std::size_t at = 0; at < factors.size(); ++at) factors[at] = Decimal(percentages[at]) / 100 + 1;
        return factors;
    };
    static const Factors until = factorsOf(until2010);
    static const Factors since = factorsOf(since2011);
    return (afterChange(date) ? since : until)[positionOf(code)];
}

Decimal StawkiVat::vatOf(Decimal amount, bool gross, int code, Date date) {
    const Decimal percent = wartosc(code, date);
    // A gross 123 at 23% gives 123 * 23 / 123 = 23, and a net 100 gives 100 * 23 / 100 = 23.
    return zaokraglij(amount * percent / (gross ? percent + 100 : 100), 2);
}

bool StawkiVat::okresPrzejsciowy(Date date) {
    date = orToday(date);
    return date >= Date(2010, 12, 1) && date <= Date(2011, 12, 31);
}

int StawkiVat::wDacie(int code, Date from, Date to) {
    // An empty `from` keeps the code here and does not mean today. Code 22 taken from 15 December
    // 2010 to 10 January 2011 becomes 81 and so stays at 22%; if `to` lies outside the
    // transitional period, the code is kept as it is.
    if (from.empty() || afterChange(from) == afterChange(to) || !okresPrzejsciowy(to)) return code;
    for (const auto& [ordinary, transitional] : counterparts) {
        if (code == ordinary) return transitional;
        if (code == transitional) return ordinary;
    }
    return code;
}

int StawkiVat::stawkaWBazieDanych(Decimal percent) {
    for (const int code : {22, 12, 7, 3, 0}) {
        // Accepts the percentage of either side of the change: 22 and 23 both give code 22, 8
        // gives 7 and 5 gives 3.
        if (percent == code || percent == since2011[positionOf(code)]) return code;
    }
    throw Failure("Nieznana stawka VAT: " + percent.toString(',') + "%.");
}

std::string FunkcjeSpichrzu::stawkaVAT(int code, Date date, int transactionType) {
    switch (code) {
        case vat_code::exempt: return "zw";
        case vat_code::notSubject: return transactionType == transaction_type::reverseCharge ? "oo" : "np";
        case vat_code::none: return "";
        default: return StawkiVat::wartosc(code, date).toString() + "%";
    }
}

Decimal FunkcjeSpichrzu::stawkaVATwartosc(int code, Date date) {
    return StawkiVat::wartosc(code, date);
}

Decimal FunkcjeSpichrzu::cenaBrutto(Decimal net, int code, Date date) {
    return zaokraglij(net * StawkiVat::WartoscBrutto(code, date), settings().SpichrzIMPP);
}

Decimal FunkcjeSpichrzu::cenaNetto(Decimal gross, int code, Date date) {
    // Rounding can lose the way back: with two decimals and 23%, gross 0.03 gives net 0.02, which
    // `cenaBrutto` turns into 0.02.
    return zaokraglij(gross / StawkiVat::WartoscBrutto(code, date), settings().SpichrzIMPP);
}

}  // namespace sp
