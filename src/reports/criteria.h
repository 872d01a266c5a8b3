#pragma once

// Filter criteria that several reports have. A `Reader` is a member or a function that answers a text of a row.

#include "platform/ui/filter.h"
#include "platform/values/text.h"

namespace sp {

/// A look-up field that also takes a text which is no key, such as the beginning of one.
template <class Lookup>
class FreeText : public Lookup {
public:
    FreeText() { this->wymuszajSlownik(false); }
};

/// Letter for letter, outer blanks aside.
template <class Reader>
auto equalText(Reader reader) {
    return [reader](const auto& row, const std::string& wanted) {
        return text::trim(std::invoke(reader, row)) == text::trim(wanted);
    };
}

template <class Reader>
auto textStarting(Reader reader) {
    return [reader](const auto& row, const std::string& start) {
        return std::invoke(reader, row).starts_with(text::trim(start));
    };
}

inline std::vector<std::string> filterableSymbols() {
    return {"BO", "FA", "KFA", "KPZ", "KRR", "KWZ", "MM+", "MM-", "PR", "PW", "PZ", "RR", "RW", "WZ"};
}

template <class R, class Reader>
void addSymbolCriterion(RowFilter<R>& filter, Reader symbolOf, const std::vector<std::string>& symbols,
                        int preset = 0) {
    std::vector<std::pair<std::string, typename RowFilter<R>::Test>> choices;
    choices.reserve(symbols.size());
    for (const std::string& symbol : symbols) {
        choices.emplace_back(symbol, [=](const R& row) { return std::invoke(symbolOf, row).text() == symbol; });
    }
    filter.addChoice("Symbol dokumentu", choices, {preset});
}

}  // namespace sp
