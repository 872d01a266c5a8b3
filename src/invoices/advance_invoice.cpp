/*
 * Makes the invoice of an advance paid on an order, and runs the window where it is edited or
 * corrected. `utworz` settles the service and the year, `startFrom` fills the header from the
 * order and the advance, and `rozpocznij`, behind the start button, writes the one line and links
 * the advance to the invoice. Deleting the header takes that link away again. The checkbox
 * `oRozliczCalosc` decides whether the paid amount follows the invoice's value or is typed by the
 * user.
 */
#include "invoices/advance_invoice.h"

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "goods/special_goods.h"
#include "stock/stock_transaction.h"
#include "suite/business/document_values.h"
#include "suite/fiscal/fiscal_window.h"
#include "suite/registers/year_chooser.h"

namespace sp {
namespace {

std::optional<GoodsKey> advanceService() {
    return PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka);
}

/// An advance that has been deleted meanwhile leaves the invoice unlinked, with a message.
void linkAdvance(const Row& advance, const DocumentKey& invoice) {
    if (!reread(advance)) {
        // The order's key picks the text: the first one when the order still has advances, the
        // second when none is left.
        niepowodzenie(advancesOf(DocumentKey::of(advance)).exists()
                          ? "Nie można było zaktualizować numeru faktury zaliczkowej dla zaliczki"
                          : "Nie można było odnaleźć zaliczki i zaktualizować numeru faktury zaliczkowej");
        return;
    }
    update(advance, [&](Row& row) {
        // The link in the row is compared with the one `advance` carried when it was read. An
        // empty link or that same one may be overwritten, but a different one means that another
        // invoice came in between, and the exception stops this one.
        if (const auto linked = DocumentKey::invoiceOf(row); linked && linked != DocumentKey::invoiceOf(advance))
            throw Failure("Do tej zaliczki została w międzyczasie wystawiona inna faktura zaliczkowa.");
        invoice.writeAsInvoice(row);
    });
}

}  // namespace

// The advance counts as a gross amount. It is the price as it stands under gross prices, and is
// converted with the advance's own VAT code and date under net ones.
Decimal advanceInvoicePrice(const Row& advance, bool grossPrices) {
    const Decimal amount = advance[zaliczk::ZALICZKA];
    return grossPrices ? amount
                       : FunkcjeSpichrzu::cenaNetto(amount, advance[zaliczk::STAWKAVAT], advance[zaliczk::DATA_ZAL]);
}

FakturaZaliczkowa::FakturaZaliczkowa(EntryRequest request)
    : FakturowanieUslug(std::move(request), "FZ", "faktury zaliczkowej") {
    // Set before the handler is attached, so that this first value does not run
    // `zmianaRozliczCalosc`.
    oRozliczCalosc.ustawDana(true);
    oRozliczCalosc.enable(!Podglad());
    oRozliczCalosc.bZmiana = [this] { zmianaRozliczCalosc(); };
    zaplacono_.disable();
}

// The invoice of an order's advance.

bool FakturaZaliczkowa::utworz(const Row& advance, std::optional<int> nWybranyRok) {
    const std::optional<GoodsKey> service = advanceService();
    if (!service) return true;
    if (!nWybranyRok) {
        // The chooser calls `utworz` again with the year, on a copy of the row that does not
        // depend on the caller's. The `true` below therefore says nothing yet about a window.
        DaneRoczne::WybierzRok([advance](int year) { utworz(advance, year); });
        return true;
    }

    const std::optional<Row> stored = reread(advance);
    if (!stored) return niepowodzenie("Nie można odnaleźć zaliczki");
    // Closing comes before the change of year and `build` after both, or the new window would be
    // closed with the rest.
    if (*nWybranyRok != RokKsiegowy()) {
        GOkno::ZamknijOkna();
        ZmianaRokuKsiegowego(*nWybranyRok);
    }

    const auto window = build<FakturaZaliczkowa>();
    if (!window) return false;
    window->startFrom(*stored, *service);
    window->show();
    return true;
}

void FakturaZaliczkowa::startFrom(const Row& advance, const GoodsKey& service) {
    // When the order is gone, an empty row stands in for it, and the header starts with blank
    // order data.
    const Row order = findHeader(DocumentKey::of(advance)).value_or(Row(zamowd::table));
    ustawKontrahenta(order[zamowd::NAZWA_SKR]);
    ustawFormeZaplaty(advance[zaliczk::ZAPLATA]);
    numerZamowienia_.ustawDana(order[zamowd::NR_ZAM_K]);
    wCenachBrutto_.ustawDana(order[zamowd::CENA_BRT]);
    ustawWalute(order[zamowd::WALUTA]);
    setStartButtons([this, advance, service] {
        if (moznaDodacTowar()) rozpocznij(advance, service);
    });
}

