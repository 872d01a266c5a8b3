/*
 * Carries the document header between a table row and the fields of the entry window, and keeps
 * those fields consistent while the header is open. Loading fills the fields from a row, and
 * saving writes them back, deriving the posting state on the way. A new symbol gets a number, a
 * VAT register and a proposed kind of sale, then goes through zmianaTypuDokumentu, which decides
 * what is enabled and whose customer is shown. Most other rules ask two questions: whether this is
 * a WZ sale, and whether it goes on a receipt.
 */
#include "data/codes.h"
#include "data/document_tables.h"
#include "data/settings.h"
#include "suite/business/currency.h"
#include "suite/registers/customers.h"
#include "warehouse_documents/document_window.h"

namespace sp {
namespace {

constexpr SymbolGroup internalDocuments{"BO", "RW", "PW", "MM+", "MM-"};

}  // namespace

bool NowyDokumentSpichrzu::saleToCustomer() const {
    return symbolDokumentu().sequence() == "WZ";
}

// A correction returns early, so its posting state is not worked out here. It takes its invoice
// flags from the corrected header, except when a receipt is corrected.
void NowyDokumentSpichrzu::wypelnijNaglowek(Row& header) const {
    using namespace obrotyd;
    DocumentEntryWindow::wypelnijNaglowek(header);
    header[FAKTURAT] = marza_.pobierzDana();
    if (Korekta()) {
        if (!lKorektaParagonu) header.copy(correctedHeader(), {LFAKT, LFAKT_SF});
        return;
    }
    rodzaj_.wstawDane(header);
    if (!rodzaj_.LPARA()) paragon_.wstawDane(header);
    // Has to follow the writing of the sale kind above, whose flags it reads from the same row.
    // One set flag is enough to make the document wait for posting.
    const bool settled = header[LFAKT] || header[LFAKT_SF] || header[LPARA];
    header[STAN] = settled ? posting_state::notPosted : posting_state::notSubject;
}

void NowyDokumentSpichrzu::wczytajNaglowek(const Row& header) {
    showSymbol(header[header::SYMBOL]);
    numer_.ustawDana(DocumentKey::of(header));
    rodzaj_.ustawDanaZBazyDanych(header);
    marza_.ustawDana(header[obrotyd::FAKTURAT], Notify::No);
    if (!header[obrotyd::LPARA]) paragon_.wczytaj(header);
    DocumentEntryWindow::wczytajNaglowek(header);
    showInvoice(header);
}

void NowyDokumentSpichrzu::showInvoice(const Row& header) {
    using namespace obrotyd;
    faktura_.ustawDana(header[FAKTURA]);
    dataFaktury_.ustawDana(header[DATA_FAKT]);
    zaplata_.ustawDana(header[ZAPLATA]);
    termin_.ustawDana(header[TERMIN]);
    osobneKonta_.ustawDana(header[VOK]);
    transport_.ustawDana(header[TRANSPORT]);
    // A delivery date is shown only beside an invoice number. With one, a document of 18 March
    // without its own delivery date shows 18 March; without one, the field is emptied.
    const Date delivery = header[DATA_DOST].empty() ? header[DATA_DOK] : header[DATA_DOST];
    dataDostawy_.ustawDana(header[FAKTURA].empty() ? Date() : delivery);
    aktualizujPrzyciski();
}

// Unlocking starts a clean header: a fresh row resets the invoice fields, and the type rules run
// last to set again what they enable.
void NowyDokumentSpichrzu::blokadaNaglowka(bool locked) {
    DocumentEntryWindow::blokadaNaglowka(locked);
    if (locked) return;
    showInvoice(Row(obrotyd::table));
    if (Korekta()) {
        // Its terms are the corrected document's.
        for (Control* field :
             std::initializer_list<Control*>{&symbol_, &kontrahent_, &marza_, &transakcja_, &numerZamowienia_})
            field->disable();
    }
    zmianaTypuDokumentu();
}

// Reactions of the open header.

void NowyDokumentSpichrzu::ustawSymbol(const Symbol& symbol) {
    if (symbol_.enabled()) symbol_.ustawZawartosc(symbol.text());
}

void NowyDokumentSpichrzu::ustawRodzaj(std::string_view kind) {
    if (rodzaj_.enabled()) rodzaj_.ustawDana(kind);
}

// The kind is proposed without notification, so the type change is called here explicitly. It must
// come after the proposal, because it reads the kind to choose the customer and the receipt field.
void NowyDokumentSpichrzu::zmianaSymbolu() {
    numer_.kolejnyWolny();
    const bool issue = symbolDokumentu().in(symbols::issues);
    transakcja_.ustawRodzajRejestru(issue ? VatRegister::Sale : VatRegister::Purchase);
    proposeSaleKind();
    zmianaTypuDokumentu();
    ustawWCenachBrutto();
    loadLines();
}

// For a WZ the numeric preference wins over the named default. With neither set, the present kind
// stays unless it is "bez faktury": going from RW to WZ gives "faktura", while a "paragon" already
// chosen is kept.
void NowyDokumentSpichrzu::proposeSaleKind() {
    const auto propose = [this](std::string_view kind) { rodzaj_.ustawDana(kind, Notify::No); };
    if (!saleToCustomer()) return propose(symbolDokumentu() == "PZ" ? "faktura" : "bez faktury");

    const Settings& all = settings();
    if (all.PreferowanyTypDokumentuDlaWZ == 1) return propose("faktura");
    if (all.PreferowanyTypDokumentuDlaWZ == 2) return propose("paragon");
    if (!all.DomyslnyTypDokumentuDlaWZ.empty()) return propose(all.DomyslnyTypDokumentuDlaWZ);
    if (rodzaj_.pobierzDana() == "bez faktury") propose("faktura");
}

void NowyDokumentSpichrzu::zmianaTypuDokumentu() {
    rodzaj_.enable(saleToCustomer());
    if (!Korekta()) automatycznaZmianaKontrahenta();
    // An invoice may be issued for an earlier receipt.
    const bool mayFollowReceipt = saleToCustomer() && !rodzaj_.LPARA();
    paragon_.enable(mayFollowReceipt);
    // Clears a number entered earlier, so that it does not linger in a field that is now disabled.
    if (!mayFollowReceipt) paragon_.numerParagonu("");
    zmianaWaluty(Rate::Keep);
    aktualizujPrzyciski();
}

// Replaces the customer only while the name is still the one set here last time. A name the user
// chose ends that, until the field is empty again and matches the cleared memory. When no special
// customer applies, the automatic one is removed, as on a change from "paragon" to "faktura".
void NowyDokumentSpichrzu::automatycznaZmianaKontrahenta() {
    if (nazwaKontrahenta() != cKontrahentAutomatycznieUstawiony) {
        cKontrahentAutomatycznieUstawiony.clear();
        return;
    }
    std::string special;
    if (saleToCustomer() && rodzaj_.LPARA()) {
        special = PlanKlientowSpecjalnych::pobierz(PlanKlientowSpecjalnych::receipts);
    } else if (symbolDokumentu().in(internalDocuments)) {
        special = PlanKlientowSpecjalnych::pobierz(PlanKlientowSpecjalnych::internalDocuments);
    }
    cKontrahentAutomatycznieUstawiony = special;
    ustawKontrahenta(special);
}

void NowyDokumentSpichrzu::zmianaWaluty(Rate rate) {
    DocumentEntryWindow::zmianaWaluty(rate);
    osobneKonta_.show(Waluta::obca(waluta_.pobierzDana()));
}

bool NowyDokumentSpichrzu::WalutaDostepna() const {
    return symbolDokumentu().in(symbols::supplierReceipts) ||
           (symbolDokumentu().in({"WZ", "KWZ"}) && rodzaj_.pobierzDana() == "faktura");
}

// A PZ may be entered in gross prices only in domestic currency, so the answer can change with the
// currency as well as with the symbol.
bool NowyDokumentSpichrzu::cenaBruttoAktywna() const {
    return symbolDokumentu().in(symbols::customerIssues) ||
           (symbolDokumentu() == "PZ" && Waluta::krajowa(waluta_.pobierzDana()));
}

bool NowyDokumentSpichrzu::cenaBruttoWymuszona() const {
    return saleToCustomer() && rodzaj_.LPARA() && settings().lDrukarkaFiskalna;
}

bool NowyDokumentSpichrzu::domyslnieBrutto() const {
    return saleToCustomer() && settings().CenyBrutto;
}

Decimal NowyDokumentSpichrzu::Rabat() const {
    return saleToCustomer() ? kontrahent_.nRabat() : 0;
}

}  // namespace sp
