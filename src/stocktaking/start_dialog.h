#pragma once

#include "goods/prevent_negative_field.h"
#include "platform/ui/window.h"
#include "stocktaking/preparation.h"

namespace sp {

/// Asks what a new sheet is to cover. `confirmed` runs after "OK", with the dialog gone.
class SheetStartDialog : public OknoModalne {
public:
    SheetStartDialog(SheetMode mode, std::function<void(const SheetRequest&)> confirmed);

private:
    bool init() override;
    void rozpocznijOk();

    bool forVat_;
    std::function<void(const SheetRequest&)> confirmed_;

    PoleDaty date_;
    PoleZaznaczenia goods_{"Uwzględnij towary handlowe i materiały"};
    PoleWyboru<int> basis_{
        {{"zakupu", price_basis::purchase}, {"sprzedaży", price_basis::sale}, {"ważonych", price_basis::weighted}}};
    PoleZaznaczenia allWarehouses_{"Wszystkie spichrzy"};
    PreventNegativeField preventNegative_;
    PoleZaznaczenia fixedAssets_{"Uwzględnij środki trwałe"};
    PoleZaznaczenia equipment_{"Uwzględnij wyposażenie"};
};

}  // namespace sp
