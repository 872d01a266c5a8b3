/*
 * Keeps a receipt's number, date and tick together and copies the three between the fields and a
 * header. A change of the number, typed or set from code, runs `zmianaNumeruParagonu`, which shows
 * the other two or hides and clears them.
 */
#include "entry/receipt_panel.h"

#include "data/document_tables.h"

namespace sp {

NaPodstawieParagonu::NaPodstawieParagonu(int offset) {
    place("Na pdst paragonu", 0, numer_, {offset, 0, 205});
    place("z dnia", offset + 213, zDnia_, {offset + 252, 0, 90});
    place(fiskalny_, {offset + 350, 0, 70});
    zDnia_.tabStop(false);
    fiskalny_.tabStop(false);
    numer_.bZmiana = [this] { zmianaNumeruParagonu(); };
    zmianaNumeruParagonu();
}

void NaPodstawieParagonu::numerParagonu(std::string_view number) {
    numer_.ustawDana(number);
    zmianaNumeruParagonu();
}

void NaPodstawieParagonu::wczytaj(const Row& header) {
    // The number goes first, because an empty one clears the date and the tick, which are then set
    // from the header.
    numerParagonu(header[obrotyd::PARAGON]);
    zDnia(header[obrotyd::DATA_PARA]);
    fiskalny(header[obrotyd::LFISK]);
}

void NaPodstawieParagonu::wstawDane(Row& header) const {
    header[obrotyd::PARAGON] = numerParagonu();
    header[obrotyd::DATA_PARA] = zDnia();
    header[obrotyd::LFISK] = fiskalny();
}

void NaPodstawieParagonu::zmianaNumeruParagonu() {
    const bool named = !numer_.brakWartosci();
    zDnia_.show(named);
    fiskalny_.show(named);
    if (named) return;
    zDnia_.ustawPustaDana();
    fiskalny_.ustawDana(false);
}

}  // namespace sp
