/*
 * Adapts the shared entry window to orders by adding a form of payment, advances and buttons for
 * the operations on a stored order. The base class runs the entry and calls the overrides here;
 * those that fill or read the header call the base version first and then deal with
 * formaPlatnosci_. That field therefore travels both ways, from a stored header into the window
 * and back into the row to be written.
 */
#include "orders/order_window.h"

#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "orders/advances.h"
#include "orders/order_operations.h"
#include "suite/printing/printing.h"

namespace sp {

NoweZamowienie::NoweZamowienie(EntryRequest request)
    : OrderEntryWindowWith(std::move(request), {.symbols = {"ZD", "ZO"},
                                                .noun = "zamówienia",
                                                .customerNumberCaption = "Numer zamówienia kontrahenta",
                                                .pickerLayoutKey = "NoweZamowienieDodajTowar",
                                                .remove = Zamowienia::usun,
                                                .print = [](const DocumentKey& key) { drukujMZamowienie(key); }}) {}

// A preview is never refused. Otherwise the realised state is tested first, so an order both
// realised and reserved gets the first message.
bool NoweZamowienie::moznaOtworzyc(const Row& source) {
    if (Podglad()) return true;
    if (source[zamowd::ZREALIZ]) return niepowodzenie("Nie można edytować zrealizowanego zamówienia.");
    return !source[zamowd::ZAREZERW] ||
           niepowodzenie("Nie można edytować zamówienia, którego pozycje zostały zarezerwowane.");
}

void NoweZamowienie::TworzPola(const std::optional<Row>& source) {
    const int ownRow = layOutHeader(1);
    zbiornik_.place("Forma płatności", 10, formaPlatnosci_, {fieldX, ownRow, 200});
    // Only a starting value: terms, a chosen customer or a loaded header each put their own form
    // of payment over it through the overrides below.
    formaPlatnosci_.ustawDana(oFirma().domyslnaFormaPlatnosci);
    lockWithHeader({&formaPlatnosci_});
    nip_.enable(!Podglad());
    nip_.bZmiana = [this] { changeHeader([this](Row& header) { nip_.wstawDane(header); }); };

    // The header is looked up at each press, not when the button is made, so an order stored in
    // the meantime is found; before that zaliczki gets no key.
    const auto advances = [this] {
        const std::optional<Row> header = storedHeader();
        zaliczki(header ? std::optional(DocumentKey::of(*header)) : std::nullopt);
    };
    // The keys of "Rezerwuj" and "Realizuj" depend on the mode: F3 and F4 in a preview, F5 and F6
    // in editing.
    completeForm(source, {{"Zaliczki", Icon::Money, Key::F7, advances},
                          {"Pro forma", Icon::Invoice, Key::None, onStored(Zamowienia::proForma)},
                          {"Rezerwuj", Icon::Reserve, Podglad() ? Key::F3 : Key::F5, onStored(Zamowienia::rezerwuj)},
                          {"Realizuj", Icon::Run, Podglad() ? Key::F4 : Key::F6, onStored(Zamowienia::realizuj)}});
    // The button is found by its caption, so this text must match the one above, and the lookup
    // must follow completeForm, which receives the buttons.
    if (Podglad()) ramka()["Realizuj"].setInputFocus();
}

void NoweZamowienie::ustawWarunki(const OrderTerms& terms) {
    OrderEntryWindow::ustawWarunki(terms);
    formaPlatnosci_.ustawDana(terms.paymentForm);
}

void NoweZamowienie::wypelnijDomyslneDaneKontrahenta(const Row& customer) {
    OrderEntryWindow::wypelnijDomyslneDaneKontrahenta(customer);
    formaPlatnosci_.ustawDana(customer[klient::ZAPLATA]);
}

// Counterpart of wczytajNaglowek: a field added to one needs adding to the other, or it is lost
// between storing and reopening.
void NoweZamowienie::wypelnijNaglowek(Row& header) const {
    OrderEntryWindow::wypelnijNaglowek(header);
    header[zamowd::ZAPLATA] = formaPlatnosci_.pobierzDana();
}

void NoweZamowienie::wczytajNaglowek(const Row& header) {
    OrderEntryWindow::wczytajNaglowek(header);
    formaPlatnosci_.ustawDana(header[zamowd::ZAPLATA]);
}

void NoweZamowienie::headerDeleted(const DocumentKey& key) {
    // The invoices already issued for them stay.
    for (const Row& advance : advancesOf(key).all()) remove(advance);
}

// Starts from the base setup and replaces the columns. A supplier order shows the purchase price
// and the minimum stock; a customer order shows the sale price and marks individual prices.
GoodsPickerSetup NoweZamowienie::pickerSetup() const {
    using enum PickerColumn;
    GoodsPickerSetup setup = OrderEntryWindow::pickerSetup();
    if (toSupplier()) {
        setup.columns = {Index, Name, PurchasePrice, Available, Minimum, Unit, Reserved, Vat};
        // The last purchase price is shown as it is kept, in złoty.
        setup.prices.currency.clear();
    } else {
        setup.marksIndividualPrices = true;
        setup.columns = {Index, Name, SalePrice, Available, Unit, Reserved, Vat};
    }
    return setup;
}

}  // namespace sp
