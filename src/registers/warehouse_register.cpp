/*
 * Builds the widest of the document registers: its condition asks only for the accounting year,
 * and the narrowing by symbol, posting, invoice or receipt is left to the filter. Invoices and
 * receipts share the fields FAKTURA and DATA_FAKT, so the columns and the search show them under
 * joint labels, and the filter uses the flags of the document to tell which of the two is meant.
 * The buttons then hand the chosen header to the actions that issue, post or correct it.
 */
#include "registers/warehouse_register.h"

#include "data/codes.h"
#include "navigation/documents.h"
#include "platform/storage/storage.h"
#include "registers/columns.h"
#include "registers/criteria.h"
#include "warehouse_documents/open_document.h"

namespace sp {
namespace {

using namespace obrotyd;

constexpr SymbolGroup offeredSymbols{"BO",  "FA",  "FA+", "FZ", "FP", "FW", "KFA", "KFZ", "KFW", "KPZ", "KRR",
                                     "KWZ", "MM+", "MM-", "PR", "PW", "PZ", "RR",  "RW",  "WZ",  "WZ+"};

void addCriteria(QueryFilter& filter) {
    // Either flag is enough for a document to count as one to be invoiced. The condition is named
    // once so that the three invoice choices below stay consistent.
    const Condition takesInvoice = LFAKT == true || LFAKT_SF == true;
    criteria::symbol(filter, offeredSymbols);
    criteria::customer(filter);
    criteria::representative(filter);
    criteria::notes(filter);
    // Three separate choices carry the same label, and their conditions can be combined: one for
    // posting, one for invoicing, one for receipts.
    filter.addChoice("Dokumenty", {
                                      {"niezaksięgowane", STAN == posting_state::notPosted},
                                      {"zaksięgowane", STAN == posting_state::posted},
                                      {"nie podlegające księgowaniu", STAN == posting_state::notSubject},
                                  });
    // These cases neither overlap nor leave a gap. With LFAKT true and FAKTURA empty a document is
    // "niezafakturowane"; once the number is filled it becomes "zafakturowane"; with both flags
    // false it falls in the last case whatever FAKTURA holds.
    filter.addChoice("Dokumenty", {
                                      {"niezafakturowane", takesInvoice && FAKTURA == ""},
                                      {"zafakturowane", takesInvoice && FAKTURA != ""},
                                      {"nie podlegające fakturowaniu", !takesInvoice},
                                  });
    // LPARA is tested in each case because a filled FAKTURA may just as well be an invoice number.
    filter.addChoice("Dokumenty", {
                                      {"bez wystawionego paragonu", LPARA == true && FAKTURA == ""},
                                      {"z wystawionym paragonem", LPARA == true && FAKTURA != ""},
                                      {"nie podlegające paragonowi", LPARA == false},
                                  });
    criteria::period(filter, "Data dokumentu", DATA_DOK, xdlIsSqlTable());
    criteria::period(filter, "Data faktury bądź paragonu", DATA_FAKT);
}

columns::List documentColumns() {
    using namespace columns;
    return joined({
        {documentNumber(), documentDate(), customer(25), taxNumber(), settlementKind()},
        {{"Numer faktury/\nparagonu", 25, FAKTURA}, {"Data faktury/\nparagonu", 10, DATA_FAKT}},
        values(WARTOSC_D),
        {currency(), postingState(), {"Nr zam. kontr.", 30, NR_ZAM_K}},
        {representative(), paymentForm(), transportForm()},
        receipt(),
    });
}

// Turns the header row into a document key, which gives the navigation call the shape that
// onDocument expects.
void receiveInternalInvoice(const Row& header) {
    navigation::receiveInternalInvoice(DocumentKey::of(header));
}

}  // namespace

PlanDokumentowSpichrzu::PlanDokumentowSpichrzu() : PlanDokumentow("Zestawienie dokumentów spichrzowych") {}

// Unlike the invoice and receipt registers, sets no condition on FAKTURA, so documents with
// nothing issued yet are listed too.
Condition PlanDokumentowSpichrzu::listed() const {
    return ofAccountingYear();
}

bool PlanDokumentowSpichrzu::init() {
    addCriteria(filtr_);
    przegladarka_.setColumns(documentColumns());
    addButtons({
        {"Nowy", Icon::New, Key::F2, [] { openDocument(); }},
        {"Klonuj", Icon::Clone, Key::None, onDocument(Klonuj)},
        previewButton(),
        {"Edytuj", Icon::Edit, Key::F4, onDocument(Edytuj)},
        {"  Nagłówek", Icon::Header, Key::None, onDocument(Naglowek)},
        {"Utwórz", Icon::Add, Key::None, onDocument(receiveInternalInvoice)},
        {"Fakturuj", Icon::Invoice, Key::None, onDocument(Fakturowanie)},
        {"Paragon", Icon::Receipt, Key::None, onDocument(Paragon)},
        {"Księguj", Icon::Post, Key::F7, onDocument(Ksieguj)},
        {"    Zmień stan ks", Icon::State, Key::None, onDocument(ZmienStanKsiegowania)},
        {"     Dokument ks", Icon::Ledger, Key::None, onDocument(WyszukajDokumentKsiegowy)},
        {"Korekta", Icon::Correction, Key::None, onDocument(Korekta)},
        printButton(),
        filterButton(),
        searchButton({
            {"Numer faktury/paragonu", {FAKTURA}},
            {"Kontrahent", {NAZWA_SKR}},
            {"Uwagi", {OPIS}},
            {"Numer zamówienia kontrahenta", {NR_ZAM_K}},
        }),
    });
    ramka().rozmiesc(5);
    startAtEnd();
    return true;
}

}  // namespace sp
