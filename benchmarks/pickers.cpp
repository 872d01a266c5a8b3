/*
 * Measures opening the goods picker of a WZ for the customer of the last client record, with a
 * wide choice of columns and buttons.
 */
#include "harness/bench.h"
#include "lines/goods_picker.h"

namespace sp::bench {
namespace {

/// The picker of a WZ, with all that it can show.
void openSalesPicker(const std::string& customer) {
    using enum PickerColumn;
    open<OknoWyboruTowaru>(GoodsPickerSetup{
        .layoutKey = "NowyDokumentSpichrzuDodajTowar-Wydanie",
        .symbol = "WZ",
        .prices = {.customer = customer},
        .columns = {Index, Name, SalePrice, PurchasePrice, Available, Unit, Reserved, Ean, Vat},
        .buttons = {PickerButton::New, PickerButton::Clone, PickerButton::Edit, PickerButton::Turnover,
                    PickerButton::Search, PickerButton::All, PickerButton::Reservations, PickerButton::Warehouse},
    });
}

const Work openPicker("open_picker", [](Run& run) {
    // Looked up before the measurement, so that the query does not count towards the opening.
    const std::string customer = from(klient::table).last().value()[klient::NAZWA_SKR];
    run.measure([&] { test::act([&] { openSalesPicker(customer); }); }, [] { test::top().close(); });
});

}  // namespace
}  // namespace sp::bench
