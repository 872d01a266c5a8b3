/*
 * Adds the offer's own fields to the shared header dialog.
 */
#include "offers/offer_header_editor.h"

namespace sp {

EdycjaNaglowkaOferty::EdycjaNaglowkaOferty(const Row& header) : OrderHeaderEditor("Edycja nagłówka oferty", header) {}

void EdycjaNaglowkaOferty::TworzPola() {
    layOutCommonFields(5, "Nr zapytania kth");
    form().place("Wartość", 10, wartosc_, {fieldX, rowY(0), 120});
    form().place("Termin realizacji", 250, termin_, {340, rowY(0), dateWidth});
}

bool EdycjaNaglowkaOferty::dateBoundToYear() const {
    // Only a date that differs from the stored one is bound; one left as it was is not.
    return data_.pobierzDana() != rekord()[header::DATA_DOK];
}

}  // namespace sp
