/*
 * Settles a warehouse document by writing the number, date and terms of an invoice or receipt into
 * its header, then leads on to printing and payment. `navigation::invoiceDocument` is the way in:
 * it checks the year, the customer and the document, and chooses between the fiscal printer's
 * window, `invoiceReceipt` and the dialog. The dialog proposes terms from the header, the customer
 * and the settings, and recalculates the due date, the amount paid and the change as the user
 * edits. Saving checks the entries, rewrites the header through `store`, and offers the printout
 * and the payment once that has succeeded.
 */
#include "settlement/document_invoicing.h"

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "navigation/documents.h"
#include "platform/ui/dialogs.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "suite/business/bookkeeping.h"
#include "suite/business/currency.h"
#include "suite/business/transaction_types.h"
#include "suite/fiscal/fiscal_window.h"
#include "suite/ledger/payments.h"

namespace sp {
namespace {

using namespace obrotyd;

constexpr SymbolGroup invoicedKinds{"WZ", "WZ+", "KWZ", "PZ", "KPZ"};
constexpr SymbolGroup fiscalised{"WZ", "WZ+"};
constexpr SymbolGroup paidByTheFirm{"PZ", "KWZ"};

constexpr int buttonsHeight = 40;

int frameHeight() {
    // The extra 45 make room for the VAT account controls, which `placeFields` adds under the same
    // setting.
    return oFirma().CzyWVAT ? 385 : 340;
}

std::string titleOf(const Row& header) {
    // The flags are tried in order, and a document with none of them would be titled as a receipt.
    // `awaitsSettlement` keeps such a document from getting this far.
    const char* const kind = header[LFAKT]      ? "Fakturowanie dokumentu "
                             : header[LFAKT_SF] ? "Wystawianie faktury samofakturowanie do dokumentu "
                                                : "Wystawianie paragonu do dokumentu ";
    return kind + DocumentKey::of(header).fullNumber();
}

/// Empty for a document that names no way of settling it.
std::string alreadySettledText(const Row& header) {
    if (header[LFAKT]) return "Dokument ten jest już zafakturowany.";
    if (header[LFAKT_SF]) return "Do dokumentu jest już wystawiona faktura samofakturowanie.";
    return header[LPARA] ? "Do tego dokumentu wystawiono już paragon." : "";
}

/// Asks and explains as needed.
bool customerMayBeInvoiced(const Row& header) {
    // A customer who is not found in the register passes; just a found and blocked one is refused.
    if (const auto customer = findCustomer(header[NAZWA_SKR]); customer && (*customer)[klient::BLOKADA]) {
        return niepowodzenie("Nie można wystawić faktury dla wybranego kontrahenta, gdyż został on zablokowany.");
    }
    // `joinDocuments` sets `ZREALIZ` on a WZ that it keeps beside the joined document. The lines
    // then stand on both, so invoicing this one as well could charge the same goods twice; hence
    // the question.
    return header[SYMBOL] != "WZ" || !header[ZREALIZ] ||
           pytanie("Dokument został już połączony w dokument WZ+. Czy jesteś pewien, że chcesz go zafakturować?");
}

bool awaitsSettlement(const Row& header) {
    // A document that already has a number is turned down either way: with the matching message
    // when a flag tells how it was settled, silently when none does.
    if (!header[FAKTURA].empty()) {
        const std::string settled = alreadySettledText(header);
        return !settled.empty() && niepowodzenie(settled);
    }
    if (!invoicedKinds.contains(header[SYMBOL])) {
        return niepowodzenie("Fakturowaniu podlegają tylko dokumenty WZ, PZ oraz KWZ i KPZ");
    }
    // At least one flag must be set, as the title and the choice between invoice and receipt are
    // read from them.
    return header[LFAKT] || header[LFAKT_SF] || header[LPARA] ||
           niepowodzenie("Do tego dokumentu nie jest wystawiana faktura ani paragon.");
}

/// As the register of payment forms spells it, so that its terms apply.
std::string cashForm() {
    // The comparison ignores case, so an entry "Gotówka" matches and is returned in that spelling.
    // The literal is the fallback when the register has no such entry.
    std::string cash = "gotówka";
    for (const Row& form : from(formyzap::table).rows()) {
        if (text::lower(form[formyzap::ZAPLATA]) == cash) return form[formyzap::ZAPLATA];
    }
    return cash;
}

std::string proposedPaymentForm(const Row& header) {
    // The document's own form goes first, then the firm's default for the kind of paper. A receipt
    // ends at cash at the latest, whereas an invoice may come out empty, which leaves
    // `proposeCustomersTerms` to fill in the customer's form.
    if (!header[ZAPLATA].empty()) return header[ZAPLATA];
    if (!header[LPARA]) return oFirma().domyslnaFormaPlatnosci;
    const std::string& ofReceipts = oFirma().domyslnaFormaPlatnosciParagon;
    return ofReceipts.empty() ? cashForm() : ofReceipts;
}

}  // namespace

void navigation::invoiceDocument(const DocumentKey& key, Action then) {
    // Refuses later years only. With 2024 as the accounting year, a document of 2025 stops here
    // and one of 2023 goes on; for a sale `checkTerms` then asks about an invoice date outside
    // 2024.
    if (key.year > RokKsiegowy()) {
        niepowodzenie(wrongInvoiceYearText());
        return;
    }
    const std::optional<Row> found = findHeader(key);
    if (!found || !customerMayBeInvoiced(*found)) return;

    const Row& header = *found;
    // Has to come before `awaitsSettlement`, which would refuse a receipt that already has its
    // number; here such a receipt goes on to `invoiceReceipt`.
    if (key.symbol.in(fiscalised) && header[LPARA] && settings().lDrukarkaFiskalna) {
        if (!header[FAKTURA].empty()) return invoiceReceipt(key);
        open<OknoFiskalizacji>(key, std::move(then));
    } else if (awaitsSettlement(header)) {
        open<Fakturowanie>(header)->bNaKoniec = std::move(then);
    }
}

// `LPARA` decides between receipt and invoice once, at opening; `receipt()` answers the same for
// as long as the dialog lives.
Fakturowanie::Fakturowanie(const Row& header)
    : InvoicingDialog(titleOf(header), frameHeight() + buttonsHeight, header,
                      header[LPARA] ? Issued::Receipt : Issued::Invoice) {}

// The form.

bool Fakturowanie::init() {
    // The fields are placed and filled before the handlers below are attached, so filling them
    // cannot run `zmianaFormyPlatnosci`, which would replace a due date stored on the document.
    placeFields();
    proposeTerms();

    // The date and the payment form share a handler because the due date is worked out from both.
    data_.bZmiana = formaPlatnosci_.bZmiana = [this] { zmianaFormyPlatnosci(); };
    // Delivery counts from the date of the document, not from that of the invoice.
    transport_.bZmiana = [this] { dataDostawy_.ustawDana(transport_.obliczDateDostawy(header_[DATA_DOK])); };
    zaplacono_.bZmiana = [this] { obliczReszte(); };
    // The saved level is restored before the handler is attached, so that opening the dialog does
    // not write the settings back.
    zbiornik_.setLevel(settings().PoziomWiecejMniejOknaWprowadzaniaDokumentu);
    zbiornik_.bZmiana = [this] { ZmianaWielkosciZbiornika(); };

    addOkCancel([this] { zapiszZmiany(); }, Key::F2);
    numberField().setInputFocus();
    return true;
}

void Fakturowanie::placeFields() {
    form().place(zbiornik_, {0, buttonsHeight, dialogWidth, frameHeight()});
    FormColumn rows = placeOpeningRows(zbiornik_, frameHeight() - 30, numberField());
    kontrahent_.disable();

    rows.add("Konto", konta_.konto, fieldWidth);
    if (oFirma().CzyWVAT) {
        zbiornik_.place(konta_.kontoVat, {fieldX, rows.y(), fieldWidth}).setLabel("Konto VAT");
        rows.add(konta_.osobneKonta);
        // The currency of the document is fixed here, so the captions need not name it.
        konta_.setCurrency(currency(), PaymentAccounts::CurrencyNamed::asCurrency);
        zbiornik_.dodajPoleWiecejMniej(konta_.osobneKonta);
        zbiornik_.dodajPoleWiecejMniej(konta_.kontoVat);
    } else {
        // Just the two VAT controls can be folded away, so without them the toggle has nothing to
        // do.
        zbiornik_.ukryjMniejWiecej();
    }

    // `rows.y()` is read before the due date's row is added, which puts the buttons on that same
    // row, to the right of the field.
    placeDueDateButtons(rows.y() - 3);
    rows.add("Termin zapłaty", termin_, dateWidth);
    rows.add("Forma transportu", transport_, fieldWidth);
    rows.add("Data dostawy", dataDostawy_, dateWidth);
    placeAmounts(rows);
    // Disabled because `obliczReszte` works it out; it is not typed in.
    rows.add("Reszta", reszta_, amountWidth).disable();
}

void Fakturowanie::placeDueDateButtons(int y) {
    int x = 230;
    for (const auto& [caption, days] : {std::pair{"Dzisiaj", 0}, {"7 dni", 7}, {"30 dni", 30}}) {
        // The invoice date is read at the click, so a later change of it counts: with 10 March on
        // show, "7 dni" gives 17 March. "Dzisiaj" therefore means the invoice date, which need not
        // be today's.
        const Action choose = [this, days] { termin_.ustawDana(data_.pobierzDana() + days); };
        PrzyciskZIkona& button = zbiornik_.button({caption, Icon::Calendar, Key::None, choose}, {x, y, 100, 25});
        button.tabStop(false);
        button.enable(!receipt());
        x += 110;
    }
}

void Fakturowanie::proposeTerms() {
    // The order below matters: the header's values go in first, the customer's fill what is still
    // blank, and the due date comes last because it needs the invoice date and the payment form.
    loadCustomer();
    if (sale()) {
        // The field is told that it numbers a receipt before `numeruj()` proposes a number. A
        // purchase gets no proposal, as its number is copied from the supplier's paper.
        numer_.paragon = receipt();
        numer_.mozeBycDowolny = true;
        numer_.numeruj();
    } else if (oFirma().PZFAKTD) {
        data_.ustawDana(header_[DATA_DOK]);
    }
    metodaKasowa_.ustawDana(FunkcjeKsiegowe::metodaKasowa(today()));
    formaPlatnosci_.ustawDana(proposedPaymentForm(header_));
    if (!header_[TERMIN].empty()) termin_.ustawDana(header_[TERMIN]);
    transport_.ustawDana(header_[TRANSPORT]);
    // Falls back on the document's date when no delivery date is stored.
    dataDostawy_.ustawDana(header_[header_[DATA_DOST].empty() ? DATA_DOK : DATA_DOST]);
    konta_.setApart(oFirma().CzyWVAT && header_[VOK]);
    if (const auto customer = findCustomer(header_[NAZWA_SKR])) proposeCustomersTerms(*customer);
    proposeDueDateOfForm();
}

void Fakturowanie::proposeCustomersTerms(const Row& customer) {
    // Fills blanks only, so what came from the document or the firm's defaults is kept.
    if (transport_.brakWartosci()) transport_.ustawDana(customer[klient::TRANSPORT]);
    if (formaPlatnosci_.brakWartosci()) formaPlatnosci_.ustawDana(customer[klient::ZAPLATA]);

    // Trimmed so that an account of mere spaces counts as missing and the default bank account is
    // proposed instead.
    const std::string own = text::trim(customer[klient::P_KONTO]);
    const std::string account = own.empty() ? defaultBankAccount() : own;
    konta_.konto.ustawDana(account);
    // For a foreign currency the same account is proposed as the VAT account; in the home currency
    // that field gets no proposal here.
    if (oFirma().CzyWVAT && Waluta::obca(currency())) konta_.kontoVat.ustawDana(account);
}

void Fakturowanie::zmianaFormyPlatnosci() {
    // Runs on the user's change and overwrites the due date, even one stored on the document or
    // picked with a button.
    termin_.ustawDana(formaPlatnosci_.obliczTerminZaplaty(data_.pobierzDana()));
    // Full payment is proposed when the form settles at once and the firm's setting does not ask
    // for zero. Otherwise the amount goes back to 0, also when the user had typed one in.
    const bool paidAtOnce = !oFirma().domyslnieZaplataZero && formaPlatnosci_.rozliczCalosc();
    zaplacono_.ustawDana(paidAtOnce ? wartosc_.pobierzDana() : 0);
    obliczReszte();
}

void Fakturowanie::obliczReszte() {
    const Decimal value = wartosc_.pobierzDana();
    // Paying 100 for a value of 80 leaves 20 of change, and `wartoscZaplaty()` then gives 80. With
    // a form that gives no change the field shows 0, and the whole 100 counts as paid. Negative
    // and zero values give no change either.
    const Decimal surplus = zaplacono_.pobierzDana() - value;
    reszta_.ustawDana(formaPlatnosci_.reszta() && value > 0 && surplus > 0 ? surplus : 0);
}

void Fakturowanie::ZmianaWielkosciZbiornika() {
    changeSettings([this](Settings& all) { all.PoziomWiecejMniejOknaWprowadzaniaDokumentu = zbiornik_.level(); });
}

Pole& Fakturowanie::numberField() {
    // The cast is needed because the two fields have different types and the conditional operator
    // must yield one common reference.
    return sale() ? static_cast<Pole&>(numer_) : numerDostawcy_;
}

std::string Fakturowanie::numerFaktury() const {
    return sale() ? numer_.pobierzDana() : numerDostawcy_.pobierzDana();
}

// Saving.

void Fakturowanie::zapiszZmiany() {
    if (!checkNumber() || !checkTerms()) return;
    // Throws `Failure` if the document has changed meanwhile; then neither printing nor payment is
    // offered and the dialog is not closed here.
    store([this](Row& header) { write(header); });

    // Purchases and self-billing invoices are not offered for printing.
    if (sale() && (receipt() || header_[LFAKT])) offerPrinting();
    if (const std::shared_ptr<Window> payment = openPayment()) {
        // The dialog stays open under the payment window and is destroyed when that one ends.
        payment->bNaKoniec = guarded([this] { destroy(); });
    } else {
        destroy();
    }
}

bool Fakturowanie::checkNumber() {
    if (!sale()) {
        return !numerDostawcy_.brakWartosci() ||
               nieprawidlowePole("Pole numeru faktury nie zostało jeszcze wypełnione", numerDostawcy_);
    }
    if (numer_.waliduj()) return true;
    numer_.kolejnyWolny();
    return false;
}

bool Fakturowanie::checkTerms() {
    // A receipt dated before its document is refused, and the date is put back to the document's
    // for the next try.
    if (sale() && receipt() && data_.pobierzDana() < header_[DATA_DOK]) {
        nieprawidlowePole("Data paragonu nie może być mniejsza od daty dokumentu", data_);
        data_.ustawDana(header_[DATA_DOK]);
        return false;
    }
    if (!checkDateFilled()) return false;
    // The product is negative just when the signs differ: a value of -50 with a payment of 50
    // gives -2500 and is refused, with -50 it gives 2500 and passes. A payment of 0 always passes,
    // so an invoice may stay unpaid.
    if (wartosc_.pobierzDana() * wartoscZaplaty() < 0) {
        return nieprawidlowePole("Kwota zapłaty musi być tego samego znaku co wartość faktury", zaplacono_);
    }
    // A receipt may be saved without a payment form.
    if (formaPlatnosci_.brakWartosci() && !receipt()) {
        return nieprawidlowePole("Podaj formę płatności", formaPlatnosci_);
    }
    // A date outside the accounting year is a matter for confirmation, not a refusal, and concerns
    // sales alone.
    return !sale() || data_.pobierzDana().year() == RokKsiegowy() ||
           confirmDate("Dokument powinien być wystawiony w roku " + std::to_string(RokKsiegowy()) +
                           ".\r\n\r\nCzy chcesz kontynuować?",
                       data_, PoleDaty::Part::Year);
}

void Fakturowanie::write(Row& header) const {
    // `header` is the row as stored now, under the lock of `store`, while `header_` is the one the
    // dialog opened with. Throwing here leaves `store` before anything is saved.
    if (!header[FAKTURA].empty()) {
        throw Failure("Do dokumentu " + key_.fullNumber() +
                      " wystawiono w międzyczasie fakturę lub paragon o numerze " + header[FAKTURA] + ".");
    }
    // The payment was worked out from the value on show.
    if (header[WARTOSC_F] != header_[WARTOSC_F]) {
        throw Failure("Wartość dokumentu " + key_.fullNumber() +
                      " została w międzyczasie zmieniona na innym stanowisku. Otwórz fakturowanie ponownie.");
    }
    header[FAKTURA] = numerFaktury();
    if (sale()) header[FAKTURA_DN] = numer_.czyDowolny();
    // Net of the change: 100 handed over with 20 returned is stored as 80.
    header[WARTOSC_Z] = wartoscZaplaty();
    header[TRANSPORT] = transport_.pobierzDana();
    header[DATA_DOST] = dataDostawy_.pobierzDana();
    konta_.wstawDane(header);
}

// The payment.

Decimal Fakturowanie::inHomeCurrency(Decimal amount) const {
    return Kursy::przelicz(amount, header_[KURS], currency());
}

std::shared_ptr<Window> Fakturowanie::openPayment() const {
    const int document = formaPlatnosci_.dokument();
    // A null result, here or from `offerTransfer`, tells `zapiszZmiany` to close the dialog at
    // once. A cash document needs an amount other than zero.
    if (document == payment_document::transfer) return offerTransfer();
    if (document != payment_document::cash || wartoscZaplaty().isZero()) return nullptr;
    return open<EdycjaKasy>(DokumentKasowy{
        .symbol = sale() ? "KP" : "KW",
        .kwota = inHomeCurrency(wartoscZaplaty()),
        .kontrahent = header_[NAZWA_SKR],
        .numerDokumentu = text::trim(numerFaktury()),
        .dataDokumentu = data_.pobierzDana(),
    });
}

std::shared_ptr<Window> Fakturowanie::offerTransfer() const {
    // A foreign amount can be converted only with a rate, so with a rate of zero no transfer is
    // offered. The question stands last in the condition below and is asked only if the rest
    // allows a transfer.
    const bool convertible = Waluta::krajowa(currency()) || !header_[KURS].isZero();
    if (!convertible || konta_.apart() || !pytanie("Czy chcesz teraz wprowadzić przelew?")) return nullptr;

    const bool firmPays = key_.symbol.in(paidByTheFirm);
    // The transfer is for the whole value of the invoice, unlike the cash document, which takes
    // the amount paid.
    Przelew transfer{.kwota = inHomeCurrency(wartosc_.pobierzDana()), .tytulem = text::trim(numerFaktury())};
    (firmPays ? transfer.odbiorca : transfer.zleceniodawca) = header_[NAZWA_SKR];
    if (FunkcjeSpichrzu::MechanizmPodzielonejPlatnosci(header_[TYP_FAKT])) {
        // The VAT share is the difference of the two values: 123 less 100 gives 23. The tax number
        // goes with the party being paid, so it is the customer's when the firm pays and the
        // firm's own otherwise.
        transfer.podzielonaPlatnosc = {inHomeCurrency(header_[WARTOSC_F] - header_[WARTOSC_D]),
                                       firmPays ? kontrahent_.pobierzNip() : oFirma().nip};
    }
    return open<EdycjaPrzelewu>(transfer);
}

}  // namespace sp
