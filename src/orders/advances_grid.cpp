/*
 * Shows the advances of one order, working out the VAT rate and the invoice number for display
 * from each row. The owner calls aktualizuj to fill the grid and after changes.
 */
#include "orders/advances_grid.h"

#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "suite/business/vat.h"

namespace sp {
namespace {

using namespace zaliczk;

std::string vatRate(const Row& advance) {
    // The code is read as of the advance's own date, not today's.
    return advance[STAWKAVATM] ? "Różne" : FunkcjeSpichrzu::stawkaVAT(advance[STAWKAVAT], advance[DATA_ZAL]);
}

std::string invoiceNumber(const Row& advance) {
    const std::optional<DocumentKey> invoice = DocumentKey::invoiceOf(advance);
    return invoice ? invoice->fullNumber() : "";
}

}  // namespace

PrzegladarkaZaliczek::PrzegladarkaZaliczek() {
    setColumns({
        {"Lp", 4, rowNumber, {.frozen = true}},
        {"Data", 12, DATA_ZAL},
        {"Zaliczka", 13, ZALICZKA},
        {"Stawka VAT", 10, vatRate, {.right = true}},
        {"Forma płatności", 40, ZAPLATA},
        {"Faktura zaliczkowa", 17, invoiceNumber},
    });
    showColumn("Stawka VAT", oFirma().CzyWVAT);
    showEmptyRow();
    rememberLayout("PrzegladarkaZaliczek");
}

void PrzegladarkaZaliczek::aktualizuj(const DocumentKey& order) {
    // At position 4, five remaining rows keep the position, while four send it to 0.
    const int before = position();
    setRows(advancesOf(order).all());
    if (before >= rowCount()) setPosition(0);
}

}  // namespace sp
