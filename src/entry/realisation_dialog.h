#pragma once

#include <optional>
#include <string>

#include "data/settings.h"
#include "numbering/type_fields.h"
#include "platform/ui/window.h"
#include "suite/business/bookkeeping.h"
#include "suite/business/currency.h"
#include "suite/fields/currency_fields.h"
#include "suite/fields/customer_field.h"
#include "suite/fields/payment_fields.h"

namespace sp {

/// How a document is to be made out of others: what the caller proposes, and what the user settles.
struct IssueTerms {
    /// The document's date must lie in it.
    int nRok = RokKsiegowy();
    Symbol cSymbol;
    Date dDataDokumentu = today();
    std::string cKontrahent;
    /// Nothing proposes the register's data; always filled in the answer.
    std::optional<CustomerData> xKontrahent;
    std::string cZaplata;
    /// An empty date proposes the payment form's.
    Date dDataZaplaty = today();
    std::string cTransport;
    /// An empty date proposes the document's.
    Date dDataDostawy = today();
    /// Without one the dialog has no currency rows, and the rate comes back unchanged.
    std::string cWaluta;
    ExchangeRate kurs;
    bool lFakturaMP = FunkcjeKsiegowe::metodaKasowa(today());

    // Only proposed.
    /// No line is a goods item, so a WZ and an FA will both do.
    bool lTylkoUslugi = false;
    /// Adds the two options of joining WZ documents.
    bool lLaczenieWZ = false;
    std::string cEmail;
    std::string cTelefon;

    // Only answered.
    bool lFakt = false;
    bool lFaktSF = false;
    bool lPara = false;
    bool lUsunLaczoneWZ = false;
    bool lPolaczPozycjeWZ = false;

    /// Writes the date, the settlement kind, the customer with name, address and tax number, the currency and the rate
    /// into a header of `OBROTYD`.
    void writeTo(Row& header) const;
};

/// The dialog that settles a document made by realisation, cloning or joining. It writes no table.
///
///     const auto terms = RealizujOkno::pobierz({.cSymbol = "WZ", .cKontrahent = customer, .lLaczenieWZ = true});
class RealizujOkno : public OknoModalne {
public:
    static constexpr std::string_view defaultTitle = "Wystawianie dokumentu";

    /// Waits for the user; nothing when the dialog was cancelled.
    static std::optional<IssueTerms> pobierz(IssueTerms proposed, std::string_view title = defaultTitle);

    RealizujOkno(IssueTerms proposed, std::string_view title);

private:
    bool init() override;
    void layOut();
    void fill();
    void zmianaSymbolu();
    void zmianaDatyDokumentu();
    void zmianaKontrahenta();
    void zmianaFormyPlatnosci();
    void zmianaFormyTransportu();
    bool fieldsValid();
    IssueTerms entered() const;
    void ok();
    Symbol symbol() const { return symbol_.pobierzZawartosc(); }
    bool hasCurrency() const;

    const IssueTerms proposed_;
    std::optional<IssueTerms> result_;
    PoleZwijane symbol_;
    PoleTypuDokumentu typDokumentu_{"WZ"};
    PoleDaty dataDokumentu_;
    PoleKlienta kontrahent_;
    PoleFormyZaplaty zaplata_;
    PoleDaty dataZaplaty_;
    PoleTransportu transport_;
    PoleDaty dataDostawy_;
    PoleWaluty waluta_;
    PoleKursu kurs_{waluta_, dataDokumentu_};
    PoleKursu kursZDokumentu_;
    PoleZaznaczenia metodaKasowa_{"Metoda kasowa"};
    PoleZaznaczenia usunLaczoneWZ_{"Usuń łączone dokumenty WZ"};
    PoleZaznaczenia polaczPozycjeWZ_{"Agreguj pozycje o takich samych parametrach"};
};

}  // namespace sp
