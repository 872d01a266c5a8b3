#pragma once

#include "platform/ui/lookup_field.h"

namespace sp {

/// A currency code; empty for the home currency.
class PoleWaluty : public PolePrzegladarki {
public:
    PoleWaluty();
};

/// An exchange rate, with the table that gave it. A rate of 0, or one that the user typed over, has no table.
class PoleKursu : public PoleZlotowki {
public:
    /// Only shows a rate.
    PoleKursu();
    /// Follows these fields, which must live as long. Of two filled dates the earlier counts.
    PoleKursu(const PoleWaluty& currency, const PoleDaty& date, const PoleDaty* secondDate = nullptr);

    void ustawDana(Decimal rate);
    void ustawTabele(std::string_view table);
    void ustawDateTabeli(Date date);
    std::string pobierzTabele() const;
    Date pobierzDateTabeli() const;

    /// Takes the newest table before the date: rate 0 without one, and for the home currency.
    void pobierzZDniaPoprzedzajacego();

    /// `KURS`, `TABELA` and `TABELA_D` of a header.
    void wczytaj(const Row& header);
    void wstawDane(Row& header) const;

private:
    bool fromTable() const;

    const PoleWaluty* currency_ = nullptr;
    const PoleDaty* date_ = nullptr;
    const PoleDaty* secondDate_ = nullptr;
    Decimal tableRate_;
    std::string table_;
    Date tableDate_;
};

}  // namespace sp