void FakturaZaliczkowa::rozpocznij(const Row& advance, const GoodsKey& service) {
    const Decimal amount = advance[zaliczk::ZALICZKA];
    const int vatCode = advance[zaliczk::STAWKAVAT];
    zaplacono(amount);

    const GoodsLock section = lockStock(service);
    const auto writeAdvance = [&](const Row& line) {
        TransakcjaTowaru sale(line);
        sale.stawkaVAT = vatCode;
        // The price kind is read from the field at the start, not from the order, so the price
        // agrees with the header as it is now.
        sale.cenaObrotu = advanceInvoicePrice(advance, wCenachBrutto_.pobierzDana());
        sale.ilosc = 1;
        // Throws on failure, so a sale that was not made leaves neither a document value nor a
        // link on the advance.
        sale.wykonajOrThrow();
        FunkcjeSpichrzu::zapiszWartoscDokumentu(DocumentKey::of(line));
        linkAdvance(advance, DocumentKey::of(line));
        return true;
    };
    if (!wstawTowar(service, writeAdvance)) return;

    lPredefiniowaneWarunkiPlatnosciITransportu = true;
    setWorkingButtons();
    refresh();
    przegladarka_.setInputFocus();
}

// Each advance that names the deleted invoice gets an empty key, or it would go on pointing at a
// document that is gone.
void FakturaZaliczkowa::headerDeleted(const DocumentKey& invoice) {
    for (const Row& advance : from(zaliczk::table).where(invoice.matchesAsInvoice()).all())
        update(advance, [](Row& row) { DocumentKey().writeAsInvoice(row); });
}

// The header.

void FakturaZaliczkowa::placeTerms(int paymentY, int) {
    zbiornik_.place(oRozliczCalosc, {335, paymentY});
}

// The due date is not checked, because `wypelnijNaglowek` makes it equal to the invoice date.
bool FakturaZaliczkowa::termsAreValid() {
    return paymentFormIsGiven() && deliveryDateIsGiven();
}

void FakturaZaliczkowa::wypelnijNaglowek(Row& header) const {
    FakturowanieUslug::wypelnijNaglowek(header);
    header[obrotyd::TERMIN] = header[obrotyd::DATA_FAKT];
    header[obrotyd::TRANSPORT].clear();
}

void FakturaZaliczkowa::wczytajNaglowek(const Row& header) {
    FakturowanieUslug::wczytajNaglowek(header);
    // Partly paid from the start, or made so in the header editor.
    if (header[obrotyd::WARTOSC_Z] == header[obrotyd::WARTOSC_F]) return;
    oRozliczCalosc.ustawDana(false);
    // Needed after the box is cleared: `zmianaRozliczCalosc` would enable the amount without
    // regard to the preview.
    zaplacono_.enable(!Podglad());
}

// With a value of 500 and 200 paid, the answer is 500 while the box is ticked and 200 when it is
// not.
Decimal FakturaZaliczkowa::paidAt(Decimal value, Decimal paid) const {
    return oRozliczCalosc.pobierzDana() ? value : paid;
}

void FakturaZaliczkowa::zmianaRozliczCalosc() {
    if (oRozliczCalosc.pobierzDana()) zaplacono(wartosc_.pobierzDana());
    zaplacono_.enable(!oRozliczCalosc.pobierzDana());
}

// Buttons.

std::vector<Button> FakturaZaliczkowa::extraButtons() {
    if (!settings().lDrukarkaFiskalna) return {};
    return {{"Paragon", Icon::Receipt, Key::None, [this] { paragon(); }}};
}

void FakturaZaliczkowa::dodajTowar() {
    const std::optional<GoodsKey> service = advanceService();
    if (!service || !moznaDodacTowar()) return;
    // Unlike `rozpocznij`, this gives the line no values and links no advance; the new line opens
    // for editing instead.
    if (const std::optional<Row> line = wstawTowar(*service)) edytujWartosci(*line, NewLine{});
}

void FakturaZaliczkowa::paragon() {
    if (NaglowekAktywny() || brakZmianKorekty()) return;
    if (!settings().lDrukarkaFiskalna) {
        niepowodzenie("Operacja dozwolona jedynie w przypadku paragonów fiskalnych");
        return;
    }
    open<OknoFiskalizacji>(key());
}

}  // namespace sp
