/*
 * Adapts the shared order entry window to offers. The constructor hands over the symbols, the
 * captions and the callbacks for deleting and printing; the overrides decide whether a stored
 * offer may be opened, add the offer's buttons and adjust the goods picker.
 */
#include "offers/offer_window.h"

#include "data/order_tables.h"
#include "offers/offer_operations.h"
#include "suite/printing/printing.h"

namespace sp {

NowaOferta::NowaOferta(EntryRequest request)
    : OrderEntryWindowWith(std::move(request), {.symbols = symbols::offers,
                                                .noun = "oferty",
                                                .customerNumberCaption = "Numer zapytania kontrahenta",
                                                .pickerLayoutKey = "NowaOfertaDodajTowar",
                                                .remove = Oferty::usun,
                                                .print = [](const DocumentKey& key) { drukujMOferte(key); }}) {}

bool NowaOferta::moznaOtworzyc(const Row& source) {
    // A preview opens whatever the state. Otherwise a realised offer brings up the message, and
    // the false that `niepowodzenie` returns becomes the answer.
    return Podglad() || !source[ofertad::ZREALIZ] || niepowodzenie("Nie można edytować zrealizowanej oferty.");
}

void NowaOferta::TworzPola(const std::optional<Row>& source) {
    layOutHeader(0);
    lockWithHeader({&nip_});
    completeForm(source, {{"Pro forma", Icon::Invoice, Key::None, onStored(Oferty::proForma)},
                          {"Realizuj", Icon::Run, Podglad() ? Key::F4 : Key::F6, onStored(Oferty::realizuj)}});
    if (Podglad()) ramka()["OK"].setInputFocus();
}

GoodsPickerSetup NowaOferta::pickerSetup() const {
    using enum PickerColumn;
    // Starts from the shared setup, so whatever is not replaced below stays as it is for orders.
    GoodsPickerSetup setup = OrderEntryWindow::pickerSetup();
    setup.marksIndividualPrices = true;
    setup.columns = {Index, Name, SalePrice, Available, Unit, Vat};
    return setup;
}

}  // namespace sp
