/*
 * Carries out the commands on a stored order: reserving and releasing goods, realising, issuing a
 * pro forma, deleting, changing state, cloning and editing the header. Those that change the order
 * directly read it, ask the user, and then lock it and work from the locked row, repeating the
 * check on reservations where it matters. The question comes before the lock, so no lock taken
 * here waits for an answer. Refusals before the question are messages; those found after it are
 * exceptions.
 */
#include "orders/order_operations.h"

#include "conversion/advances.h"
#include "conversion/realisation.h"
#include "conversion/target_year.h"
#include "data/codes.h"
#include "data/header_lock.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "orders/advance_rules.h"
#include "orders/cloning.h"
#include "orders/derived_documents.h"
#include "orders/order_header_editor.h"
#include "orders/order_window.h"
#include "orders/reserving.h"
#include "platform/ui/dialogs.h"
#include "warehouse_documents/open_document.h"

namespace sp::Zamowienia {
namespace {

using namespace zamowd;
using Direction = ReservationChange::Direction;

bool notFound(const DocumentKey& order) {
    return niepowodzenie("Nie można odnaleźć zamówienia " + order.fullNumber() + ".");
}

// Gives the reason for refusing, or nothing when the change may go ahead. changeReservation() uses
// it before the question and again under the lock.
std::optional<std::string> reservationRefusal(const Row& order, Direction direction) {
    const DocumentKey key = DocumentKey::of(order);
    if (order[ZREALIZ]) return "Zamówienie " + key.fullNumber() + " zostało już zrealizowane.";
    // The flag must be the opposite of what is asked: reserving needs it false, releasing needs it
    // true. Otherwise the change has already been made, and the message below says which.
    if (order[ZAREZERW] != (direction == Direction::Reserve)) return std::nullopt;
    return "Towary z zamówienia " + numberAndCustomer(key, order) +
           (order[ZAREZERW] ? " zostały już zarezerwowane." : " nie są zarezerwowane.");
}

bool changeReservation(const DocumentKey& key, Direction direction, const std::string& question) {
    const std::optional<Row> seen = findHeader(key);
    if (!seen) return notFound(key);
    if (const auto refusal = reservationRefusal(*seen, direction)) return niepowodzenie(*refusal);
    if (!pytanie(question + numberAndCustomer(key, seen) + "?")) return false;

    LockedRow order = lockHeader(key);
    // Another workstation may have realised, reserved or released the order while the question was
    // open.
    if (const auto refusal = reservationRefusal(order, direction)) throw Failure(*refusal);
    ReservationChange(order, direction).store();
    return true;
}

// Deleting an order removes its advances but not the invoices issued for them, so the question
// lists those. Without such invoices the text is empty and the question stays short.
std::string survivingInvoices(const DocumentKey& order) {
    std::string list;
    for (const Row& advance : advancesOf(order).rows()) {
        if (const auto invoice = storedInvoiceOf(advance)) list += "\n" + DocumentKey::of(*invoice).fullNumber();
    }
    if (list.empty()) return list;
    return "\n\nDo dokumentu zostały wystawione następujące faktury zaliczkowe, które nie zostaną usunięte:" + list;
}

void issueProForma(const Row& order, int year) {
    const DocumentKey key = DocumentKey::of(order);
    const std::optional<OrderAdvances> advances = advancesToDeduct(key, AdvanceAmounts::AsPaid);
    // Without a result for the advances no document is made.
    if (!advances) return;

    const CarriedLines carried(key);
    DocumentDraft draft = proFormaDraft(order, year);
    draft.header[obrotyd::STAN] = posting_state::notSubject;
    draft.lines = carried.lines;
    // The deductions go after the goods, and are dated by the draft's own document date.
    std::ranges::copy(deductionLines(*advances, draft.header[DATA_DOK], order[CENA_BRT]),
                      std::back_inserter(draft.lines));

    // The year is switched before the draft is stored, so the pro forma is written with its own
    // year current.
    switchAccountingYear(year);
    const DocumentKey made = storeDraft(draft);
    if (wantsToOpen(made, carried)) openDocument({EntryMode::Edit, made});
}

}  // namespace

bool rezerwuj(const DocumentKey& order) {
    if (order.symbol != "ZO") return niepowodzenie("Rezerwacja możliwa jest jedynie dla zamówień odbiorcy");
    return changeReservation(order, Direction::Reserve, "Czy chcesz teraz zarezerwować towar z zamówienia ");
}

bool odrezerwuj(const DocumentKey& order) {
    if (order.symbol != "ZO") {
        return niepowodzenie("Odrezerwowanie zamówienia możliwa jest jedynie dla zamówień odbiorcy");
    }
    return changeReservation(order, Direction::Release, "Czy chcesz teraz usunąć rezerwacje towarów z zamówienia ");
}

void realizuj(const DocumentKey& order) {
    Realizuj::realizuj(order);
}

void proForma(const DocumentKey& order) {
    if (order.symbol != "ZO") {
        // The user is told why, but the caller gets no result; the same holds when openSource()
        // gives no header.
        niepowodzenie("Utworzenie faktury pro forma możliwe jest jedynie dla zamówień odbiorcy");
    } else if (const std::optional<Row> header = openSource(order)) {
        deriveFrom(
            order,
            "Czy chcesz teraz wystawić fakturę pro forma dla zamówienia " + numberAndCustomer(order, header) + "?",
            issueProForma);
    }
}

bool usun(const DocumentKey& order) {
    const std::optional<Row> seen = findHeader(order);
    // A missing order ends quietly with false, and the invoices are looked up only once the order
    // is known to exist.
    if (!seen || !pytanie("Czy chcesz teraz usunąć zamówienie " + numberAndCustomer(order, seen) + "? " +
                          survivingInvoices(order))) {
        return false;
    }
    LockedRow header = lockHeader(order);
    std::optional<ReservationChange> release;
    // Decided from the locked header, not the one seen before the question, as the reservation may
    // have changed in between.
    if (holdsReservation(header)) release.emplace(header, Direction::Release);

    Transaction step;
    // Shares the transaction with the removals, so the reservation and the order go together or
    // not at all.
    if (release) release->store();
    removeAll(linesOf(order));
    removeAll(advancesOf(order));
    remove(header);
    step.commit();
    return true;
}

bool zmienStan(const DocumentKey& order) {
    const std::optional<Row> seen = findHeader(order);
    if (!seen) return notFound(order);
    const std::string reserved = "Nie można zmienić stanu zamówienia dla zamówienia niezrealizowanego " +
                                 order.fullNumber() + " posiadającego rezerwacje. Usuń rezerwację towaru.";
    if (holdsReservation(*seen)) return niepowodzenie(reserved);
    if (!pytanie("Czy chcesz teraz zmienić stan realizacji zamówienia " + numberAndCustomer(order, seen) + "?")) {
        return false;
    }
    LockedRow header = lockHeader(order);
    if (holdsReservation(header)) throw Failure(reserved);
    // Reverses the state the user saw, not the locked one. If the order was seen unrealised and
    // another workstation has realised it since, it stays realised, as the user confirmed, and is
    // not flipped back.
    header[ZREALIZ] = !(*seen)[ZREALIZ];
    // An order opened again starts without the flag. Left set, it would make reservationRefusal()
    // report the goods as already reserved.
    header[ZAREZERW] = false;
    header.save();
    return true;
}

bool klonuj(const DocumentKey& order) {
    return cloneOrderOrOffer(order, "Klonowanie zamówienia", symbols::orders, [] { return open<NoweZamowienie>(); });
}

bool naglowek(const DocumentKey& order) {
    return editHeaderUnlessRealised<EdycjaNaglowkaZamowienia>(
        order,
        "Nie można edytować nagłówka zrealizowanego zamówienia. Zmień stan realizacji zamówienia i ponów próbę edycji "
        "nagłówka zamówienia.");
}

}  // namespace sp::Zamowienia
