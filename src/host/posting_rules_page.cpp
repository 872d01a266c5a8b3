#include "host/posting_rules_page.h"

#include <charconv>

#include "data/settings.h"
#include "platform/files/ini_file.h"
#include "platform/values/failure.h"

namespace sp {
namespace {

constexpr char accountSection[] = "Księgowanie automatyczne";
constexpr char settlementSection[] = "Rozrachunki automatyczne";
constexpr char descriptionSection[] = "Opis zdarzenia gospodarczego";

std::string rulesPath() {
    return KatalogKorzenia() + "Ustawienia.ini";
}

int leadingNumber(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

void PostingRulesPage::build(Panel& page, int top) {
    constexpr int symbolX = 10;
    constexpr int accountX = 100;
    constexpr int settlementX = 260;
    constexpr int descriptionX = 420;
    page.label("Dokument", {symbolX, top}).setBold();
    page.label("Konto księgowania", {accountX, top}).setBold();
    page.label("Konto rozrachunków", {settlementX, top}).setBold();
    page.label("Opis zdarzenia gospodarczego", {descriptionX, top}).setBold();

    IniFile file;
    file.load(rulesPath());
    int y = top;
    for (const std::string symbol : {"WZ", "KWZ", "PZ", "KPZ", "FA", "KFA", "FW", "KFW"}) {
        y -= FormColumn::rowStep;
        Rule& rule = rules_.emplace_back();
        rule.symbol = symbol;
        page.label(symbol, {symbolX, y});
        page.place(rule.account, {accountX, y, 140}).setLabel("Konto " + symbol);
        page.place(rule.settlement, {settlementX, y, 140}).setLabel("Rozrachunki " + symbol);
        page.place(rule.description, {descriptionX, y, 380}).setLabel("Opis " + symbol);

        rule.account.ustawDana(leadingNumber(file.get(accountSection, symbol)));
        rule.settlement.ustawDana(leadingNumber(file.get(settlementSection, symbol)));
        rule.description.ustawDana(file.get(descriptionSection, symbol));
        rule.shown = {rule.account.pobierzDana(), rule.settlement.pobierzDana(), rule.description.pobierzDana()};
    }
}

void PostingRulesPage::save() const {
    if (!changed()) return;
    IniFile file;
    if (!file.load(rulesPath()) && std::filesystem::exists(rulesPath())) {
        throw Failure("Nie można odczytać pliku " + rulesPath() + ", więc reguły księgowania nie zostały zapisane.");
    }
    for (const Change& change : changes()) file.update(change.section, change.symbol, change.value);
    file.save(rulesPath());
}

std::vector<PostingRulesPage::Change> PostingRulesPage::changes() const {
    std::vector<Change> found;
    for (const Rule& rule : rules_) {
        if (const int account = rule.account.pobierzDana(); account != rule.shown.account) {
            found.push_back({accountSection, rule.symbol, std::to_string(account)});
        }
        if (const int settlement = rule.settlement.pobierzDana(); settlement != rule.shown.settlement) {
            found.push_back({settlementSection, rule.symbol, std::to_string(settlement)});
        }
        if (const auto description = rule.description.pobierzDana(); description != rule.shown.description) {
            found.push_back({descriptionSection, rule.symbol, description});
        }
    }
    return found;
}

}  // namespace sp
