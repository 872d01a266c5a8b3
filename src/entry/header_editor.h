#pragma once

#include "data/document_fields.h"
#include "entry/payment_accounts.h"
#include "entry/receipt_panel.h"
#include "numbering/document_number_field.h"
#include "numbering/invoice_number_field.h"
#include "numbering/type_fields.h"
#include "platform/ui/edit_window.h"
#include "suite/fields/currency_fields.h"
#include "suite/fields/customer_field.h"
#include "suite/fields/payment_fields.h"
#include "suite/fields/tax_fields.h"

namespace sp {

/// The dialog that changes the header of a stored document of `OBROTYD`. A new number takes the document's lines,
/// corrections and advances along. An entry window follows its `bNaOK`.
class EdycjaNaglowka : public OknoEdycji {
public:
    EdycjaNaglowka(std::string_view title, const Row& header);

private:
    void TworzPola() override;
    void WypelnijPola(const Row& header) override;
    bool PolaWypelnione() override;
    void ZapiszZmiany(Row& header) override;
    Row store() override;

    void placeNumber(int y);
    void placeInvoiceNumber(int y);
    void connectNumbers();
    void connectHandlers();
    void loadNumbers(const Row& header);
    void loadInvoice(const Row& header);
    void loadAccounts(const Row& header);
    bool checkDates();
    bool checkNumbers();
    void writeInvoice(Row& header) const;

    /// Silently puts the previous number back in place of a taken one; true when it did.
    static bool refuseTaken(NumberField& field, int previous, int storedNumber);
    void aktualizujNumerFaktury();
    void zmianaKontrahenta();
    void zmianaDatyFaktury();
    void zmianaFormyPlatnosci();
    void zmianaRozliczCalosc();
    void zmianaFormyTransportu();
    void zmianaWaluty();
    void pobierzKurs();

    /// The document's number is that of its invoice.
    bool CzyNumerFaktury() const { return symbol_.in(symbols::numberedByInvoice); }
    /// The invoice number is edited part by part, and not as a plain text.
    bool invoiceNumberInParts() const;
    /// The invoice or the receipt has been issued.
    bool issued() const;
    bool rateHidden() const;
    /// The key that the form gives the document.
    DocumentKey editedKey() const;

    const Symbol symbol_;
    Date poprzedniaDataFaktury_;
    /// The amount paid stands at the whole value of the invoice.
    bool rozliczCalosc_ = false;

    PoleNumeruDokumentu numer_{symbol_};
    PoleNumeruFaktury numerFaktury_{CzyNumerFaktury() ? symbol_ : "WZ"};
    PoleTekstowe tekstFaktury_{width::invoiceNumber};
    PoleTypuDokumentu typ_{"WZ"};
    PoleDaty data_;
    PoleKlienta kontrahent_;
    PoleTypuTransakcji transakcja_;
    PoleNipuProste nip_;
    PoleTekstowe zamowienie_{header::NR_ZAM_K.width};
    NaPodstawieParagonu paragon_{100};
    PoleDaty dataFaktury_;
    PoleZaznaczenia metodaKasowa_{"Metoda kasowa"};
    PoleTekstowe fakturaDostawcy_{32};
    PoleFormyZaplaty formaPlatnosci_;
    PoleDaty termin_;
    PaymentAccounts konta_;
    PoleTransportu transport_;
    PoleDaty dataDostawy_;
    PoleZlotowki zaplacono_{{.digits = 13, .negative = true, .unit = "zł"}};
    PoleZlotowki wartosc_{{.digits = 13, .negative = true, .unit = "zł"}};
    PoleZaznaczenia calosc_{"Rozlicz całość"};
    PoleWaluty waluta_;
    PoleKursu kurs_;
};

}  // namespace sp
