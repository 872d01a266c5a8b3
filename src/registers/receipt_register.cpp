/*
 * Builds the register of issued receipts. A receipt is stored in the invoice fields of its
 * document, so the number, date and value criteria and the columns read the same fields as the
 * invoice register, under receipt labels. The two row handlers particular to receipts lead out of
 * this list: one starts an invoice for the receipt, the other cancels it through usunParagon.
 */
#include "registers/receipt_register.h"

#include "navigation/documents.h"
#include "platform/storage/storage.h"
#include "registers/columns.h"
#include "registers/criteria.h"
#include "registers/invoice_removal.h"

namespace sp {
namespace {

using namespace obrotyd;

void addCriteria(QueryFilter& filter) {
    filter.addChoice("Typ paragonu", {{"paragon fiskalny", LFISK == true}, {"paragon nie fiskalny", LFISK == false}});
    criteria::invoiceNumber(filter, "Numer paragonu");
    criteria::customer(filter);
    criteria::period(filter, "Data paragonu", DATA_FAKT, xdlIsSqlTable());
    criteria::grossValue(filter, "Wartość paragonu");
}

void invoiceReceipt(const Row& header) {
    navigation::invoiceReceipt(DocumentKey::of(header));
}

}  // namespace

PlanParagonow::PlanParagonow() : PlanDokumentow("Zestawienie paragonów") {}

// LPARA alone would also admit documents still waiting for a receipt; the filled number shows that
// it has been issued. Cancelling a receipt clears that number, so the row drops out of this
// condition.
Condition PlanParagonow::listed() const {
    return ofAccountingYear() && LPARA == true && FAKTURA != "";
}

bool PlanParagonow::init() {
    addCriteria(filtr_);
    przegladarka_.setColumns({
        {"Paragon\nfiskalny", 1, LFISK},
        {"Numer\nparagonu", 25, FAKTURA},
        {"Data\nparagonu", 10, DATA_FAKT},
        columns::customer(),
        columns::taxNumber(),
        columns::grossValue(),
        columns::postingState(),
        columns::paymentForm(),
        columns::transportForm(),
    });
    addButtons({
        previewButton(),
        {"Nagłówek", Icon::Header, Key::F4, onDocument(Naglowek)},
        {"Księguj", Icon::Post, Key::F7, onDocument(Ksieguj)},
        {"Korekta", Icon::Correction, Key::None, onDocument(Korekta)},
        printButton(),
        filterButton(),
        {"Fakturuj", Icon::Invoice, Key::None, onDocument(invoiceReceipt)},
        {"Usuń", Icon::Delete, Key::F8, onDocument(usunParagon)},
        searchButton({{"Numer paragonu", {FAKTURA}}, {"Kontrahent", {NAZWA_SKR}}}),
    });
    ramka().rozmiesc(5);
    startAtEnd();
    return true;
}

}  // namespace sp
