/*
 * Trims a document symbol when it is made, derives related symbols by cutting its text to two
 * characters, and answers group questions by comparing that text with the members of a
 * `SymbolGroup`. The stock sign and the query condition both rest on those groups.
 */
#include "data/symbol.h"

#include <ostream>

#include "platform/values/text.h"

namespace sp {

bool SymbolGroup::contains(const Symbol& symbol) const {
    for (std::size_t i = 0; i < size_; ++i) {
        // `data()` is read as a C string up to its first zero, so a member of up to three
        // characters relies on the rest of its zero-filled array to end it.
        if (symbol.text() == members_[i].data()) return true;
    }
    return false;
}

std::vector<std::string> SymbolGroup::members() const {
    std::vector<std::string> texts;
    texts.reserve(size_);
    for (std::size_t i = 0; i < size_; ++i) texts.emplace_back(members_[i].data());
    return texts;
}

Symbol::Symbol(std::string_view text) : text_(text::trim(text)) {}

std::string Symbol::padded() const {
    return text::padRight(text_, 3);
}

Symbol Symbol::correction() const {
    return "K" + text::left(text_, 2);
}

Symbol Symbol::sequence() const {
    return in(symbols::joined) ? Symbol(text::left(text_, 2)) : *this;
}

int Symbol::stockSign() const {
    if (in(symbols::receiptsAndCorrections)) return 1;
    return in(symbols::issuesAndCorrections) ? -1 : 0;
}

Condition oneOf(const Field<std::string>& field, const SymbolGroup& group) {
    return oneOf<std::string>(field, group.members());
}

std::ostream& operator<<(std::ostream& out, const Symbol& symbol) {
    return out << symbol.text();
}

}  // namespace sp
