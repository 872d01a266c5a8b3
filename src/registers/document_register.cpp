/*
 * Gives the registers of documents their common actions and their limits by year. The actions are
 * static and take a header row, so any grid can bind them to its current row. Most reduce the row
 * to its key and hand over to another window, which then works from the key and not from the
 * listed values. Those that act on the header itself first check its state and fetch the stored
 * record.
 */
#include "registers/document_register.h"

#include "data/codes.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "entry/header_editor.h"
#include "navigation/documents.h"
#include "warehouse_documents/correction_chooser.h"
#include "warehouse_documents/open_document.h"

namespace sp {

using namespace obrotyd;

PlanDokumentow::PlanDokumentow(std::string_view title, Size size) : HeaderRegister(title, size, table, Podglad) {
    utworzZakladke(lines_);
}

// On DBF the `date` argument plays no part. A header kept under 2024 but invoiced in 2025 is
// listed for 2025 on a server when asked by invoice date, and for 2024 on DBF.
Condition PlanDokumentow::ofAccountingYear(const Field<Date>& date) {
    const int year = RokKsiegowy();
    return xdlIsSqlTable() ? between(date, pierwszyDzienRoku(year), ostatniDzienRoku(year)) : ROK == year;
}

Condition PlanDokumentow::ofOpenFolder() {
    // An empty condition restricts nothing.
    return xdlIsSqlTable() ? Condition() : ROK == RokKsiegowy();
}

void PlanDokumentow::aktualizujPrzegladarkeDodatkowa(const std::optional<Row>& current) {
    lines_.follow(current);
}

void PlanDokumentow::Podglad(const Row& header) {
    openDocument({EntryMode::Preview, DocumentKey::of(header)});
}

void PlanDokumentow::Edytuj(const Row& header) {
    openDocument({EntryMode::Edit, DocumentKey::of(header)});
}

void PlanDokumentow::Klonuj(const Row& header) {
    navigation::cloneDocument(DocumentKey::of(header));
}

void PlanDokumentow::Ksieguj(const Row& header) {
    navigation::postDocument(DocumentKey::of(header));
}

void PlanDokumentow::Korekta(const Row& header) {
    FakturaKorygujaca::korekta(DocumentKey::of(header));
}

void PlanDokumentow::WyszukajDokumentKsiegowy(const Row& header) {
    navigation::findLedgerRecord(DocumentKey::of(header));
}

// Refuses a posted document, whose posting state has to be changed first, and asks before touching
// a fiscal receipt.
void PlanDokumentow::Naglowek(const Row& header) {
    if (header[STAN] == posting_state::posted) {
        niepowodzenie(
            "Nie można edytować nagłówka zaksięgowanego dokumentu. Zmień stan zaksięgowania dokumentu i "
            "ponów próbę edycji nagłówka dokumentu.");
        return;
    }
    // The question is given `Answer::No`, so editing a fiscal receipt takes a deliberate yes.
    if (header[LPARA] && header[LFISK] &&
        !pytanie("Zamierzasz edytować nagłówek dokumentu paragonu oznaczonego jako fiskalny.\r\n\r\n"
                 "Czy na pewno chcesz to zrobić?",
                 Answer::No)) {
        return;
    }
    const DocumentKey key = DocumentKey::of(header);
    // The listed row may be older than the record, so the editor gets the header as it is stored
    // now, or a message if it has gone.
    if (const std::optional<Row> stored = findHeader(key)) {
        open<EdycjaNaglowka>("Edycja nagłówka dokumentu", *stored);
    } else {
        niepowodzenie("Nie można odnaleźć dokumentu " + key.fullNumber());
    }
}

// The invoice flags are tested first, so a document that also has the receipt flag is still
// treated as an invoice. A receipt gets through only when `FAKTURA` is filled.
void PlanDokumentow::Fakturowanie(const Row& header) {
    const DocumentKey key = DocumentKey::of(header);
    if (header[LFAKT] || header[LFAKT_SF]) {
        navigation::invoiceDocument(key);
    } else if (header[LPARA] && !header[FAKTURA].empty()) {
        navigation::invoiceReceipt(key);
    } else {
        niepowodzenie("Dokument " + key.fullNumber() + " nie podlega fakturowaniu.");
    }
}

// Needs the receipt flag alone; whether `FAKTURA` is filled does not matter here, unlike in
// `Fakturowanie`.
void PlanDokumentow::Paragon(const Row& header) {
    const DocumentKey key = DocumentKey::of(header);
    if (header[LPARA]) {
        navigation::invoiceDocument(key);
    } else {
        niepowodzenie("Do dokumentu " + key.fullNumber() + " nie jest wystawiany paragon.");
    }
}

// Switches between posted and not posted. A document in any other state is left as it is, without
// a message.
void PlanDokumentow::ZmienStanKsiegowania(const Row& header) {
    const bool posted = header[STAN] == posting_state::posted;
    if (!posted && header[STAN] != posting_state::notPosted) return;
    if (!pytanie("Czy jesteś pewien, że chcesz zmienić stan zaksięgowania dokumentu?")) return;
    // The new state is the opposite of the one in the listed row, the one the user saw when
    // confirming.
    update(requireHeader(DocumentKey::of(header)),
           [&](Row& stored) { stored[STAN] = posted ? posting_state::notPosted : posting_state::posted; });
}

}  // namespace sp
