/*
 * Keeps the automatic posting rules in three sections of one settings file, with the document
 * symbol as the key in each. An object reads the file once and answers from that copy. Storing
 * works on a fresh reading, so objects made earlier go on giving the old rules.
 */
#include "posting/posting_rules.h"

#include <charconv>

#include "data/settings.h"
#include "platform/values/failure.h"

namespace sp {
namespace {

constexpr char accountSection[] = "Księgowanie automatyczne";
constexpr char settlementSection[] = "Rozrachunki automatyczne";
constexpr char descriptionSection[] = "Opis zdarzenia gospodarczego";

std::string rulesPath() {
    return KatalogKorzenia() + "Ustawienia.ini";
}

// "201 abc" gives 201. Empty text, text that does not start with a number and a number too large
// for `int` all leave 0, which is no rule.
int leadingNumber(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

PostingRules::PostingRules() {
    file_.load(rulesPath());
}

PostingRules::Rule PostingRules::of(const Symbol& symbol) const {
    if (!symbol.in(covered)) return {};
    return {leadingNumber(file_.get(accountSection, symbol.text())),
            leadingNumber(file_.get(settlementSection, symbol.text())), file_.get(descriptionSection, symbol.text())};
}

void PostingRules::store(const std::vector<Change>& changes) {
    if (changes.empty()) return;
    IniFile file;
    // A missing file is simply created. One that exists but cannot be read stops the saving, which
    // would otherwise replace its other settings with these few values.
    if (!file.load(rulesPath()) && std::filesystem::exists(rulesPath())) {
        throw Failure("Nie można odczytać pliku " + rulesPath() + ", więc reguły księgowania nie zostały zapisane.");
    }
    for (const auto& [symbol, before, after] : changes) {
        const std::string& key = symbol.text();
        if (after.account != before.account) file.update(accountSection, key, std::to_string(after.account));
        if (after.settlement != before.settlement) {
            file.update(settlementSection, key, std::to_string(after.settlement));
        }
        if (after.description != before.description) file.update(descriptionSection, key, after.description);
    }
    file.save(rulesPath());
}

}  // namespace sp
