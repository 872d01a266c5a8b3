/*
 * Turns a sale made on a receipt into an invoiced one, in the header of the same document.
 * `navigation::invoiceReceipt` admits the document, `init` fills the dialog from its header, and
 * `zapiszZmiany` runs the checks in turn before `store` is given `write` to change the header. The
 * checks either ask the user or correct a field and stop, so that the corrected value is seen
 * before it is accepted. Eligibility is tested on opening and once more in `write`.
 */
#include "settlement/receipt_invoicing.h"

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "navigation/documents.h"
#include "platform/ui/dialogs.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "suite/business/bookkeeping.h"

namespace sp {
namespace {

using namespace obrotyd;
using enum PoleDaty::Part;

constexpr int height = 320;
constexpr int daysBeforeSale = 30;
constexpr int daysAfterSale = 90;

constexpr char notAReceipt[] =
    "Faktura na podstawie paragonu może być wystawiona jedynie na podstawie dokumentu WZ z paragonem.";

// All three are needed: a symbol that allows receipts, the receipt flag, and a number in FAKTURA,
// which holds the receipt's number until the invoice's replaces it.
bool soldOnReceipt(const Row& header) {
    return Symbol(header[SYMBOL]).in(symbols::soldOnReceipt) && header[LPARA] && !text::blank(header[FAKTURA]);
}

/// Such a sale reaches the books through the printer's report; its invoice must be posted for the settlement.
bool postedByFiscalReport(const Row& header) {
    return header[STAN] == posting_state::notSubject && header[LFISK];
}

std::string titleOf(const Row& header) {
    return std::string("Wystawianie faktury na podstawie paragonu ") + (header[LFISK] ? "fiskalnego " : "") +
           text::trim(header[FAKTURA]);
}

}  // namespace

void navigation::invoiceReceipt(const DocumentKey& key, Action then) {
    if (key.year != RokKsiegowy()) {
        niepowodzenie(wrongInvoiceYearText());
    } else if (const std::optional<Row> header = findHeader(key); !header) {
        niepowodzenie("Nie odnaleziono dokumentu");
    } else if (!soldOnReceipt(*header)) {
        niepowodzenie(notAReceipt);
    } else {
        open<FakturowanieParagonu>(*header)->bNaKoniec = std::move(then);
    }
}

FakturowanieParagonu::FakturowanieParagonu(const Row& header)
    : InvoicingDialog(titleOf(header), height, header, Issued::Invoice) {}

bool FakturowanieParagonu::init() {
    FormColumn rows = placeOpeningRows(form(), height - 30, numer_);
    kontrahent_.wymagane();
    rows.add("Termin zapłaty", termin_, dateWidth);
    rows.add("Konto", konta_.konto, fieldWidth);
    rows.add("Forma transportu", transport_, fieldWidth).disable();
    placeAmounts(rows);

    loadCustomer();
    numer_.numeruj();
    metodaKasowa_.ustawDana(FunkcjeKsiegowe::metodaKasowa(header_[DATA_FAKT]));
    data_.ustawDana(header_[DATA_FAKT]);
    formaPlatnosci_.ustawDana(header_[ZAPLATA]);
    termin_.ustawDana(header_[TERMIN]);
    proposeDueDateOfForm();
    konta_.konto.wczytaj(header_[KONTO], header_[BANK], header_[SWIFT]);
    transport_.ustawDana(header_[TRANSPORT]);
    zaplacono_.ustawDana(header_[WARTOSC_Z]);

    // Attached after the fields have been filled, so that setting the stored form of payment above
    // cannot replace the stored due date through this handler. From here on, choosing a form
    // recomputes the due date from the invoice date shown.
    formaPlatnosci_.bZmiana = [this] { termin_.ustawDana(formaPlatnosci_.obliczTerminZaplaty(data_.pobierzDana())); };
    addOkCancel([this] { zapiszZmiany(); }, Key::F2);
    return true;
}

void FakturowanieParagonu::zapiszZmiany() {
    // The chain stops at the first check that fails, so the user deals with one problem at a time.
    // The number comes last, after the dates and the questions about them.
    const bool accepted =
        (!kontrahent_.brakWartosci() || nieprawidlowePole("Proszę wypełnić pole kontrahenta.", kontrahent_)) &&
        checkDateFilled() && checkDistanceFromSale() &&
        (!formaPlatnosci_.brakWartosci() || nieprawidlowePole("Proszę wprowadzić formę zapłaty.", formaPlatnosci_)) &&
        confirmPeriod() && checkNumber();
    if (!accepted) return;

    if (postedByFiscalReport(header_)) {
        powiadomienie(
            "Wystawiając fakturę do paragonu fiskalnego zaksięguj ją tylko do rozrachunków (bez wpisu do księgi i "
            "rejestrów VAT), do księgi i rejestrów VAT zaksięgujesz dane księgując raport dobowy bądź okresowy "
            "wydrukowany z wykorzystaniem drukarki fiskalnej.");
    }
    store([this](Row& header) { write(header); });
    offerPrinting();
    destroy();
}

bool FakturowanieParagonu::checkDistanceFromSale() {
    // Both limits are themselves allowed. For a sale of 31 March they are 1 March and 29 June: an
    // earlier date needs the user's consent, a later one is refused outright. Either way the limit
    // is put into the field and the save is stopped.
    const Date earliest = header_[DATA_DOK] - daysBeforeSale;
    if (data_.pobierzDana() < earliest &&
        !pytanie("Data faktury nie powinna być wcześniejsza niż 30 dni od daty zakończenia dostawy/usługi/sprzedaży. "
                 "Czy jesteś tego pewien i chcesz kontynuować?")) {
        data_.ustawDana(earliest);
        data_.focusPart(Day);
        return false;
    }

    const Date latest = header_[DATA_DOK] + daysAfterSale;
    if (data_.pobierzDana() <= latest) return true;
    niepowodzenie("Faktura nie może być wystawiona później niż 90 dni od daty sprzedaży.");
    data_.ustawDana(latest);
    return false;
}

bool FakturowanieParagonu::confirmPeriod() {
    const Date date = data_.pobierzDana();
    const auto confirmedOutside = [this](const std::string& period, PoleDaty::Part part) {
        return confirmDate("Faktura powinna być wprowadzona jedynie w obecnym " + period +
                               ". Czy jesteś pewien że chcesz kontynuować?",
                           data_, part);
    };
    // A due date equal to the invoice date passes without a question.
    if (termin_.pobierzDana() < date &&
        !confirmDate("Termin zapłaty nie powinien być wcześniejszy niż data faktury. Czy jesteś pewien, że chcesz "
                     "kontynuować?",
                     termin_, Day)) {
        return false;
    }
    if (date.year() != key_.year && !confirmedOutside("roku księgowym - " + std::to_string(key_.year), Year)) {
        return false;
    }
    // Only the month's number is compared, as the year has been dealt with above. With the books
    // in May 2024, an invoice of 14 May 2025 raises the question about the year but not the one
    // about the month.
    return date.month() == MiesiacKsiegowy() ||
           confirmedOutside("miesiącu księgowym " + MiesiacE(MiesiacKsiegowy()), Month);
}

bool FakturowanieParagonu::checkNumber() {
    if (!numer_.checkComplete()) return false;
    if (numer_.oNumeracja().wolny(numer_.sequence(), numer_.numer())) return true;
    nieprawidlowePole("Faktura o numerze " + text::trim(numer_.pobierzDana()) + " już istnieje", numer_);
    // Even with another number proposed the answer is false, so nothing is stored until the user
    // accepts the dialog again.
    numer_.pierwszyWolny();
    return false;
}

void FakturowanieParagonu::write(Row& header) const {
    // The header may have changed since the dialog opened, for instance by being invoiced
    // elsewhere, so it is tested again before anything is written to it.
    if (!soldOnReceipt(header)) throw Failure(notAReceipt);
    if (postedByFiscalReport(header)) header[STAN] = posting_state::notPosted;
    // The receipt's number and date must be copied before the invoice's data go in, or they would
    // be lost. The description below also reads the number from PARAGON.
    header[PARAGON] = header[FAKTURA];
    header[DATA_PARA] = header[DATA_FAKT];
    if (Opcje().WystawiajacFaktureNaPodstawieParagonuDodajInformacjeNaTematZrodlowegoParagonu) {
        if (!text::blank(header[OPIS])) header[OPIS] += "\r\n";
        header[OPIS] += "Faktura została wystawiona na podstawie paragonu fiskalnego " + text::trim(header[PARAGON]);
    }

    // Swapping the flags also makes `soldOnReceipt` fail from now on, so the same document cannot
    // be invoiced from its receipt twice.
    header[LFAKT] = true;
    header[LPARA] = false;
    header[WARTOSC_Z] = zaplacono_.pobierzDana();
    numer_.wstawDane(header);
    konta_.writeAccount(header);
    kontrahent_.wstawDane(header, true);
}

}  // namespace sp
