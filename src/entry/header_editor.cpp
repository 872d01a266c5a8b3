// The header editor's form: its layout, its loading and what keeps its fields in step.

#include "entry/header_editor.h"

#include <algorithm>
#include <utility>

#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/ui/field_note.h"
#include "suite/business/bookkeeping.h"
#include "suite/business/currency.h"

namespace sp {
namespace {

// With a receipt or invoice flag set on the row, these show the invoice number in parts, beside
// their own document number.
constexpr SymbolGroup invoicedInOwnSequence{"WZ", "WZ+", "KWZ", "RR", "KRR"};
// Where the invoice number is also the document's number, these may still carry a free-form one.
constexpr SymbolGroup numberedFreely{"FA", "KFA", "FP"};
// For these the receipt field can be edited, as long as the LPARA flag is not set yet.
constexpr SymbolGroup madeFromReceipts{"WZ", "WZ+", "FA", "FA+", "FP"};

constexpr int fieldX = 110;
constexpr int dateWidth = 90;

/// Their document date is not typed, but follows the invoice date.
bool datedByInvoice(const Symbol& symbol) {
    return symbol.in(symbols::datedByDelivery) || symbol.in(symbols::proFormaInvoices);
}

std::string_view deliveryCaption(const Symbol& symbol) {
    if (symbol.in(symbols::salesInvoices)) return "Data zakończenia dostawy";
    return symbol.in(symbols::internalInvoices) ? "Data nabycia" : "Data dostawy";
}

bool settledByReceipt(const Row& header) {
    // With both flags set the document counts as invoiced, and the captions say "faktury", not
    // "paragonu".
    return header[obrotyd::LPARA] && !header[obrotyd::LFAKT];
}

}  // namespace

// kurs_ is tied to the delivery date where the document date merely follows the invoice, and to
// the document date otherwise. Its initializer reads symbol_, so symbol_ must stay declared before
// kurs_ in the class.
EdycjaNaglowka::EdycjaNaglowka(std::string_view title, const Row& header)
    : OknoEdycji(title, header, Kind::Dialog),
      symbol_(header[obrotyd::SYMBOL]),
      kurs_(waluta_, datedByInvoice(symbol_) ? dataDostawy_ : data_) {}

bool EdycjaNaglowka::issued() const {
    // Judged by the stored row, not by what is being typed, so the set of enabled fields does not
    // shift during editing.
    return !rekord()[obrotyd::FAKTURA].empty();
}

bool EdycjaNaglowka::invoiceNumberInParts() const {
    // A WZ with LPARA or LFAKT set is shown in parts; a WZ with neither gets the plain text field.
    return CzyNumerFaktury() ||
           (symbol_.in(invoicedInOwnSequence) && (rekord()[obrotyd::LPARA] || rekord()[obrotyd::LFAKT]));
}

bool EdycjaNaglowka::rateHidden() const {
    return symbol_.in(symbols::internalInvoices) || symbol_.in(symbols::supplierReceipts);
}

void EdycjaNaglowka::TworzPola() {
    const bool vatPayer = oFirma().CzyWVAT;
    // The separate VAT account takes a row of its own, which is there for VAT payers alone; the
    // form is 30 higher for it.
    const int height = vatPayer ? 400 : 370;
    setSize({765, height + 25});
    Panel& panel = form();
    int y = height - 10;
    // y shrinks from row to row, as the layout starts at the top edge and works down. The capture
    // is by reference, so each call moves the y used below.
    const auto nextRow = [&y] { y -= FormColumn::rowStep; };

    placeNumber(y);
    nextRow();
    panel.place(symbol_.in(symbols::advanceInvoices) ? "Data zaliczki" : "Data dokumentu", 10, data_,
                {fieldX, y, dateWidth});
    panel.place("Kontrahent", 240, kontrahent_, {310, y, 445}).wymagane();
    kontrahent_.daneEdytowalne();
    kontrahent_.zWizytowka();
    nextRow();
    panel.place("Transakcja", 10, bind(transakcja_, obrotyd::TYP_FAKT), {fieldX, y, 320});
    panel.place("NIP", 440, nip_, {470, y, 140}).disable();
    nextRow();
    panel.place("Nr zamówienia kth", 10, bind(zamowienie_, obrotyd::NR_ZAM_K), {fieldX, y, 320});
    nextRow();
    panel.place(paragon_, {10, y});
    nextRow();
    placeInvoiceNumber(y);
    // Without VAT this field is not placed, yet the loading and the date handler still set its
    // value.
    if (vatPayer) panel.place(metodaKasowa_, {640, y});
    nextRow();
    panel.place("Faktura dostawcy", 10, fakturaDostawcy_, {fieldX, y, 320});
    // Bound to its column for internal invoices alone. Elsewhere the field is shown but stays
    // disabled and writes nothing.
    if (symbol_.in(symbols::internalInvoices)) bind(fakturaDostawcy_, obrotyd::FAKTURA_D);
    panel.place("Waluta", 640, bind(waluta_, obrotyd::WALUTA), {690, y, 65});
    nextRow();
    panel.place("Forma płatności", 10, formaPlatnosci_, {fieldX, y, 320}).wymagane();
    panel.place("Termin zapłaty", 440, termin_, {520, y, dateWidth});
    panel.place("Kurs", 640, kurs_, {690, y, 65});
    nextRow();
    panel.place("Konto", 10, konta_.konto, {fieldX, y, 500});
    if (vatPayer) {
        nextRow();
        panel.place(konta_.osobneKonta, {10, y});
        panel.place(konta_.kontoVat, {fieldX, y, 500}).setLabel("Konto VAT");
    }
    nextRow();
    panel.place("Forma transportu", 10, transport_, {fieldX, y, 320});
    const std::string_view delivery = deliveryCaption(symbol_);
    // The field lines up with the others at 520 unless the caption is too long: one 60 wide gives
    // 506, so 520 is used, while one 130 wide pushes the field to 576.
    panel.place(delivery, 440, dataDostawy_, {std::max(520, 446 + Napis::widthOf(delivery)), y, dateWidth});
    nextRow();
    panel.place("Zapłacono", 10, bind(zaplacono_, obrotyd::WARTOSC_Z), {fieldX, y, 115});
    panel.place("Wartość faktury", 230, wartosc_, {315, y, 115}).disable();
    if (symbol_.in(symbols::advanceInvoices)) panel.place(calosc_, {520, y});

    connectNumbers();
    connectHandlers();
}

void EdycjaNaglowka::placeNumber(int y) {
    Panel& panel = form();
    auto& symbol = panel.place("Numer", 10, panel.make<PoleTekstowe>(obrotyd::SYMBOL.width), {fieldX, y, 50});
    symbol.ustawDana(symbol_.text());
    symbol.disable();

    // Where the invoice number is the document's number, its field takes this place and
    // placeInvoiceNumber shows a text copy, so the same control is not placed twice. The cast
    // gives both branches of the conditional one type.
    NumberField& number = CzyNumerFaktury() ? static_cast<NumberField&>(numerFaktury_) : numer_;
    panel.place(number, {170, y}).setLabel("Numer dokumentu");
    // With the plain number field this is 300, which puts the plus sign at 308 and the type at
    // 324.
    const int end = 170 + (CzyNumerFaktury() ? numerFaktury_.width() : 130);
    panel.label("+", {end + 8, y});
    panel.place(typ_, {end + 24, y, 180}).disable();
    typ_.setLabel("Typ dokumentu");
}

void EdycjaNaglowka::placeInvoiceNumber(int y) {
    const bool receipt = settledByReceipt(rekord());
    const std::string_view caption = receipt ? "Numer paragonu" : "Numer faktury";
    // The parts are shown here if they are not already in the top row; otherwise the whole number
    // appears as text.
    if (invoiceNumberInParts() && !CzyNumerFaktury()) {
        form().place(caption, 10, numerFaktury_, {fieldX, y, std::min(numerFaktury_.width(), 320)});
    } else {
        form().place(caption, 10, tekstFaktury_, {fieldX, y, 320});
    }
    form().place(receipt ? "Data paragonu" : "Data faktury", 440, dataFaktury_, {520, y, dateWidth});
}

void EdycjaNaglowka::connectNumbers() {
    // The lambdas copy the pointer, not the loop variable, and the fields it points to are members
    // of this editor.
    for (NumberField* field : std::initializer_list<NumberField*>{&numer_, &numerFaktury_}) {
        field->bPierwszyWolny = [field] {
            Diagnostyka::trace("EdycjaNaglowka:pierwszyWolny");
            field->numer(field->oNumeracja().pierwszyWolny(field->sequence()));
        };
        field->bKolejnyWolny = [field] {
            Diagnostyka::trace("EdycjaNaglowka:kolejnyWolny");
            field->numer(field->oNumeracja().kolejnyWolny(field->sequence()));
        };
    }
    // A number already in use is put back to the previous one; the document's own stored number is
    // accepted.
    numer_.bZmianaNumeru = [this](int previous, int) { refuseTaken(numer_, previous, rekord()[obrotyd::NUMER]); };
    if (!CzyNumerFaktury()) return;

    numerFaktury_.bZmianaNumeru = [this](int previous, int) {
        // A free-form number lies outside the sequence, so it is not checked against it.
        if (numerFaktury_.czyDowolny()) return;
        if (refuseTaken(numerFaktury_, previous, rekord()[obrotyd::FAKT_NR])) Diagnostyka::trace("NOOT");
    };
    // The number belongs to a month's sequence, so a new month calls for a new number.
    numerFaktury_.bZmianaMiesiaca = [this](int, int) { numerFaktury_.kolejnyWolny(); };
    // Keeps the text copy in step with the parts.
    numerFaktury_.bZmiana = [this] { aktualizujNumerFaktury(); };
}

void EdycjaNaglowka::connectHandlers() {
    data_.bZmiana = [this] {
        // The delivery date moves first, because kurs_ may be tied to it and must be fetched for
        // the new day.
        zmianaFormyTransportu();
        pobierzKurs();
    };
    kontrahent_.bZmiana = transakcja_.bZmiana = [this] { zmianaKontrahenta(); };
    dataFaktury_.bZmiana = [this] { zmianaDatyFaktury(); };
    formaPlatnosci_.bZmiana = [this] { zmianaFormyPlatnosci(); };
    calosc_.bZmiana = [this] { zmianaRozliczCalosc(); };
    transport_.bZmiana = [this] { zmianaFormyTransportu(); };
    waluta_.bZmiana = [this] { pobierzKurs(); };
}

void EdycjaNaglowka::WypelnijPola(const Row& header) {
    using namespace obrotyd;
    transakcja_.ustawRodzajRejestru(symbol_.in(symbols::salesAndAdvances) ? VatRegister::Sale : VatRegister::Purchase);
    OknoEdycji::WypelnijPola(header);

    typ_.ustawDanaZBazyDanych(header);
    data_.ustawDana(header[DATA_DOK]);
    data_.enable(!datedByInvoice(symbol_));
    kontrahent_.wczytaj(header);
    nip_.wczytaj(header);
    fakturaDostawcy_.enable(symbol_.in(symbols::internalInvoices));
    // Enabled before it is loaded: the next line reads the receipt from the row only if the field
    // can be edited.
    paragon_.enable(symbol_.in(madeFromReceipts) && !header[LPARA]);
    if (paragon_.enabled()) paragon_.wczytaj(header);

    loadNumbers(header);
    loadInvoice(header);
    loadAccounts(header);
    kurs_.wczytaj(header);
    // Called directly, not through pobierzKurs, which would replace the stored rate with one from
    // the table.
    zmianaWaluty();

    wartosc_.ustawDana(header[WARTOSC_F]);
    // The starting state for zmianaFormyPlatnosci: 250 paid of 250 counts as settled in full, 100
    // of 250 does not. Two zero amounts are equal too, and so count as settled.
    rozliczCalosc_ = header[WARTOSC_Z] == header[WARTOSC_F];
    calosc_.ustawDana(rozliczCalosc_);

    if (data_.enabled()) {
        data_.setInputFocus();
    } else {
        kontrahent_.setInputFocus();
    }
}

void EdycjaNaglowka::loadNumbers(const Row& header) {
    using namespace obrotyd;
    numer_.ustawDana(DocumentKey::of(header));

    numerFaktury_.ustawSymbol(symbol_);
    numerFaktury_.paragon = header[LPARA];
    numerFaktury_.mozeBycDowolny = !CzyNumerFaktury() || symbol_.in(numberedFreely);
    // An issued invoice can belong to another year than its document; before issue the document's
    // year is used.
    numerFaktury_.rok(issued() ? header[FAKT_ROK] : header[ROK]);
    numerFaktury_.wczytaj(header);
    // An invoice number can be changed here but not given: without one in the stored row the field
    // is closed.
    numerFaktury_.enable(issued());

    tekstFaktury_.ustawDana(header[FAKTURA]);
    tekstFaktury_.enable(issued() && !CzyNumerFaktury());
}

void EdycjaNaglowka::loadInvoice(const Row& header) {
    using namespace obrotyd;
    // A receipt has payment terms even when no invoice has been issued.
    const bool hasTerms = issued() || header[LPARA];
    if (hasTerms) {
        termin_.ustawDana(header[TERMIN]);
        formaPlatnosci_.ustawDana(header[ZAPLATA]);
    }
    if (issued()) {
        dataFaktury_.ustawDana(header[DATA_FAKT]);
        metodaKasowa_.ustawDana(header[FAKTURA_MP]);
        transport_.ustawDana(header[TRANSPORT]);
        // A row without a delivery date shows the document date instead of an empty field.
        dataDostawy_.ustawDana(header[DATA_DOST].empty() ? header[DATA_DOK] : header[DATA_DOST]);
    }
    // Remembered so that zmianaDatyFaktury can tell whether the delivery date was following the
    // invoice date.
    poprzedniaDataFaktury_ = dataFaktury_.pobierzDana();

    termin_.enable(hasTerms);
    formaPlatnosci_.enable(hasTerms);
    dataFaktury_.enable(issued());
    metodaKasowa_.enable(issued());
    zaplacono_.enable(issued());
    const bool delivered = issued() && !symbol_.in(symbols::proFormaInvoices);
    transport_.enable(delivered);
    dataDostawy_.enable(delivered);
}

void EdycjaNaglowka::loadAccounts(const Row& header) {
    using namespace obrotyd;
    konta_.konto.wczytaj(header[KONTO], header[BANK], header[SWIFT]);
    konta_.osobneKonta.enable(issued());
    konta_.kontoVat.wczytaj(header[VOK_KONTO], header[VOK_BANK], header[VOK_SWIFT]);
    // The accounts are set apart only for an issued invoice whose row says so, in a firm that pays
    // VAT.
    konta_.setApart(oFirma().CzyWVAT && issued() && header[VOK]);
}

bool EdycjaNaglowka::refuseTaken(NumberField& field, int previous, int storedNumber) {
    // The numbering reports the document's own number as taken, so it is let through first. With
    // 12 stored, typing a taken 15 returns the field to its previous number, while going back to
    // 12 is allowed.
    if (field.numer() == storedNumber || field.oNumeracja().wolny(field.sequence(), field.numer())) return false;
    field.numer(previous);
    return true;
}

void EdycjaNaglowka::aktualizujNumerFaktury() {
    tekstFaktury_.ustawDana(numerFaktury_.pobierzDana());
}

void EdycjaNaglowka::zmianaKontrahenta() {
    const std::string own = kontrahent_.cPlatnoscKonto();
    // A customer without a payment account gets the firm's default. Both account fields are
    // overwritten, including anything typed there.
    const std::string account = own.empty() ? defaultBankAccount() : own;
    konta_.konto.ustawDana(account);
    konta_.kontoVat.ustawDana(account);
    nip_.ustawDana(kontrahent_.cNIP(), kontrahent_.cNIPKod());
}

void EdycjaNaglowka::zmianaDatyFaktury() {
    const Date date = dataFaktury_.pobierzDana();
    const Date previous = std::exchange(poprzedniaDataFaktury_, date);
    if (datedByInvoice(symbol_)) data_.ustawDana(date);
    zmianaFormyPlatnosci();
    // A delivery date equal to the old invoice date moves with it; one set apart stays. When the
    // invoice goes from 5 to 8 March, a delivery on 5 March becomes 8 March and one on 2 March is
    // kept.
    if (dataDostawy_.pobierzDana() == previous) dataDostawy_.ustawDana(date);
    metodaKasowa_.ustawDana(FunkcjeKsiegowe::metodaKasowa(date));
}

void EdycjaNaglowka::zmianaFormyPlatnosci() {
    termin_.ustawDana(formaPlatnosci_.obliczTerminZaplaty(dataFaktury_.pobierzDana()));

    const bool whole = symbol_.in(symbols::advanceInvoices) ? calosc_.pobierzDana() : formaPlatnosci_.rozliczCalosc();
    // The paid amount is touched only when the answer changes, so switching between two forms that
    // both settle in full leaves it alone.
    if (std::exchange(rozliczCalosc_, whole) == whole) return;
    // An amount typed by hand is neither nothing nor everything, and stays.
    const Decimal value = wartosc_.pobierzDana();
    // With a value of 250, a change to full settlement turns a paid 0 into 250, and the way back
    // turns 250 into 0. A paid 100 stays in both directions.
    if (value.isZero() || zaplacono_.pobierzDana() != (whole ? 0 : value)) return;
    zaplacono_.ustawDana(whole ? value : 0);

    const std::string currency = waluta_.brakWartosci() ? "zł" : waluta_.pobierzDana();
    showHelp(zaplacono_, "Ustawiono zapłacono na " + zaplacono_.pobierzDana().fixed(2, ',') + " " + currency);
}

void EdycjaNaglowka::zmianaRozliczCalosc() {
    const bool whole = calosc_.pobierzDana();
    // Clearing the box resets a full payment to 0 but keeps a partial one: 250 of 250 becomes 0,
    // while 100 of 250 stays. Ticking it fills in the whole value.
    if (!whole && zaplacono_.pobierzDana() != wartosc_.pobierzDana()) return;
    zaplacono_.ustawDana(whole ? wartosc_.pobierzDana() : 0);
    rozliczCalosc_ = whole;
}

void EdycjaNaglowka::zmianaFormyTransportu() {
    // For these the delivery date is not derived from the transport, because the document date
    // itself follows the invoice date.
    if (symbol_.in(symbols::datedByDelivery)) return;
    dataDostawy_.ustawDana(transport_.obliczDateDostawy(data_.pobierzDana()));
}

void EdycjaNaglowka::pobierzKurs() {
    kurs_.pobierzZDniaPoprzedzajacego();
    // Where the user cannot type a rate, a day without a table must not leave the document with none.
    if (rateHidden() && kurs_.pobierzDana().isZero() && waluta_.pobierzDana() == rekord()[obrotyd::WALUTA]) {
        kurs_.wczytaj(rekord());
    }
    zmianaWaluty();
}

void EdycjaNaglowka::zmianaWaluty() {
    const std::string currency = waluta_.pobierzDana();
    const bool foreign = Waluta::obca(currency);
    zaplacono_.setUnit(currency.empty() ? "zł" : currency);
    wartosc_.setUnit(currency.empty() ? "zł" : currency);
    konta_.setCurrency(currency);
    kurs_.show(foreign && !rateHidden());
    // Enabled together with its visibility, so a hidden rate cannot be typed into.
    kurs_.enable(kurs_.visible());
}

}  // namespace sp
