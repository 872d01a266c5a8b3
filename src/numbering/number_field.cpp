/*
 * Keeps what number fields have in common: the number, month and year parts, the menu button and
 * the reports to the owner. Derived classes supply `sequence()` and `oNumeracja()`, which
 * `numeruj()` ties to the searches for a free number. An edit hands the owner the old and the new
 * value and ends in `changed()`. Setting the number or month from code also renews the remembered
 * value, so the next edit reports the right old one.
 */
#include "numbering/number_field.h"

#include <charconv>
#include <utility>

#include "data/settings.h"

namespace sp {
namespace {

// Empty text gives 0, and so does a number too big for an `int`, because `from_chars` leaves
// `value` untouched when it fails.
int valueOf(const PoleTekstowe& part) {
    const std::string digits = part.pobierzDana();
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

void setValue(PoleTekstowe& part, int value) {
    part.ustawDana(value == 0 ? "" : std::to_string(value));
}

}  // namespace

NumberField::NumberField(int numberDigits, bool hasMonth, YearDigits yearDigits)
    : numer_(numberDigits),
      rok_(yearDigits == YearDigits::Two ? 2 : 4),
      hasNumber_(numberDigits > 0),
      hasMonth_(hasMonth),
      yearDigits_(yearDigits) {
    numer_.digitsOnly();
    numer_.setLabel("Numer kolejny");
    miesiac_.digitsOnly();
    miesiac_.setLabel("Miesiąc");
    rok_.setLabel("Rok");
    rok_.disable();
    przycisk_.setHint("Numeracja");
    // The menu is built anew at each opening, so a derived class can fit its items to the current
    // state.
    przycisk_.activate = onMenu = [this] { popUpMenu(menu()); };

    // Set before the handlers below exist, so the starting values do not count as edits.
    numer(1);
    miesiac(MiesiacKsiegowy());
    rok(RokKsiegowy());

    numer_.bZmiana = [this] {
        const int previous = std::exchange(previousNumber_, numer());
        recznaModyfikacja_ = true;
        if (bZmianaNumeru) bZmianaNumeru(previous, numer());
        changed();
    };
    miesiac_.bZmiana = [this] {
        const int previous = std::exchange(previousMonth_, miesiac());
        // Retyping 3 as 03 is no change of month and must not bring a new number.
        if (previous == miesiac()) return;
        zmianaMiesiaca();
        recznaModyfikacja_ = true;
        if (bZmianaMiesiaca) bZmianaMiesiaca(previous, miesiac());
        changed();
    };
}

int NumberField::numer() const {
    return valueOf(numer_);
}

void NumberField::numer(std::optional<int> number) {
    // An empty answer leaves the shown number as it is.
    if (number && hasNumber_) setValue(numer_, previousNumber_ = *number);
}

int NumberField::miesiac() const {
    return valueOf(miesiac_);
}

void NumberField::miesiac(int month) {
    if (hasMonth_) setValue(miesiac_, previousMonth_ = month);
}

int NumberField::rok() const {
    if (yearDigits_ == YearDigits::None) return RokKsiegowy();
    const int year = valueOf(rok_);
    // 25 is read as 2025; `rok(int)` does the reverse and shortens 2025 to "25" in a two-digit
    // field.
    return year < 100 ? 2000 + year : year;
}

void NumberField::rok(int year) {
    const std::string digits = std::to_string(year);
    rok_.ustawDana(yearDigits_ == YearDigits::Two && digits.size() == 4 ? digits.substr(2) : digits);
}

void NumberField::numeruj() {
    // Both searches ask for the sequence when they run, so they follow later changes of symbol,
    // month or year.
    bPierwszyWolny = [this] { numer(oNumeracja().pierwszyWolny(sequence())); };
    bKolejnyWolny = [this] { numer(oNumeracja().kolejnyWolny(sequence())); };
    kolejnyWolny();
}

void NumberField::request(const Action& callback) {
    if (!callback) return;
    // The number is about to come from the numbering, so it no longer counts as typed by hand.
    // Without a callback the mark stays.
    recznaModyfikacja_ = false;
    callback();
}

std::vector<MenuItem> NumberField::menu() {
    const auto firstFree = [this] {
        pierwszyWolny();
        changed();
    };
    return {{"~Pierwszy wolny", firstFree}, {"~Kolejny wolny", [this] { offerNextFree(); }}};
}

void NumberField::changed() const {
    if (bZmiana) bZmiana();
}

void NumberField::offerNextFree() {
    kolejnyWolny();
    changed();
}

bool NumberField::monthValid() const {
    return !hasMonth_ || (miesiac() >= 1 && miesiac() <= 12);
}

bool NumberField::checkFilled(std::string_view message) {
    if (numer() != 0) return true;
    niepowodzenie(message);
    // The proposal fills the field, yet the answer stays false, so the user sees the number before
    // it is accepted.
    offerNextFree();
    setInputFocus();
    return false;
}

bool NumberField::checkMonth() {
    if (monthValid()) return true;
    niepowodzenie("Nieprawidłowy miesiąc");
    miesiac_.setInputFocus();
    return false;
}

}  // namespace sp
