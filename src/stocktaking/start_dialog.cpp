/*
 * Asks for the day, price basis and scope of a new sheet and passes them on as one SheetRequest.
 * init() lays out the fields, with those for goods, fixed assets and equipment shown only for a
 * VAT list, and rozpocznijOk() gathers the values, closes the dialog and calls `confirmed_`.
 */
#include "stocktaking/start_dialog.h"

#include "data/settings.h"

namespace sp {

SheetStartDialog::SheetStartDialog(SheetMode mode, std::function<void(const SheetRequest&)> confirmed)
    : OknoModalne("Utwórz spis z natury", {320, mode == SheetMode::VatList ? 260 : 170}),
      forVat_(mode == SheetMode::VatList),
      confirmed_(std::move(confirmed)) {}

bool SheetStartDialog::init() {
    FormColumn rows = form().column({10, forVat_ ? 230 : 140}, 100);
    // Placing a box by hand does not move the column on, so skip() is needed to keep the next
    // field from landing on the same line.
    const auto addIndented = [&](PoleZaznaczenia& box) {
        form().place(box, {100, rows.y()});
        rows.skip();
    };
    rows.add("Na dzień", date_).setHint("Wprowadź dzień, na który ma zostać sporządzony spis z natury.");
    if (forVat_) rows.add(goods_);
    rows.add("Według cen", basis_, 210).setHint("Wybierz wg. jakiej ceny ma być sporządzony spis z natury.");
    addIndented(allWarehouses_);
    addIndented(preventNegative_);
    if (forVat_) {
        rows.add(fixedAssets_).ustawDana(true);
        rows.add(equipment_).ustawDana(true);
    }

    allWarehouses_.ustawDana(true);
    allWarehouses_.setHint("Zaznacz tą opcję jeżeli chcesz uwzględnić wszystkie spichrzy na jednym spisie");
    // Needed even where the box is not shown: a sheet outside the VAT list then always asks for
    // goods.
    goods_.ustawDana(true);
    // Price basis and warehouses matter only for goods. Switching them off keeps their values,
    // which rozpocznijOk() still reads.
    goods_.bZmiana = [this] {
        basis_.enable(goods_.pobierzDana());
        allWarehouses_.enable(goods_.pobierzDana());
        preventNegative_.enable(goods_.pobierzDana());
    };

    addOkCancel([this] { rozpocznijOk(); });
    button("OK").setHint("Naciśnij, jeśli akceptujesz powyższe dany.");
    button("Anuluj").setHint("Naciśnij, jeśli rezygnujesz z wprowadzonych danych.");
    date_.setInputFocus();
    return true;
}

void SheetStartDialog::rozpocznijOk() {
    // Copied into a local before destroy(), as the fields go with the dialog. An empty date means
    // today, and the warehouse is the default one at the moment of "OK".
    const SheetRequest request{
        .parameters = {.date = date_.brakWartosci() ? today() : date_.pobierzDana(),
                       .basis = basis_.pobierzDana(),
                       .allWarehouses = allWarehouses_.pobierzDana(),
                       .warehouse = settings().cDomyslnySpichrz},
        .preventNegative = preventNegative_.pobierzDana(),
        .goods = goods_.pobierzDana(),
        .fixedAssets = fixedAssets_.pobierzDana(),
        .equipment = equipment_.pobierzDana(),
    };
    destroy();
    confirmed_(request);
}

}  // namespace sp
