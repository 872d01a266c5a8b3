#pragma once

#include "data/document_fields.h"
#include "data/lookups.h"
#include "numbering/document_number_field.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit_window.h"
#include "suite/fields/currency_fields.h"
#include "suite/fields/customer_field.h"
#include "suite/fields/payment_fields.h"
#include "suite/fields/tax_fields.h"

namespace sp {

/// What the header editors of orders and offers share. A new number takes the lines and the advances along; the year
/// of the key, the kind of prices and the prices themselves never change. `bNaOK` hears of a save that was stored.
class OrderHeaderEditor : public OknoEdycji {
protected:
    static constexpr int fieldX = 110;
    static constexpr int dateWidth = 90;

    OrderHeaderEditor(std::string_view title, const Row& header);

    /// Sizes the window for so many rows, and fills the first four and the currency's corner.
    void layOutCommonFields(int rows, std::string_view customerNumberCaption);
    /// Rows count from the bottom one, 0.
    static int rowY(int row) { return 45 + row * FormColumn::rowStep; }

    /// Whether the date now in the form has to lie in the year of the key.
    virtual bool dateBoundToYear() const = 0;
    /// Checks the fields that only this editor has.
    virtual bool ownFieldsFilled() { return true; }

    PoleDaty data_;
    PoleDaty termin_;
    PoleZlotowki wartosc_{{.digits = 13, .negative = true, .unit = "zł"}};

private:
    void WypelnijPola(const Row& header) override;
    bool PolaWypelnione() override;
    void ZapiszZmiany(Row& header) override;
    Row store() override;

    void connectHandlers();
    void zmianaWaluty();
    DocumentKey storedKey() const { return DocumentKey::of(rekord()); }
    /// The key that the form gives the document.
    DocumentKey editedKey() const;
    bool editedKeyTaken() const;

    PoleTekstowe symbol_{header::SYMBOL.width};
    PoleNumeruDokumentu numer_;
    PoleKlienta kontrahent_;
    PoleTypuTransakcji transakcja_;
    PoleNipuProste nip_;
    PoleTekstowe numerKontrahenta_{header::NR_ZAM_K.width};
    PoleWaluty waluta_;
    PoleKursu kurs_{waluta_, data_};
};

/// The dialog that changes the header of a stored order: `open<EdycjaNaglowkaZamowienia>(header)`.
class EdycjaNaglowkaZamowienia : public OrderHeaderEditor {
public:
    explicit EdycjaNaglowkaZamowienia(const Row& header);

private:
    void TworzPola() override;
    bool dateBoundToYear() const override;
    bool ownFieldsFilled() override;

    PoleFormyZaplaty formaPlatnosci_;
};

/// Opens the header editor of a stored order or offer; a realised one is refused in these words. True when it opened.
template <class Editor>
bool editHeaderUnlessRealised(const DocumentKey& key, std::string_view realisedRefusal) {
    const std::optional<Row> header = findHeader(key);
    if (!header) return false;
    if ((*header)[header::ZREALIZ]) return niepowodzenie(realisedRefusal);
    return open<Editor>(*header) != nullptr;
}

}  // namespace sp
