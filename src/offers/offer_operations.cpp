/*
 * Carries out the operations on a stored offer. The two that derive a document pass a callback to
 * `deriveFrom`; it receives the offer and a year, collects the lines, switches the accounting
 * year, stores the new document and may then open it. Deleting and changing the state ask first
 * and lock the header only after the answer, so no lock is held while a question waits.
 */
#include "offers/offer_operations.h"

#include "conversion/realisation.h"
#include "conversion/target_year.h"
#include "data/header_lock.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "entry/line_insertion.h"
#include "numbering/numbering.h"
#include "offers/offer_header_editor.h"
#include "offers/offer_window.h"
#include "orders/cloning.h"
#include "orders/derived_documents.h"
#include "orders/order_window.h"
#include "platform/ui/dialogs.h"
#include "suite/business/document_values.h"
#include "suite/business/invoice_number.h"
#include "warehouse_documents/open_document.h"

namespace sp::Oferty {
namespace {

using namespace ofertad;

void issueProForma(const Row& offer, int year) {
    const CarriedLines carried(DocumentKey::of(offer));
    DocumentDraft draft = proFormaDraft(offer, year);
    // An enquiry's number is no order's, and an offer settles no form of payment.
    draft.header[NR_ZAM_K] = draft.header[ZAPLATA] = "";
    draft.lines = carried.lines;

    switchAccountingYear(year);
    const DocumentKey made = storeDraft(draft);
    if (wantsToOpen(made, carried)) openDocument({EntryMode::Edit, made});
}

DocumentKey storeOrder(const Row& offer, const std::vector<DraftLine>& lines) {
    Row order(zamowd::table);
    // The list is all that is copied straight from the offer; the date and the key are given
    // afresh below.
    order.copy(offer, {TERMIN, CENA_BRT, TYP_FAKT, UWAGI, WALUTA, KURS, TABELA, TABELA_D});
    takeCustomer(offer, order);
    order[DATA_DOK] = todayIn(RokKsiegowy());

    // Two workstations that make orders at the same moment would find the same number free.
    const Lock numbering = SekcjaSieciowa::wejdz("Tworzenie zamówienia z oferty");
    const DocumentKey key =
        nextDocumentKey({RokKsiegowy(), "ZO", NumerFaktury::formatZawieraMiesiac() ? MiesiacKsiegowy() : 0});
    key.writeTo(order);

    // Header, lines and value are stored together. A line that cannot be inserted throws before
    // the commit, so an order with only some of its lines is not kept.
    Transaction step;
    append(order);
    for (const DraftLine& line : lines) {
        WstawTowar insertion(key);
        insertion.rabat = line.discount;
        insertion.nazwa = line.name;
        insertion.opis = line.description;
        insertion.ilosc = line.quantity;
        insertion.cena = line.price;
        insertion.nStawkaVAT = line.vatCode;
        insertion.wstawOrThrow(line.goods);
    }
    // This gets nothing but the key, so the lines have to be in place first.
    FunkcjeSpichrzu::zapiszWartoscDokumentu(key);
    // The numbering lock was taken before the transaction and is still held here, so the next
    // workstation looks for a number only once this one is taken.
    step.commit();
    return key;
}

void placeOrder(const Row& offer, int year) {
    const CarriedLines carried(DocumentKey::of(offer));
    // Has to come before `storeOrder`, which takes the date, the year and the month of the new key
    // from the accounting period.
    switchAccountingYear(year);
    const DocumentKey made = storeOrder(offer, carried.lines);
    if (wantsToOpen(made, carried)) open<NoweZamowienie>(EntryRequest{EntryMode::Edit, made});
}

}  // namespace

void realizuj(const DocumentKey& offer) {
    Realizuj::realizuj(offer);
}

void proForma(const DocumentKey& offer) {
    if (!openSource(offer)) return;
    deriveFrom(offer, "Czy chcesz teraz wystawić fakturę pro forma dla oferty " + offer.fullNumber() + "?",
               issueProForma);
}

void zamowienie(const DocumentKey& offer) {
    if (!openSource(offer)) return;
    deriveFrom(offer, "Czy chcesz teraz utworzyć zamówienie dla oferty " + offer.fullNumber() + "?", placeOrder);
}

bool usun(const DocumentKey& offer) {
    const std::optional<Row> seen = findHeader(offer);
    if (!seen || !pytanie("Czy chcesz teraz usunąć ofertę " + numberAndCustomer(offer, seen) + "?")) return false;
    // The header is locked anew because the row in `seen` was read before the question and may be
    // out of date by now.
    const LockedRow header = lockHeader(offer);
    Transaction step;
    // Lines and header go in one transaction, so neither is left without the other.
    removeAll(linesOf(offer));
    remove(header);
    step.commit();
    return true;
}

bool zmienStan(const DocumentKey& offer) {
    const std::optional<Row> seen = findHeader(offer);
    if (!seen) return niepowodzenie("Nie można odnaleźć oferty " + offer.fullNumber() + ".");
    if (!pytanie("Czy chcesz teraz zmienić stan realizacji oferty " + numberAndCustomer(offer, seen) + "?"))
        return false;
    LockedRow header = lockHeader(offer);
    // The opposite of the state the user was asked about, not of the locked row. If the offer was
    // seen open and another workstation has realised it meanwhile, it stays realised instead of
    // being switched back.
    header[ZREALIZ] = !(*seen)[ZREALIZ];
    header.save();
    return true;
}

bool klonuj(const DocumentKey& offer) {
    return cloneOrderOrOffer(offer, "Klonowanie oferty", symbols::offers, [] { return open<NowaOferta>(); });
}

bool naglowek(const DocumentKey& offer) {
    return editHeaderUnlessRealised<EdycjaNaglowkaOferty>(
        offer,
        "Nie można edytować nagłówka zrealizowanej oferty. Zmień stan realizacji oferty i ponów próbę edycji nagłówka "
        "oferty.");
}

}  // namespace sp::Oferty
