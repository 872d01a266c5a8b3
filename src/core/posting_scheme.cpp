/*
 * Reads a posting scheme from its XML and writes it back. Reading starts from the eight default
 * rules and fills in the accounts that the XML names, so a missing or unreadable scheme still has
 * every symbol, with account 0. `kontoKsiegowe` looks up the rule for one kind of document.
 */
#include "core/posting_scheme.h"

#include <algorithm>
#include <charconv>

#include "data/posting_tables.h"
#include "platform/files/xml_document.h"
#include "platform/storage/query.h"
#include "platform/values/text.h"

namespace sp {
namespace {

constexpr char ruleElement[] = "regułaKsięgowania";

int leadingNumber(std::string_view attribute) {
    const std::string digits = text::trim(attribute);
    int number = 0;
    // Reads as far as the digits go: "401-2" gives 401. Text that does not start with a number
    // leaves the 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

SchematKsiegowania::SchematKsiegowania(const std::string& code) {
    // `fromXml` builds a default scheme itself; its blank code ends here, without a query.
    if (text::blank(code)) return;
    if (const auto row = from(schematks::table).where(schematks::KOD == code).first()) {
        *this = fromXml((*row)[schematks::DANE_XML]);
    }
}

SchematKsiegowania SchematKsiegowania::fromXml(std::string_view xml) {
    SchematKsiegowania scheme;
    const XmlDocument document = XmlDocument::parse(xml).value_or(XmlDocument());
    for (const XmlElement& element : document.root.children) {
        const auto rule = std::ranges::find(scheme.rules_, element.attribute("symbol"), &Rule::symbol);
        // Elements with another name or an unknown symbol are skipped; of two with the same
        // symbol, the later one wins.
        if (element.name != ruleElement || rule == scheme.rules_.end()) continue;
        rule->postingAccount = leadingNumber(element.attribute("księgowanie"));
        rule->vatAccount = leadingNumber(element.attribute("vat"));
        rule->settlementAccount = leadingNumber(element.attribute("rozrachunki"));
    }
    return scheme;
}

SchematKsiegowania SchematKsiegowania::fromArray(std::vector<Rule> rules) {
    SchematKsiegowania scheme;
    // Replaces the eight defaults, so a symbol not among these rules has no accounts.
    scheme.rules_ = std::move(rules);
    return scheme;
}

std::string SchematKsiegowania::toXml() const {
    XmlDocument document;
    for (const Rule& rule : rules_) {
        document.root.addChild(ruleElement)
            .setAttribute("symbol", rule.symbol)
            .setAttribute("księgowanie", std::to_string(rule.postingAccount))
            .setAttribute("vat", std::to_string(rule.vatAccount))
            .setAttribute("rozrachunki", std::to_string(rule.settlementAccount));
    }
    return document.toString();
}

SchematKsiegowania::Rule SchematKsiegowania::kontoKsiegowe(std::string_view symbol) const {
    const auto rule = std::ranges::find(rules_, text::trim(symbol), &Rule::symbol);
    return rule == rules_.end() ? Rule() : *rule;
}

}  // namespace sp
