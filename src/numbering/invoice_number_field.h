#pragma once

#include "data/number_format.h"
#include "numbering/number_field.h"

namespace sp {

/// The number of an invoice or a receipt, laid out by the format of the accounting year, or else typed freely. It is
/// about 125 units wide, 165 with a month, and 85 more with a third part.
///
///     PoleNumeruFaktury numer_{"FA"};
///     numer_.mozeBycDowolny = true;
///     numer_.numeruj();
class PoleNumeruFaktury : public NumberField {
public:
    /// This symbol decides for good whether a third part is offered.
    explicit PoleNumeruFaktury(const Symbol& symbol = {});

    /// Changes the sequence, and leaves the parts as they are.
    void ustawSymbol(const Symbol& symbol) { symbol_ = symbol; }

    /// A text is answered back as it was set until one of its parts changes, so an old format is not rewritten.
    void ustawDana(std::string_view text);
    std::string pobierzDana() const;
    /// `FAKTURA` and `FAKTURA_DN` of a header.
    void wczytaj(const Row& header);
    void wstawDane(Row& header) const;

    std::string trzeciCzlon() const;
    void trzeciCzlon(std::string_view part);
    /// The number is free-form; never without `mozeBycDowolny`.
    bool czyDowolny() const { return mozeBycDowolny && dowolny_; }
    void czyDowolny(bool on);

    NumberSequence sequence() const override;
    /// That of receipts under `paragon`, otherwise the symbol's.
    const Numeracja& oNumeracja() const override;

    bool brakWartosci() const override;
    /// Tests whether the number is taken only for receipts and for the invoices of WZ and RR documents.
    bool waliduj() override;
    /// The first half of `waliduj`: the number is filled in and its month is a month.
    bool checkComplete();
    /// The second half, for any symbol. A free-form number passes, and so does that of the header `except`.
    bool checkFree(RowId except = 0);
    /// The units that it takes.
    int width() const { return width_; }

    bool paragon = false;
    bool mozeBycDowolny = false;
    Action bZmiana3Czlonu;

private:
    PoleNumeruFaktury(const Symbol& symbol, const NumberFormat& format);

    void layOut(const NumberFormat& format);
    std::vector<MenuItem> menu() override;
    void zmianaMiesiaca() override;
    void zmiana3Czlonu();
    void zmianaCzyDowolny(bool on);
    InvoiceNumber parts() const;

    Symbol symbol_;
    bool hasThirdPart_;
    PoleTekstowe czlon_{9};
    PoleTekstowe tekstDowolny_{30};
    /// The parts and the labels between them, which a free-form number hides.
    std::vector<Control*> numbered_;
    int width_ = 0;
    bool dowolny_ = false;
    /// The month of a number from a year that went by the month, for which this year's format has no part.
    int unshownMonth_ = 0;
    std::string setText_;
    std::optional<InvoiceNumber> setParts_;
};

}  // namespace sp
