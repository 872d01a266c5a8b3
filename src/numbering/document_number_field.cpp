/*
 * Lays out a document's number as number, optional month, year and menu button, and converts it to
 * and from a `DocumentKey`. The symbol is asked of `bSymbol` each time, so the sequence and the
 * numbering follow the owner's current symbol.
 */
#include "numbering/document_number_field.h"

#include "data/document_fields.h"
#include "data/settings.h"

namespace sp {

PoleNumeruDokumentu::PoleNumeruDokumentu(const Symbol& symbol)
    : NumberField(document_key::NUMER.width, settings().PreferowanaNumeracja == 1, YearDigits::Four),
      bSymbol([symbol] { return symbol; }) {
    place(numer_, {0, 0, 40});
    label("/", {42, 0});
    if (hasMonth()) {
        place(miesiac_, {48, 0, 21});
        label("/", {71, 0});
    }
    // The button stays at 110, so the year takes up the difference: 33 units beside a month, 62
    // without one.
    const int yearX = hasMonth() ? 77 : 48;
    place(rok_, {yearX, 0, 110 - yearX});
    place(przycisk_, {110, 0, 20});
}

void PoleNumeruDokumentu::ustawDana(const DocumentKey& key) {
    numer(key.number);
    miesiac(key.month);
    rok(key.year);
}

DocumentKey PoleNumeruDokumentu::pobierzDana() const {
    return {rok(), symbol(), miesiac(), numer()};
}

NumberSequence PoleNumeruDokumentu::sequence() const {
    return {rok(), symbol(), miesiac()};
}

const Numeracja& PoleNumeruDokumentu::oNumeracja() const {
    return documentNumbering(symbol());
}

void PoleNumeruDokumentu::zmianaMiesiaca() {
    if (!bZmianaMiesiaca) kolejnyWolny();
}

bool PoleNumeruDokumentu::waliduj() {
    if (!checkFilled("Pole numeru nie zostało wypełnione") || !checkMonth()) return false;
    if (oNumeracja().wolny(sequence(), numer())) return true;
    // The message must come before `offerNextFree`, which overwrites the number that it quotes.
    niepowodzenie("Dokument " + pobierzDana().fullNumber() + " już istnieje.");
    offerNextFree();
    setInputFocus();
    return false;
}

}  // namespace sp
