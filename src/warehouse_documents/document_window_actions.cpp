/*
 * Carries out the window's actions: adding and correcting lines, invoicing, printing, finishing
 * and deleting. Finishing is a chain of invoice, posting and print, in which a step that opens its
 * own window returns at once and passes a callback that re-enters Zakoncz at the next step. The
 * small predicates at the top decide from the stored header whether a step is due and ask the user
 * only then.
 */
#include "data/codes.h"
#include "data/document_tables.h"
#include "data/settings.h"
#include "navigation/documents.h"
#include "suite/fiscal/fiscal_window.h"
#include "warehouse_documents/document_window.h"

namespace sp {
namespace {

using namespace obrotyd;

/// Its invoice or receipt has been issued, or it needs none.
bool settled(const Row& header) {
    // These symbols need no invoice, so they count as settled without a number.
    if (Symbol(header[SYMBOL]).in({"BO", "RW", "PW", "MM+", "MM-"})) return true;
    // A number alone is not enough; one of the three flags must be set too.
    return !header[FAKTURA].empty() && (header[LFAKT] || header[LFAKT_SF] || header[LPARA]);
}

bool wantsInvoice(const Row& header) {
    // With none of the flags set, a document is not settled, yet no question is asked either,
    // since both questions below depend on a flag.
    if (settled(header)) return false;
    if ((header[LFAKT] || header[LFAKT_SF]) &&
        pytanieZMozliwosciaZapamietania(
            "Dokument nie został jeszcze zafakturowany. Czy chcesz wystawić fakturę teraz?"))
        return true;
    return header[LPARA] &&
           pytanieZMozliwosciaZapamietania(
               "Do dokumentu nie został jeszcze wystawiony paragon. Czy chcesz wystawić paragon teraz?");
}

bool wantsPosting(const Row& header) {
    if (header[STAN] != posting_state::notPosted) return false;
    switch (oFirma().sposobKsiegowaniaWSpichrzu) {
        case posting_method::ledger:
            return pytanieZMozliwosciaZapamietania(
                "Dokument nie został jeszcze zaksięgowany. Czy chcesz to zrobić teraz?");
        case posting_method::exportRecord:
            return pytanieZMozliwosciaZapamietania(
                "Dokument nie został jeszcze przygotowany do eksportowania. Czy chcesz to zrobić teraz?");
        default:
            // The question stands last in the chain, so it appears only when the firm's setting is
            // 1, the invoice matter is settled and the settlement is still open.
            return oFirma().sposobRozrachunkowWSpichrzu == 1 && settled(header) &&
                   header[STAN_R] == settlement_state::open &&
                   pytanieZMozliwosciaZapamietania(
                       "Nie został wprowadzony jeszcze dokument rozrachunkowy. Czy chcesz to zrobić teraz?");
    }
}

bool wantsPrint(const Symbol& symbol) {
    // "tak" prints without asking, "nie" skips without asking, and any other value asks. Symbols
    // in neither group keep "pytaj" and so always reach the question.
    std::string choice = "pytaj";
    if (symbol.in(symbols::customerIssues)) choice = Opcje().SpichrzPrzyWystawianiuDokumentuDrukujWZ;
    if (symbol.in(symbols::supplierReceipts)) choice = Opcje().SpichrzPrzyWystawianiuDokumentuDrukujPZ;
    return choice == "tak" ||
           (choice != "nie" && pytanieZMozliwosciaZapamietania("Czy chcesz wydrukować teraz dokument?"));
}

}  // namespace

// The lines.

bool NowyDokumentSpichrzu::moznaDodacTowar() {
    // While the header is still open, the typed number must also be free before a line may be
    // added.
    if (!DocumentEntryWindow::moznaDodacTowar() || (NaglowekAktywny() && !keyIsFree())) return false;
    return !lKorektaParagonu || niepowodzenie("Nie można dodać nowej pozycji do korekty paragonu");
}

GoodsPickerSetup NowyDokumentSpichrzu::pickerSetup() const {
    const Symbol symbol = symbolDokumentu();
    const bool gross = wCenachBrutto_.pobierzDana();
    const std::string key = "NowyDokumentSpichrzuDodajTowar";
    using enum PickerButton;
    // The layout key differs between issues and receipts, while the memory key is common to both.
    GoodsPickerSetup setup{
        .layoutKey = key + (symbol.in(symbols::issuesAndCorrections) ? "-Wydanie" : "-Przyjecie"),
        .memoryKey = key,
        .prices = pickerPrices(),
        .buttons = {New, Clone, Edit, Turnover, Search, All, Reservations, Warehouse},
    };
    setup.prices.purchaseGross = gross;
    // Outside a sale to a customer, the sale price keeps the gross setting that pickerPrices gave
    // it.
    if (saleToCustomer()) setup.prices.saleGross = gross;

    using enum PickerColumn;
    // The price column depends on the symbol. A WZ with the purchase price option on gets Index,
    // Name, SalePrice, PurchasePrice, then the five common columns; an RW gets WeightedPrice as
    // its only price.
    setup.columns = {Index, Name};
    if (symbol.in({"PW", "MM-", "RW"})) {
        setup.columns.push_back(WeightedPrice);
    } else if (symbol.in({"PZ", "BO", "MM+"})) {
        setup.columns.push_back(PurchasePrice);
    } else {
        setup.columns.push_back(SalePrice);
        setup.marksIndividualPrices = true;
        if (Opcje().SpichrzPokazujCeneZakupuPrzyWyborzeTowaruWCzasieSprzedazy) setup.columns.push_back(PurchasePrice);
        setup.prices.purchaseHeading = gross ? "Cena zakupu brutto" : "Cena zakupu";
    }
    setup.columns.insert(setup.columns.end(), {Available, Unit, Reserved, Ean, Vat});
    return setup;
}

void NowyDokumentSpichrzu::removeLine(const Row& line) {
    // A line of a correction made earlier is taken back in its dialog, by the quantity 0.
    if (Edycja() && symbolDokumentu().isCorrection()) return edytujWartosci(line, std::nullopt);
    DocumentEntryWindow::removeLine(line);
}

// Corrections.

void NowyDokumentSpichrzu::utworzDokumentKorygujacy() {
    // Once the correction is stored the header is no longer active, so a repeated call does
    // nothing.
    if (!NaglowekAktywny()) return;
    if (typedKey().year != RokKsiegowy()) {
        nieprawidlowePole("Dokument może dotyczyć jedynie obecnego roku księgowego " + std::to_string(RokKsiegowy()),
                          data_);
        return;
    }
    // The checks run from left to right and storing comes last, so a wrong date or number leaves
    // nothing written and the starting buttons in place.
    if (datedNotBefore(correctedHeader()[DATA_DOK],
                       "Data dokumentu korygującego musi być późniejsza niż data dokumentu korygowanego - ") &&
        numer_.waliduj() && storeCorrection(data_.pobierzDana()))
        addCorrectionButtons();
}

void NowyDokumentSpichrzu::korygujPozycje() {
    // Lines can be corrected only until the correction has an invoice number of its own; after
    // that the button does nothing.
    if (faktura_.brakWartosci()) koryguj("Nie można skorygować tej pozycji ponieważ ilość towaru jest równa zeru.");
}

// The document as a whole.

void NowyDokumentSpichrzu::fakturowanie(Action then) {
    // With no lines, or a correction that changes nothing, the method returns without running the
    // callback, so a finishing chain stops here and the window stays open.
    if (przegladarka_.jestPusta() || brakZmianKorekty()) return;
    // A receipt that has its number gets an invoice to it; one without goes to the fiscal window
    // if there is a fiscal printer, and otherwise takes the same path as an invoice.
    if (rodzaj_.LPARA() && !faktura_.brakWartosci()) {
        navigation::invoiceReceipt(key(), std::move(then));
    } else if (rodzaj_.LPARA() && settings().lDrukarkaFiskalna) {
        open<OknoFiskalizacji>(key(), std::move(then));
    } else {
        navigation::invoiceDocument(key(), std::move(then));
    }
}

void NowyDokumentSpichrzu::drukuj() {
    aktualizuj();
    // Printing receives only the key, not the window's fields, so aktualizuj has to come first.
    drukujMDokumentKonkretny(key());
}

void NowyDokumentSpichrzu::drukujPF(PrintMode mode) {
    aktualizuj();
    drukujMFaktureKonkretna(key(), mode);
}

void NowyDokumentSpichrzu::Zakoncz(Step step) {
    closePicker();
    refresh();
    // An active header means that no document has been stored yet, so there is nothing to finish.
    if (closed() || NaglowekAktywny() || Podglad()) return destroy();
    // Done at the first step only, so that coming back from a later one does not save the preset
    // again.
    if (step == Step::Invoice && saleToCustomer())
        changeSettings([this](Settings& all) { all.DomyslnyTypDokumentuDlaWZ = rodzaj_.pobierzDana(); });
    if (brakZmianKorekty()) return;

    // Read afresh on each entry, so the posting step sees the invoice that the previous step may
    // have issued.
    if (const std::optional<Row> header = storedHeader()) {
        // If the user accepts everything, the calls run Invoice, Posting, Printing, and each
        // return leaves the window open for the callback. If all is declined, one pass falls
        // through to the end and closes it.
        if (step == Step::Invoice && wantsInvoice(*header))
            return fakturowanie(guarded([this] { Zakoncz(Step::Posting); }));
        if (step != Step::Printing && wantsPosting(*header)) return ksiegowanie([this] { Zakoncz(Step::Printing); });
        if (wantsPrint(symbolDokumentu())) drukujMDokumentKonkretny(key(), PrintMode::Choose);
    }
    destroy();
}

void NowyDokumentSpichrzu::Anuluj() {
    const Deletion texts{
        .shortage = "Nie można usunąć dokumentu, ponieważ na spichrzie nie ma wystarczającej ilości towaru",
        .progress = "Trwa usuwanie danych o dokumencie",
    };
    usunDokument(texts, [](const Row& header) {
        // Neither could be opened for editing, but either may have come about since.
        if (posted(header)) return niepowodzenie("Dokument został już zaksięgowany");
        if (header[ZREALIZ] && Symbol(header[SYMBOL]).sequence() == "WZ")
            return niepowodzenie("Nie można edytować połączonego dokumentu WZ.");
        // An ordinary document takes one confirmation; a fiscal receipt takes a second, asked only
        // after the first is accepted.
        return pytanie("Czy naprawdę chcesz usunąć dokument?") &&
               (!fiscalReceipt(header) || pytanie("Zamierzasz usunąć dokument paragonu oznaczonego jako fiskalny."
                                                  "\r\n\r\nCzy na pewno chcesz to zrobić?",
                                                  Answer::No));
    });
}

}  // namespace sp
