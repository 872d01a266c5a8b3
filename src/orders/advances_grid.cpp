#include "orders/advances_grid.h"

#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "suite/business/vat.h"

namespace sp {
namespace {

using namespace zaliczk;

std::string vatRate(const ShownAdvance& advance) {
    const Row& row = advance.row;
    return row[STAWKAVATM] ? "Różne" : FunkcjeSpichrzu::stawkaVAT(row[STAWKAVAT], row[DATA_ZAL]);
}

std::string invoiceNumber(const ShownAdvance& advance) {
    const std::optional<DocumentKey> invoice = DocumentKey::invoiceOf(advance.row);
    return invoice ? invoice->fullNumber() : "";
}

}  // namespace

PrzegladarkaZaliczek::PrzegladarkaZaliczek() {
    setColumns({
        {"Lp", 4, &ShownAdvance::number, {.frozen = true}},
        {"Data", 12, [](const ShownAdvance& advance) { return advance.row[DATA_ZAL]; }},
        {"Zaliczka", 13, [](const ShownAdvance& advance) { return advance.row[ZALICZKA]; }},
        {"Stawka VAT", 10, vatRate, {.right = true}},
        {"Forma płatności", 40, [](const ShownAdvance& advance) { return advance.row[ZAPLATA]; }},
        {"Faktura zaliczkowa", 17, invoiceNumber},
    });
    showColumn("Stawka VAT", oFirma().CzyWVAT);
    rememberLayout("PrzegladarkaZaliczek");
}

void PrzegladarkaZaliczek::aktualizuj(const DocumentKey& order) {
    const int before = position();
    std::vector<ShownAdvance> advances;
    for (const Row& row : advancesOf(order).rows()) advances.push_back({row, static_cast<int>(advances.size()) + 1});
    setRows(std::move(advances));
    if (before >= rowCount()) setPosition(0);
}

}  // namespace sp
