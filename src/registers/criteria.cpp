/*
 * Adds ready-made rows to a register's filter, each pairing an input with the condition built from
 * what the user enters. Registers call these functions while setting up, in the order in which the
 * rows should appear, and later read the combined condition from the filter.
 */
#include "registers/criteria.h"

#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/fields/customer_field.h"

namespace sp::criteria {
namespace {

using namespace obrotyd;

// The field is captured by value because the condition is built later, when this function has long
// returned. The typed text is trimmed, so " 12 " looks for "12".
void fragment(QueryFilter& filter, std::string_view caption, const Field<std::string>& field, int length) {
    filter.add<PoleTekstowe>(
        caption, [field](const std::string& typed) { return contains(field, text::trim(typed)); }, {}, length);
}

}  // namespace

void symbol(QueryFilter& filter, const SymbolGroup& offered, const Symbol& preset) {
    std::vector<std::pair<std::string, Condition>> choices;
    int first = 0;
    for (const std::string& member : offered.members()) {
        // The size is taken before the symbol is appended, which makes it that symbol's index:
        // with FA, WZ, PR offered and WZ preset, `first` is 1. A preset that is not offered leaves
        // 0.
        if (member == preset.text()) first = static_cast<int>(choices.size());
        choices.emplace_back(member, SYMBOL == member);
    }
    filter.addChoice("Symbol dokumentu", choices, {first});
}

void customer(QueryFilter& filter) {
    // Compares the whole name, unlike the text criteria, which accept a fragment.
    filter.add<PoleKlienta>("Kontrahent", [](const std::string& name) { return NAZWA_SKR == name; });
}

void representative(QueryFilter& filter) {
    filter.add<PolePrzedstawicielaHandlowego>("Przedstawiciel hand.",
                                              [](const std::string& code) { return PRZED_HAND == code; });
}

void notes(QueryFilter& filter) {
    fragment(filter, "Uwagi", OPIS, 200);
}

void invoiceNumber(QueryFilter& filter, std::string_view caption) {
    fragment(filter, caption, FAKTURA, 20);
}

void settlementKind(QueryFilter& filter) {
    filter.addChoice("Typ", {
                                {"faktura", LFAKT == true},
                                {"samofakturowanie", LFAKT_SF == true},
                                {"bez faktury", {}},
                                {"paragon", LPARA == true},
                            });
}

void grossValue(QueryFilter& filter, std::string_view caption) {
    filter.addAmount(caption, {.digits = 7},
                     [](Comparison sign, Decimal amount) { return Condition(WARTOSC_F, sign, amount); });
}

// The year's limits are worked out when the row is added, so a later change of the accounting year
// does not move them.
void period(QueryFilter& filter, std::string_view heading, const Field<Date>& date, bool on) {
    filter.addPeriod(heading, date, pierwszyDzienRoku(RokKsiegowy()), ostatniDzienRoku(RokKsiegowy()), on);
}

}  // namespace sp::criteria
