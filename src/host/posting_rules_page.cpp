/*
 * Builds a grid of posting rules, a row for each document symbol, and later compares each row with
 * the values it first showed to find the user's edits.
 */
#include "host/posting_rules_page.h"

namespace sp {

void PostingRulesPage::build(Panel& page, int top) {
    constexpr int symbolX = 10;
    constexpr int accountX = 100;
    constexpr int settlementX = 260;
    constexpr int descriptionX = 420;
    page.label("Dokument", {symbolX, top}).setBold();
    page.label("Konto księgowania", {accountX, top}).setBold();
    page.label("Konto rozrachunków", {settlementX, top}).setBold();
    page.label("Opis zdarzenia gospodarczego", {descriptionX, top}).setBold();

    const PostingRules stored;
    int y = top;
    for (const std::string& symbol : PostingRules::covered.members()) {
        y -= FormColumn::rowStep;
        // The list does not move its elements as it grows, so the fields already placed on the
        // page keep their addresses when later rows are added.
        Rule& rule = rules_.emplace_back();
        rule.symbol = symbol;
        page.label(symbol, {symbolX, y});
        page.place(rule.account, {accountX, y, 140}).setLabel("Konto " + symbol);
        page.place(rule.settlement, {settlementX, y, 140}).setLabel("Rozrachunki " + symbol);
        page.place(rule.description, {descriptionX, y, 380}).setLabel("Opis " + symbol);

        const PostingRules::Rule values = stored.of(symbol);
        rule.account.ustawDana(values.account);
        rule.settlement.ustawDana(values.settlement);
        rule.description.ustawDana(values.description);
        // Read back from the fields, not copied from `values`, so that a text which a field holds
        // in another form than the file does not count as an edit in `changes`.
        rule.shown = rule.values();
    }
}

std::vector<PostingRules::Change> PostingRulesPage::changes() const {
    std::vector<PostingRules::Change> found;
    for (const Rule& rule : rules_) {
        if (rule.values() != rule.shown) found.push_back({rule.symbol, rule.shown, rule.values()});
    }
    return found;
}

}  // namespace sp
