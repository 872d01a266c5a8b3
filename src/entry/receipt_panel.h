#pragma once

#include "platform/storage/row.h"
#include "platform/ui/fields.h"

namespace sp {

/// The row of a header that names the receipt behind an invoice. Its date and its tick show only
/// while there is a number, and are emptied with it. It brings its own captions and is `offset` + 420 units wide: place
/// it with width 0.
class NaPodstawieParagonu : public Pole {
public:
    /// The number's box starts so far from the left edge.
    explicit NaPodstawieParagonu(int offset = 110);

    std::string numerParagonu() const { return numer_.pobierzDana(); }
    void numerParagonu(std::string_view number);
    Date zDnia() const { return zDnia_.pobierzDana(); }
    void zDnia(Date date) { zDnia_.ustawDana(date); }
    bool fiskalny() const { return fiskalny_.pobierzDana(); }
    void fiskalny(bool fiscal) { fiskalny_.ustawDana(fiscal); }

    /// `PARAGON`, `DATA_PARA` and `LFISK` of a header.
    void wczytaj(const Row& header);
    void wstawDane(Row& header) const;

private:
    void zmianaNumeruParagonu();

    PoleTekstowe numer_{30};
    PoleDaty zDnia_;
    PoleZaznaczenia fiskalny_{"Fiskalny"};
};

}  // namespace sp
