/*
 * Builds conditions as trees of constant nodes, which copies of a condition share. A condition
 * without a node restricts nothing, so `&&` drops it and `||` gives it back as the whole result.
 * The free functions and operators each wrap their arguments in one form of node, and simplify
 * where the answer is already known.
 */
#include "platform/storage/engine/query_data.h"

namespace sp {
namespace {

using Node = Condition::Node;

template <class Form>
std::shared_ptr<const Node> nodeOf(Form form) {
    return std::make_shared<const Node>(Node{std::move(form)});
}

}  // namespace

bool holds(std::weak_ordering ordering, Comparison comparison) {
    switch (comparison) {
        case Comparison::Equal: return ordering == 0;
        case Comparison::NotEqual: return ordering != 0;
        case Comparison::Less: return ordering < 0;
        case Comparison::LessOrEqual: return ordering <= 0;
        case Comparison::Greater: return ordering > 0;
        case Comparison::GreaterOrEqual: return ordering >= 0;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

Condition::Condition() = default;
Condition::Condition(const Condition&) = default;
Condition& Condition::operator=(const Condition&) = default;
Condition::~Condition() = default;

Condition::Condition(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

Condition::Condition(const AnyField& field, Comparison comparison, Value value)
    : node_(nodeOf(Node::WithValue{field, comparison, std::move(value)})) {}

Condition::Condition(const AnyField& field, Comparison comparison, const AnyField& other)
    : node_(nodeOf(Node::WithField{field, comparison, other})) {}

Condition Condition::never() {
    return Condition(nodeOf(Node::Never{}));
}

Condition Condition::anyOf(const AnyField& field, std::vector<Value> values) {
    // A single value becomes a plain equality; an empty list stays an `AnyOf` without values.
    if (values.size() == 1) return {field, Comparison::Equal, std::move(values.front())};
    return Condition(nodeOf(Node::AnyOf{field, std::move(values)}));
}

Condition operator&&(const Condition& a, const Condition& b) {
    if (!a.node()) return b;
    if (!b.node()) return a;
    return Condition(nodeOf(Node::Both{a, b}));
}

Condition operator||(const Condition& a, const Condition& b) {
    // An alternative that restricts nothing makes the whole unrestricted, whatever the other side
    // says.
    if (!a.node() || !b.node()) return {};
    // Lets a loop start from `never()` and add its alternatives one by one: `never() || a` is just
    // `a`.
    if (std::holds_alternative<Node::Never>(a.node()->form)) return b;
    return Condition(nodeOf(Node::Either{a, b}));
}

Condition operator!(const Condition& condition) {
    return Condition(nodeOf(Node::Not{condition}));
}

Condition startsWith(const Field<std::string>& field, std::string_view text, LetterCase letters) {
    // Every text starts with the empty one, so there is nothing to restrict.
    if (text.empty()) return {};
    return Condition(nodeOf(Node::Piece{field, std::string(text), true, letters}));
}

Condition contains(const Field<std::string>& field, std::string_view text, LetterCase letters) {
    if (text.empty()) return {};
    return Condition(nodeOf(Node::Piece{field, std::string(text), false, letters}));
}

Condition linkedTo(const Query& others, std::vector<Link> links) {
    return Condition(nodeOf(Node::Linked{others, std::move(links)}));
}

}  // namespace sp
