/*
 * Edits one advance paid towards an order. The amount and its share of the order's value are kept
 * in step, each worked out from the other when the user changes it. OK checks the fields, stores
 * the row and closes the dialog. A row with id 0 is a new advance and is appended under the
 * order's lock; any other is locked, checked and overwritten.
 */
#include "orders/advance_editor.h"

#include "data/document_tables.h"
#include "data/header_lock.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "orders/advance_rules.h"
#include "platform/values/text.h"
#include "suite/business/document_values.h"

namespace sp {

using namespace zaliczk;

// The base is built before `advance_`, so the title is chosen while the row still holds its
// amount.
EdycjaZaliczki::EdycjaZaliczki(Row advance)
    : OknoModalne(advance[ZALICZKA].isZero() ? "Nowa zaliczka" : "Edycja zaliczki", {560, 370}),
      advance_(std::move(advance)) {}

bool EdycjaZaliczki::init() {
    const std::optional<Row> order = findHeader(DocumentKey::of(advance_));
    if (!order) return false;

    placeFields();
    fillFields(*order);
    // The callbacks are attached after the filling, so values set there cannot run them.
    data_.bZmiana = [this] { stawka_.ustawDate(data_.pobierzDana()); };
    zaliczka_.bZmiana = [this] { zmianaZaliczki(); };
    udzial_.bZmiana = [this] { zmianaUdzialuZaliczki(); };
    addOkCancel([this] { zmienWartosci(); });
    data_.setInputFocus();
    return true;
}

void EdycjaZaliczki::placeFields() {
    FormColumn column = form().column({10, 340}, 120);
    column.add("Data", data_);
    column.add("Wartość zamówienia", wartoscZamowienia_, 120).disable();
    column.add("Udział zaliczki", udzial_, 120);
    form().place("Stawka VAT", 280, stawka_, {420, column.y(), 120});
    column.add("Wartość zaliczki", zaliczka_, 120).wymagane();
    column.add("Forma płatności", zaplata_, 420).wymagane();
    column.add("Faktura zaliczkowa", faktura_, 120).disable();
    form().place("Uwagi", 10, uwagi_, {120, 50, 420, 130});
}

void EdycjaZaliczki::fillFields(const Row& order) {
    if (!advance_[DATA_ZAL].empty()) data_.ustawDana(advance_[DATA_ZAL]);
    wartoscZamowienia_.ustawDana(FunkcjeSpichrzu::wartoscZamowieniaBrutto(DocumentKey::of(order)));
    zaliczka_.ustawDana(advance_[ZALICZKA]);
    // Called by hand, as no callback is attached yet; it needs both the order's value and the
    // amount to be set.
    zmianaZaliczki();
    if (const std::string& currency = order[header::WALUTA]; !currency.empty()) {
        wartoscZamowienia_.setUnit(currency);
        zaliczka_.setUnit(currency);
    }

    // The rates depend on the date, so the date goes in before a rate is chosen.
    stawka_.ustawDate(data_.pobierzDana());
    if (!oFirma().CzyWVAT) {
        stawka_.ustawZwolnione();
        // A firm outside VAT gets the exempt rate whatever the row holds, and cannot change it.
        stawka_.disable();
    } else if (advance_[ZALICZKA].isZero()) {
        stawka_.ustawPierwszaWartosc();
    } else {
        stawka_.ustawDana(advance_[STAWKAVAT]);
    }

    zaplata_.ustawDana(advance_[ZAPLATA]);
    if (const auto invoice = storedInvoiceOf(advance_)) faktura_.ustawDana(text::trim((*invoice)[obrotyd::FAKTURA]));
    uwagi_.ustawDana(advance_[UWAGI]);
}

void EdycjaZaliczki::zmianaZaliczki() {
    const Decimal whole = wartoscZamowienia_.pobierzDana();
    // An advance of 100 on an order worth 400 gives 25. An order worth nothing gives 0 instead of
    // a division by zero.
    udzial_.ustawDana(whole.isZero() ? Decimal(0) : zaliczka_.pobierzDana() * 100 / whole);
}

void EdycjaZaliczki::zmianaUdzialuZaliczki() {
    // The reverse: 25 percent of 400 gives 100. For an order worth nothing any share gives 0,
    // which `zmienWartosci` refuses.
    zaliczka_.ustawDana(udzial_.pobierzDana() * wartoscZamowienia_.pobierzDana() / 100);
}

void EdycjaZaliczki::zmienWartosci() {
    if (zaliczka_.pobierzDana().isZero()) {
        nieprawidlowePole("Proszę podać wartość zaliczki.", zaliczka_);
    } else if (zaplata_.brakWartosci()) {
        nieprawidlowePole("Proszę wybrać formę płatności.", zaplata_);
    } else {
        // If storing throws, the steps below are skipped: the dialog is not closed and `bNaOK`
        // does not run.
        store();
        destroy();
        if (bNaOK) bNaOK();
    }
}

void EdycjaZaliczki::store() const {
    const auto write = [this](Row& row) {
        row[DATA_ZAL] = data_.pobierzDana();
        row[ZALICZKA] = zaliczka_.pobierzDana();
        row[ZAPLATA] = zaplata_.pobierzDana();
        row[STAWKAVAT] = stawka_.pobierzDana();
        row[UWAGI] = uwagi_.pobierzDana();
    };
    if (advance_.id() != 0) {
        LockedRow stored = lockAdvance(advance_);
        // Checked on the locked row, because the copy the dialog was opened with may be out of
        // date.
        requireUninvoiced(stored);
        write(stored);
        stored.save();
        return;
    }
    // Under its lock the order can be neither deleted nor renumbered from beneath the new advance.
    const LockedRow order = lockHeader(DocumentKey::of(advance_));
    requireOpenForAdvances(order);
    // The copy keeps the order's key, which `write` does not set.
    Row fresh = advance_;
    write(fresh);
    append(std::move(fresh));
}

// A stored advance without an amount was never finished, and goes with its dialog.
void EdycjaZaliczki::anuluj() {
    if (advance_.id() != 0 && advance_[ZALICZKA].isZero()) {
        // The amount is tested again on the locked row, since another workstation may have filled
        // it in meanwhile. A row that cannot be locked is left alone.
        if (const auto stored = tryLock(advance_); stored && (*stored)[ZALICZKA].isZero()) remove(*stored);
    }
    destroy();
}

}  // namespace sp
