/*
 * Places, loads and stores the bank accounts of an invoice: a main one and, for firms with
 * `CzyWVAT`, an optional separate one for VAT.
 */
#include "invoices/invoice_accounts.h"

#include "data/document_tables.h"
#include "data/settings.h"
#include "suite/business/currency.h"

namespace sp {

using namespace obrotyd;

// Answers the height of the next free row: one `rowStep` below `y` without the VAT fields, two
// with them.
int InvoiceAccounts::place(RamkaWiecejMniej& header, int fieldX, int y) {
    constexpr int width = 400;
    header.place("Konto", 10, konto, {fieldX, y, width});
    y -= FormColumn::rowStep;
    if (!oFirma().CzyWVAT) return y;

    header.dodajPoleWiecejMniej(header.place(osobneKonta, {10, y, fieldX - 15}));
    header.dodajPoleWiecejMniej(header.place(kontoVat, {fieldX, y, width}));
    kontoVat.setLabel("Numer konta VAT");
    return y - FormColumn::rowStep;
}

void InvoiceAccounts::zmianaOsobnychKont(std::string_view currency, bool editable) {
    konto.enable(editable);
    osobneKonta.enable(editable);
    kontoVat.enable(editable && separate());
    if (!separate()) kontoVat.ustawDana("");
    // Works on the state set just above: the default goes only into an enabled, empty field, so an
    // account already entered stays.
    if (kontoVat.enabled() && kontoVat.brakWartosci()) kontoVat.ustawDomyslneVAT();

    const bool home = Waluta::krajowa(currency);
    const std::string netAccount = home ? "Konto netto" : "Konto netto (" + std::string(currency) + ")";
    konto.setLabel(separate() ? netAccount : "Konto");
    osobneKonta.setCaption(home ? "Konto VAT" : "Konto VAT (zł)");
}

void InvoiceAccounts::wczytaj(const Row& header) {
    konto.wczytaj(header[KONTO], header[BANK], header[SWIFT]);
    // Such a firm has no VAT fields on the page, as `place` leaves them out.
    if (!oFirma().CzyWVAT) return;
    osobneKonta.ustawDana(header[VOK]);
    kontoVat.wczytaj(header[VOK_KONTO], header[VOK_BANK], header[VOK_SWIFT]);
}

void InvoiceAccounts::wstawDane(Row& header) const {
    header[BANK] = konto.cBank();
    header[KONTO] = konto.cKonto();
    header[SWIFT] = konto.cSwift();
    // The flag is stored in both cases, the VAT account only when it is separate.
    header[VOK] = separate();
    if (!separate()) return;
    header[VOK_BANK] = kontoVat.cBank();
    header[VOK_KONTO] = kontoVat.cKonto();
    header[VOK_SWIFT] = kontoVat.cSwift();
}

}  // namespace sp
