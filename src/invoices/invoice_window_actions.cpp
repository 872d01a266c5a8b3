// The button bars of the invoice windows, and what they do to the invoice as a whole.

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/settings.h"
#include "invoices/invoice_window.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/ledger/payments.h"

namespace sp {

// Rounds up, so the first row gets the odd button: 5 buttons make rows of 3 and 2. The count is
// taken before the list is moved away.
void InvoiceWindow::setButtons(std::vector<Button> buttons) {
    const int perRow = (static_cast<int>(buttons.size()) + 1) / 2;
    ramka().set(std::move(buttons));
    ramka().rozmiesc(perRow);
}

Button InvoiceWindow::notesButton() {
    return {"Uwagi", Icon::Notes, Key::F9, [this] { notatki(); }};
}

Button InvoiceWindow::postingButton() {
    return {"Księguj", Icon::Post, Key::F7, [this] { ksiegowanie(); }};
}

// The only button of the shared bars without a shortcut key, so a deletion takes a deliberate
// click; `Anuluj` asks as well.
Button InvoiceWindow::deleteButton(std::string caption) {
    return {std::move(caption), Icon::Delete, Key::None, [this] { Anuluj(); }};
}

// The caption is fixed when the button is made. In a preview the same action closes the window
// with no questions.
Button InvoiceWindow::finishButton() {
    return {Podglad() ? "OK" : "Zakończ", Icon::Ok, Key::F10, [this] { Zakoncz(); }};
}

Button InvoiceWindow::printButton() {
    return {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(PrintMode::Print); }};
}

Button InvoiceWindow::mailButton() {
    return {"Wyślij", Icon::Mail, Key::F8, [this] { drukuj(PrintMode::Mail); }};
}

void InvoiceWindow::setPreviewButtons(Button own) {
    setButtons({notesButton(), std::move(own), printButton(), mailButton(), finishButton()});
}

// The shared buttons come to 8, which makes two rows of 4; what a kind adds shifts the break
// between the rows. Deleting and finishing stay at the end.
void InvoiceWindow::setEntryButtons(const std::vector<Button>& afterNotes, const std::vector<Button>& afterMail) {
    std::vector<Button> buttons = {{"Dodaj", Icon::Add, Key::F2, [this] { dodajTowar(); }},
                                   {"Zmień", Icon::Edit, Key::F3, [this] { zmienTowar(); }},
                                   {"Usuń", Icon::Remove, Key::F4, [this] { usunTowar(); }},
                                   notesButton()};
    buttons.insert(buttons.end(), afterNotes.begin(), afterNotes.end());
    buttons.insert(buttons.end(), {printButton(), mailButton()});
    buttons.insert(buttons.end(), afterMail.begin(), afterMail.end());
    buttons.insert(buttons.end(), {deleteButton(), finishButton()});
    setButtons(std::move(buttons));
    // Gives the list of lines its keys, which `setStartButtons` takes away as long as the header
    // is not stored.
    bindLineKeys();
}

// F10 cancels here, while in the entry bar it finishes the invoice.
void InvoiceWindow::setStartButtons(Action start) {
    setButtons({{"Rozpocznij", Icon::Run, Key::F2, std::move(start)},
                {"Anuluj", Icon::Cancel, Key::F10, [this] { Anuluj(); }}});
    przegladarka_.onInsert = przegladarka_.onDelete = {};
}

void InvoiceWindow::drukuj(PrintMode mode) {
    // An open header's key is only proposed: it may be another stored invoice's.
    if (NaglowekAktywny() || przegladarka_.jestPusta()) return;
    aktualizuj();
    drukujMFaktureKonkretna(key(), mode);
}

