/*
 * Shows the product and the substrate in two read-only frames and lets the user change one number,
 * the quantity in the norm. The constructor builds the form from the values it is handed. OK leads
 * to zapiszEdycje, which checks the number, reads the norm's row again and compares and updates
 * that row, not the quantity the window opened with. Answering no to the question leaves the
 * window open.
 */
#include "production/norm_quantity_dialog.h"

#include "data/production_tables.h"
#include "data/settings.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "production/norms.h"

namespace sp {
namespace {

/// A frame whose top row names the item.
Panel& addItemFrame(Panel& form, std::string_view title, Rect rect, const GoodsKey& goods) {
    Panel& frame = form.place(form.make<Panel>(), rect);
    frame.setFrame(title);
    // Rows are placed from the bottom up: a height of 50 gives 10, and 80 gives 40, which leaves
    // the row at 10 free for the quantity.
    const int y = rect.height - 40;
    auto& warehouse = frame.place("Spichrz", 10, frame.make<PoleTekstowe>(width::warehouse), {70, y, 40});
    auto& index = frame.place("Indeks", 120, frame.make<PoleTekstowe>(width::index), {170, y, 200});
    warehouse.ustawDana(goods.warehouse);
    index.ustawDana(goods.index);
    warehouse.disable();
    index.disable();
    return frame;
}

}  // namespace

NormQuantityDialog::NormQuantityDialog(GoodsKey product, GoodsKey substrate, Decimal quantity)
    : OknoModalne("Edycja ilości zużywanego surowca", {400, 200}),
      product_(std::move(product)),
      substrate_(std::move(substrate)),
      ilosc_({.digits = 10, .decimals = settings().ProdukcjaIMPP, .unit = "jm."}) {
    addItemFrame(form(), "Produkt", {10, 135, 380, 50}, product_);
    addItemFrame(form(), "Substrat", {10, 45, 380, 80}, substrate_).place("Ilość", 10, ilosc_, {70, 10, 120});
    ilosc_.ustawDana(quantity);
    ilosc_.setInputFocus();
    addOkCancel([this] { zapiszEdycje(); });
}

void NormQuantityDialog::zapiszEdycje() {
    const Decimal quantity = ilosc_.pobierzDana();
    if (quantity.isZero()) {
        nieprawidlowePole("Należy wprowadzić niezerową ilość", ilosc_);
        return;
    }
    const std::optional<Row> stored = norms::substratesOf(product_).where(substrate_.matchesAsSubstrate()).first();
    if (!stored) throw Failure("Nie można zapisać ilości, gdyż tego substratu nie ma już w normie.");
    if ((*stored)[normyp::ILOSC] != quantity) {
        // An unchanged quantity skips both the question and the write. The window may have been
        // closed while the question was up, so closed() is asked after it.
        if (!pytanie("Czy jesteś pewien, że chcesz zapisać wprowadzone zmiany?") || closed()) return;
        update(*stored, [&](Row& row) { row[normyp::ILOSC] = quantity; });
    }
    destroy();
}

}  // namespace sp
