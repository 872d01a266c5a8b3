/*
 * Edits the header of a stored order or offer in a dialog, and carries a change of number through
 * to the document's lines and advances. Filling copies the row into the fields and finishes with
 * the currency's side effects; checking stops at the first refusal; storing locks the header,
 * settles the key and writes everything in one transaction. Two keys run through the code: the
 * stored one, read from the window's record, and the edited one, made from the number field. Rows
 * that depend on the document are found by the stored key, so they are collected before the header
 * is rewritten.
 */
#include "orders/order_header_editor.h"

#include "data/lookups.h"
#include "suite/business/currency.h"

namespace sp {
namespace {

/// All that carries the document's key, each row under its record lock.
std::vector<LockedRow> lockDependants(const DocumentKey& key) {
    // store() keeps the returned vector until after its commit, so these rows stay in hand for the
    // whole move.
    std::vector<LockedRow> rows;
    for (const Query& dependants : {linesOf(key), advancesOf(key)}) {
        for (const Row& row : dependants.all()) rows.push_back(lock(row));
    }
    return rows;
}

}  // namespace

OrderHeaderEditor::OrderHeaderEditor(std::string_view title, const Row& header)
    : OknoEdycji(title, header, Kind::Dialog), numer_(header[header::SYMBOL]) {}

// The common fields take the four rows from the top, the currency and its rate the right end of
// rows 1 and 0. With 6 rows the common ones are 5, 4, 3 and 2, which leaves the left part of 1 and
// 0 to the derived editor.
void OrderHeaderEditor::layOutCommonFields(int rows, std::string_view customerNumberCaption) {
    setSize({765, rowY(rows) + 5});
    Panel& panel = form();
    const int top = rows - 1;
    panel.place("Numer", 10, symbol_, {fieldX, rowY(top), 50}).disable();
    panel.place(numer_, {170, rowY(top)}).setLabel("Numer dokumentu");
    panel.place("Data dokumentu", 10, bind(data_, header::DATA_DOK), {fieldX, rowY(top - 1), dateWidth});
    panel.place("Kontrahent", 240, kontrahent_, {310, rowY(top - 1), 445}).wymagane();
    kontrahent_.daneEdytowalne();
    kontrahent_.zWizytowka();
    panel.place("Transakcja", 10, bind(transakcja_, header::TYP_FAKT), {fieldX, rowY(top - 2), 320});
    panel.place("NIP", 440, nip_, {470, rowY(top - 2), 150}).disable();
    panel.place(customerNumberCaption, 10, bind(numerKontrahenta_, header::NR_ZAM_K), {fieldX, rowY(top - 3), 320});
    panel.place("Waluta", 640, bind(waluta_, header::WALUTA), {685, rowY(1), 70});
    panel.place("Kurs", 640, kurs_, {685, rowY(0), 70});
    // Bound here but not placed: the derived editor decides where the deadline and the value
    // stand.
    bind(termin_, header::TERMIN);
    wartosc_.disable();
    connectHandlers();
}

void OrderHeaderEditor::connectHandlers() {
    numer_.numeruj();
    // Going back to the stored number needs no check. Any other number that is taken is replaced
    // by the one that stood there before.
    numer_.bZmianaNumeru = [this](int previous, int typed) {
        if (typed != storedKey().number && editedKeyTaken()) numer_.numer(previous);
    };
    // Another month keeps the number, which is checked on saving.
    numer_.bZmianaMiesiaca = [](int, int) {};
    // The rate is fetched first, because zmianaWaluty() then sets it to 0 when the currency is
    // empty.
    data_.bZmiana = waluta_.bZmiana = [this] {
        kurs_.pobierzZDniaPoprzedzajacego();
        zmianaWaluty();
    };
    kontrahent_.bZmiana = transakcja_.bZmiana = [this] { nip_.ustawDana(kontrahent_.cNIP(), kontrahent_.cNIPKod()); };
}

void OrderHeaderEditor::WypelnijPola(const Row& header) {
    const DocumentKey key = DocumentKey::of(header);
    transakcja_.ustawRodzajRejestru(key.symbol == "ZD" ? VatRegister::Purchase : VatRegister::Sale);
    OknoEdycji::WypelnijPola(header);
    symbol_.ustawDana(key.symbol.text());
    numer_.ustawDana(key);
    kontrahent_.wczytaj(header);
    nip_.wczytaj(header);
    kurs_.wczytaj(header);
    wartosc_.ustawDana(header[header::WARTOSC_D]);
    // Comes after the rate and the value are loaded, since it may zero the one and sets the unit
    // of the other.
    zmianaWaluty();
    data_.setInputFocus();
}

void OrderHeaderEditor::zmianaWaluty() {
    const std::string currency = waluta_.pobierzDana();
    if (currency.empty()) kurs_.ustawDana(0);
    wartosc_.setUnit(currency.empty() ? "zł" : currency);
    // Visibility doubles as a rule: PolaWypelnione() demands a rate just when this field is
    // visible.
    kurs_.show(Waluta::obca(currency));
}

// Suppose the stored key is number 7 of month 3 and the field has no month. While it shows 7 the
// stored key comes back, month included; after 8 is typed the key is the field's own.
DocumentKey OrderHeaderEditor::editedKey() const {
    // A number given by the month keeps its month in a firm that has since gone over to yearly numbers.
    return !numer_.hasMonth() && numer_.numer() == storedKey().number ? storedKey() : numer_.pobierzDana();
}

bool OrderHeaderEditor::editedKeyTaken() const {
    // The comparison comes first because the document itself occupies its stored number, which
    // would otherwise count as taken.
    return editedKey() != storedKey() && !numer_.oNumeracja().wolny(numer_.sequence(), numer_.numer());
}

bool OrderHeaderEditor::PolaWypelnione() {
    if (const int year = storedKey().year; dateBoundToYear() && data_.pobierzDana().year() != year)
        return nieprawidlowePole("Dokument może być wystawiony jedynie w roku " + std::to_string(year), data_);
    if (data_.brakWartosci()) return nieprawidlowePole("Podaj datę dokumentu.", data_);
    // An unchanged key skips validation, so an old number does not stand in the way of editing
    // other fields.
    if (editedKey() != storedKey() && !numer_.waliduj()) return false;
    if (kurs_.visible() && kurs_.pobierzDana().isZero())
        return nieprawidlowePole("Pole kursu nie zostało wypełnione", kurs_);
    if (!ownFieldsFilled()) return false;
    return !kontrahent_.rekord()[klient::BLOKADA] ||
           niepowodzenie("Nie można zmienić kontrahenta, gdyż został on zablokowany.");
}

void OrderHeaderEditor::ZapiszZmiany(Row& header) {
    OknoEdycji::ZapiszZmiany(header);
    editedKey().writeTo(header);
    kontrahent_.wstawDane(header);
    nip_.wstawDane(header);
    // A rate belongs to its currency, whatever another workstation has stored meanwhile.
    header[header::WALUTA] = waluta_.pobierzDana();
    kurs_.wstawDane(header);
}

Row OrderHeaderEditor::store() {
    const DocumentKey old = storedKey();
    LockedRow header = lock(rekord());
    // The key is compared under the lock. A header renumbered elsewhere ends the save here, before
    // anything is written.
    if (DocumentKey::of(header) != old) {
        throw Failure("Dokument " + old.fullNumber() +
                      " został w międzyczasie zmieniony na innym stanowisku. Otwórz edycję nagłówka ponownie.");
    }
    // The number may have been taken since it was typed, and a change of month is not checked at
    // once. The document then keeps its old key and the other changes are still saved.
    if (editedKeyTaken()) numer_.ustawDana(old);
    const DocumentKey key = editedKey();
    // Looked up by the old key, which these rows still carry. With the key unchanged nothing has
    // to move, and the vector stays empty.
    std::vector<LockedRow> moving = key == old ? std::vector<LockedRow>() : lockDependants(old);

    Transaction step;
    ZapiszZmiany(header);
    header.save();
    for (LockedRow& row : moving) {
        key.writeTo(row);
        row.save();
    }
    // Read back under the new key before the commit, so a failure to find the header leaves the
    // step uncommitted.
    Row stored = requireHeader(key);
    step.commit();
    return stored;
}

EdycjaNaglowkaZamowienia::EdycjaNaglowkaZamowienia(const Row& header)
    : OrderHeaderEditor("Edycja nagłówka zamówienia", header) {}

void EdycjaNaglowkaZamowienia::TworzPola() {
    layOutCommonFields(6, "Nr zamówienia kth");
    form().place("Forma płatności", 10, bind(formaPlatnosci_, header::ZAPLATA), {fieldX, rowY(1), 320}).wymagane();
    form().place("Termin realizacji", 440, termin_, {530, rowY(1), dateWidth});
    form().place("Wartość faktury", 10, wartosc_, {fieldX, rowY(0), 120});
}

// A customer order, "ZO", must keep its date in the year of its key; other symbols may have a date
// outside it.
bool EdycjaNaglowkaZamowienia::dateBoundToYear() const {
    return rekord()[header::SYMBOL] == "ZO";
}

bool EdycjaNaglowkaZamowienia::ownFieldsFilled() {
    return !formaPlatnosci_.brakWartosci() || nieprawidlowePole("Podaj formę płatności.", formaPlatnosci_);
}

}  // namespace sp
