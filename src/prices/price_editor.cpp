/*
 * Lets the user edit the individual prices of one customer or group for one item, level by level.
 * Each level has a value, a type of change and a disabled field with the resulting price,
 * recalculated from `base_` whenever either input changes. `row_` is what the form is compared
 * with to detect changes; saving replaces it with the stored outcome, which is then handed to the
 * callback.
 */
#include "prices/price_editor.h"

#include "data/codes.h"
#include "data/price_tables.h"
#include "data/settings.h"

namespace sp {
namespace {

// A minus sign is meant for relative changes only; absolute prices and results use the default.
AmountFormat priceFormat(bool negative = false) {
    return {9, settings().SpichrzIMPP, negative};
}

}  // namespace

PoleTypuCennika::PoleTypuCennika()
    : PoleWyboru({{"Brak", price_change::none},
                  {"Absolutna (waluta)", price_change::absolute},
                  {"Względna (waluta)", price_change::relative},
                  {"Zmiana procentowa", price_change::percent}}) {
    ustawDana(price_change::absolute);
}

// Codes outside the three known ones select "Brak", so the field always shows one of its choices.
void PoleTypuCennika::ustawDana(const std::string& code, Notify notify) {
    const bool known =
        code == price_change::absolute || code == price_change::relative || code == price_change::percent;
    PoleWyboru::ustawDana(known ? code : price_change::none, notify);
}

// The title can still read `row`, because the base class is built before the members and so before
// the move. The base prices are found once, at opening.
EdycjaCennika::EdycjaCennika(PriceListRow row, std::function<void(const PriceListRow&)> stored)
    : OknoEdycji(row.individual ? "Edycja indywidualnych cen" : "Wprowadzanie indywidualnych cen", Row(cennik::table),
                 Kind::Dialog),
      row_(std::move(row)),
      stored_(std::move(stored)),
      base_(basePrices(row_)) {}

void EdycjaCennika::TworzPola() {
    setSize({580, 265});
    const auto showText = [this](std::string_view label, int labelX, const std::string& text, Rect rect) {
        auto& field = form().place(label, labelX, form().make<PoleTekstowe>(width::goodsName), rect);
        field.ustawDana(text);
        field.disable();
    };
    const bool ofGroup = row_.customer.empty();
    showText(ofGroup ? "Grupa kontrahentów" : "Nazwa kontrahenta", 10, ofGroup ? row_.group : row_.customer,
             {160, 235, 410});
    showText("Spichrz", 10, row_.goods.warehouse, {160, 205, 120});
    showText("Indeks towaru", 290, row_.goods.index, {380, 205, 190});
    showText("Nazwa towaru", 10, row_.name, {160, 175, 410});

    for (int index = 0; index < std::ssize(levels_); ++index) {
        Level& level = levels_[index];
        // Each level is placed 30 lower in `y` than the one before: 145, 115, 85 and so on.
        const int y = 145 - 30 * index;
        const std::string& name = settings().aCenySprzedazy[index];
        form().place(priceLevelCaption(index, " "), 10, level.value, {160, y, 120});
        form().place(level.type, {290, y, 150}).setLabel("Typ zmiany: " + name);
        form().place(level.result, {450, y, 120}).setLabel("Po zmianie: " + name);
        level.result.ustaw(priceFormat());
        level.result.disable();
        level.value.bZmiana = [this] { UwzglednijCennik(); };
        level.type.bZmiana = [this, index] { ZmianaTypuCennika(index); };
    }
}

void EdycjaCennika::WypelnijPola(const Row&) {
    for (int index = 0; index < std::ssize(levels_); ++index) {
        Level& level = levels_[index];
        // The order matters: changing the type sets the value's format and overwrites the value,
        // so the stored value goes in last. The notification is off because the handler is called
        // directly on the next line.
        level.type.ustawDana(row_.types[index], Notify::No);
        ZmianaTypuCennika(index);
        if (level.value.enabled()) level.value.ustawDana(row_.values[index]);
    }
    UwzglednijCennik();
    // Without an individual price there is nothing stored for the form to differ from.
    if (!row_.individual) row_ = entered();
    // The value cannot be edited when there is no change, so the type gets the focus then.
    Level& first = levels_.front();
    (first.value.enabled() ? static_cast<Pole&>(first.value) : first.type).setInputFocus();
}

void EdycjaCennika::ZmianaTypuCennika(int index) {
    Level& level = levels_[index];
    const std::string type = level.type.pobierzDana();
    const bool percent = type == price_change::percent;
    const bool relative = percent || type == price_change::relative;
    level.value.ustaw(percent ? AmountFormat{3, 2, true, "%"} : priceFormat(relative));
    // The new value is neutral, so a change of type leaves the price at the base until the user
    // types: for a base of 80, a relative type starts at 0 and an absolute one at 80.
    level.value.ustawDana(relative ? 0 : base_[index]);
    level.value.enable(type != price_change::none);
    UwzglednijCennik();
}

void EdycjaCennika::UwzglednijCennik() {
    const PriceListRow form = entered();
    // Starts from the base each time, not from the last result, so repeated edits do not add up.
    const SalePrices prices = FunkcjeSpichrzu::uwzglednijCennik(base_, form.values, form.types);
    for (std::size_t index = 0; index < levels_.size(); ++index) levels_[index].result.ustawDana(prices[index]);
}

PriceListRow EdycjaCennika::entered() const {
    // Starting from `row_` keeps the item, customer and group, which have no input fields.
    // `prices` also stays that of `row_`, not the results on the form.
    PriceListRow row = row_;
    for (std::size_t index = 0; index < levels_.size(); ++index) {
        row.values[index] = levels_[index].value.pobierzDana();
        row.types[index] = levels_[index].type.pobierzDana();
    }
    return row;
}

bool EdycjaCennika::SaZmiany() {
    const PriceListRow form = entered();
    return form.values != row_.values || form.types != row_.types;
}

// Saving may leave no row in the table, so the outcome travels in `row_`.
Row EdycjaCennika::store() {
    // Values and types come back as entered, so after saving the form no longer counts as changed.
    row_ = storeIndividualPrice(entered());
    return rekord();
}

// The argument is ignored, and `row_` is current only once `store` has run.
void EdycjaCennika::saved(const Row&) {
    stored_(row_);
}

}  // namespace sp
