/*
 * Builds the register of issued and received invoices on top of PlanDokumentow. The init method
 * fills the filter first, then the columns and the buttons, and ends by laying out the frame and
 * moving to the end of the list. The filter narrows what the listed condition lets through.
 * Buttons that act on a document go through onDocument, which hands the header row to the handler,
 * while creating an invoice and exporting a JPK need no row and are plain lambdas.
 */
#include "registers/invoice_register.h"

#include "navigation/documents.h"
#include "registers/columns.h"
#include "registers/criteria.h"
#include "registers/invoice_removal.h"
#include "suite/extensions/extensions.h"
#include "suite/ledger/correction_note.h"

namespace sp {
namespace {

using namespace obrotyd;

// The groups are joined in the order written, which is the order of the columns on screen. Where
// the table is not an SQL one, the number column is given an explicit order, with year and month
// ahead of FAKT_NR.
columns::List invoiceColumns() {
    using namespace columns;
    ColumnOptions byNumber;
    if (!xdlIsSqlTable()) byNumber.order = {ROK, FAKT_ROK, FAKT_MIES, FAKT_NR};
    return joined({
        {{"Dok", 3, SYMBOL}, {"Faktura", 25, FAKTURA, byNumber}, settlementKind(), invoiceDate()},
        {{"Data zakończenia\ndostawy/usługi", 10, DATA_DOK, {.hidden = true}}, customer(), taxNumber()},
        values(WARTOSC_F),
        {dueDate(), postingState("Zaksięgowany")},
        grossPrices(),
        {currency(), {"Nr zam.\nkontrahenta", 30, NR_ZAM_K}, representative(10), paymentForm(), transportForm()},
        receipt(),
    });
}

// Refuses before anything is opened unless the symbol is in supplierReceipts. The message spells
// out the accepted symbols by hand, so it has to change together with that group.
void nota(const Row& header) {
    const Symbol symbol = header[SYMBOL];
    if (!symbol.in(symbols::supplierReceipts)) {
        niepowodzenie(R"(Notę korygującą można wprowadzić jedynie do dokumentu "PZ", "KPZ".)");
        return;
    }
    EdycjaNotyKorygujacej::utworzNaPodstawieDokumentuSpichrzowego(header[NAZWA_SKR], symbol.isCorrection(),
                                                                  header[FAKTURA], header[DATA_FAKT], header[DATA_DOK]);
}

}  // namespace

PlanFaktur::PlanFaktur() : PlanDokumentow("Zestawienie faktur") {}

// Receipts keep their number in FAKTURA too, so a test for a filled number alone would let them
// in; LPARA == false keeps them out. The year is judged by the invoice date, not by the document's
// own DATA_DOK.
Condition PlanFaktur::listed() const {
    return ofAccountingYear(DATA_FAKT) && LPARA == false && FAKTURA != "";
}

bool PlanFaktur::init() {
    addCriteria();
    przegladarka_.setColumns(invoiceColumns());
    addButtons({
        {"Nowy", Icon::New, Key::F2, [] { navigation::newInvoice(); }},
        {"Klonuj", Icon::Clone, Key::None, onDocument(Klonuj)},
        previewButton(),
        {"Edytuj", Icon::Edit, Key::F4, onDocument(Edytuj)},
        {"Nagłówek", Icon::Header, Key::None, onDocument(Naglowek)},
        {"Księguj", Icon::Post, Key::F7, onDocument(Ksieguj)},
        {"    Zmień stan ks", Icon::State, Key::None, onDocument(ZmienStanKsiegowania)},
        {"Nota", Icon::Notes, Key::None, onDocument(nota)},
        {"     Dokument ks", Icon::Ledger, Key::None, onDocument(WyszukajDokumentKsiegowy)},
        {"Korekta", Icon::Correction, Key::None, onDocument(Korekta)},
        printButton(),
        filterButton(),
        {"JPK", Icon::Export, Key::None, [] { jpk().nowy("JPK_FA"); }},
        {"Usuń", Icon::Delete, Key::F8, onDocument(usunFakture)},
        invoiceSearchButton(),
    });
    ramka().rozmiesc(5);
    startAtEnd();
    return true;
}

// The date and value rows come from a separate method called last, so that a derived register can
// end its own filter with the same rows.
void PlanFaktur::addCriteria() {
    criteria::symbol(filtr_, offeredSymbols, "PZ");
    filtr_.addChoice("Zrealizowane", {{"Niezrealizowane", ZREALIZ == false}, {"Zrealizowane", ZREALIZ == true}});
    criteria::invoiceNumber(filtr_, "Numer faktury");
    criteria::settlementKind(filtr_);
    criteria::customer(filtr_);
    criteria::representative(filtr_);
    criteria::notes(filtr_);
    addDateAndValueCriteria();
}

void PlanFaktur::addDateAndValueCriteria() {
    criteria::period(filtr_, "Data faktury", DATA_FAKT, xdlIsSqlTable());
    criteria::grossValue(filtr_, "Wartość faktury");
}

Button PlanFaktur::invoiceSearchButton() {
    return searchButton({{"Numer faktury", {FAKTURA}}, {"Kontrahent", {NAZWA_SKR}}, {"Uwagi", {OPIS}}});
}

}  // namespace sp