// Runs as payment, posting, printing, but may leave at each stage to a window or task that calls
// it again with the next step. Every call starts from the top and reads the header anew, so a
// change made in between, such as a posting, is seen. Steps only say where to go on: without a
// payment window, one call runs straight through to the end.
void InvoiceWindow::Zakoncz(Step step) {
    closePicker();
    refresh();
    const std::optional<Row> header = closed() || Podglad() ? std::nullopt : storedHeader();
    // Preview, a closed window and a header never stored all end here, without `finished`.
    if (!header) return destroy();
    if (brakZmianKorekty()) return;

    if (step == Step::Payment) {
        // The product is negative only when the signs differ: 100 paid on a value of -100 is
        // refused, while 0 on either side passes.
        if (zaplacono_.pobierzDana() * wartosc_.pobierzDana() < 0) {
            nieprawidlowePole("Kwota zapłaty musi być tego samego znaku co wartość faktury.", zaplacono_);
            return;
        }
        if (const std::shared_ptr<Window> editor = openPayment()) {
            // The window stays open behind the editor; the chain resumes at posting when the
            // editor ends.
            editor->bNaKoniec = guarded([this] { Zakoncz(Step::Posting); });
            return;
        }
    }

    const bool awaitsPosting =
        (*header)[obrotyd::STAN] == posting_state::notPosted && !symbol_.in(symbols::proFormaInvoices);
    // After a posting the chain returns with `Printing`, so this question is not put twice, even
    // if the invoice is still not posted.
    if (step != Step::Printing && awaitsPosting &&
        pytanieZMozliwosciaZapamietania("Faktura nie została jeszcze zaksięgowana. Czy chcesz to zrobić teraz?"))
        return ksiegowanie([this] { Zakoncz(Step::Printing); });

    if (pytanieZMozliwosciaZapamietania("Czy chcesz wydrukować lub wysłać teraz fakturę?")) drukuj(PrintMode::Choose);
    destroy();
    // `header` is a local copy, so it can be handed on after the window is destroyed. It is the
    // row as read at the start of this call.
    finished(*header);
}

// A transfer needs both an offer from the kind and the user's consent. A cash document opens
// without asking, but not for a payment of 0. Null sends the chain on to posting.
std::shared_ptr<Window> InvoiceWindow::openPayment() {
    const int kind = zaplata_.dokument();
    if (kind == payment_document::transfer) {
        const std::optional<Przelew> transfer = proposedTransfer();
        if (transfer && pytanie("Czy chcesz teraz wprowadzić przelew?")) return open<EdycjaPrzelewu>(*transfer);
    } else if (kind == payment_document::cash && !zaplacono_.pobierzDana().isZero()) {
        return open<EdycjaKasy>(proposedCashDocument());
    }
    return nullptr;
}

// Fills in only the customer's side: as the one who orders the transfer, or as the one who
// receives it when the firm pays.
Przelew InvoiceWindow::transfer(Payer payer) const {
    Przelew made{.kwota = wartosc_.pobierzDana(), .tytulem = text::trim(numer_.pobierzDana())};
    (payer == Payer::Customer ? made.zleceniodawca : made.odbiorca) = nazwaKontrahenta();
    return made;
}

Przelew InvoiceWindow::splitTransfer(Payer payer) const {
    Przelew made = transfer(payer);
    if (oFirma().CzyWVAT && FunkcjeSpichrzu::MechanizmPodzielonejPlatnosci(transakcja_.pobierzTypTransakcji())) {
        // The VAT is gross less net: 123 - 100 = 23. The NIP is that of the party being paid,
        // hence the firm's own when the customer pays.
        made.podzielonaPlatnosc = {.vat = brutto_.pobierzDana() - netto_.pobierzDana(),
                                   .nip = payer == Payer::Customer ? oFirma().nip : nip_.pobierzNip()};
    }
    return made;
}

DokumentKasowy InvoiceWindow::proposedCashDocument() const {
    return {.symbol = "KP",
            .kwota = zaplacono_.pobierzDana(),
            .kontrahent = nazwaKontrahenta(),
            .numerDokumentu = text::trim(numer_.pobierzDana()),
            .dataDokumentu = data_.pobierzDana()};
}

bool InvoiceWindow::worthIsKnownInZloty() const {
    // A rate of 0 counts as no rate.
    return Waluta::krajowa(waluta_.pobierzDana()) || !kurs_.pobierzDana().isZero();
}

void InvoiceWindow::Anuluj() {
    const Deletion texts{
        .shortage = "Nie można usunąć dokumentu, ponieważ na spichrzu nie ma wystarczającej ilości towaru",
        .progress = "Trwa usuwanie danych o fakturze",
    };
    // The confirmation is handed over as a callback, and being virtual it asks the questions of
    // the actual kind of invoice.
    usunDokument(texts, [this](const Row& header) { return confirmDeletion(header); });
}

bool InvoiceWindow::confirmDeletion(const Row& header) {
    // A posted invoice only brings a notice; it does not stop the deletion. A "no" to the fiscal
    // question spares the user the second one.
    if (posted(header)) {
        powiadomienie(
            "Faktura, którą chcesz usunąć była już zaksięgowana. Jeżeli zdecydujesz się na jej usunięcie pamiętaj o "
            "wystornowaniu dokumentu z ewidencji.");
    }
    return (!fiscalReceipt(header) || pytanie("Dokument został ufiskalniony. Czy chcesz kontynuować?")) &&
           pytanie("Czy jesteś pewien, że chcesz usunąć fakturę?");
}

}  // namespace sp
