#include "lines/preferred_price.h"

#include "data/settings.h"
#include "lines/sale_price_basis.h"
#include "suite/business/prices.h"

namespace sp {

WyborCenyPreferowanej::WyborCenyPreferowanej(Control& priceField, Line line, std::function<void(Decimal)> chosen)
    : Window("Wybór ceny", {265, 130}, Kind::PopUp), line_(std::move(line)), chosen_(std::move(chosen)) {
    // A pop-up opens at the control that has the focus, and gives the focus back to it. This one stands below the
    // field, or above it where the screen ends, reaching from left of it across the price-level button.
    priceField.setInputFocus();
    setPopUpShift(100);
}

bool WyborCenyPreferowanej::init() {
    const SalePrices prices = FunkcjeSpichrzu::preferowaneCeny(line_.customer, line_.goods);
    for (int level = 0; level < std::ssize(prices); ++level) {
        const std::string& name = settings().aCenySprzedazy[level];
        const int y = 100 - 30 * level;
        auto& amount = form().make<PoleZlotowki>(AmountFormat{14, settings().SpichrzIMPP, true});
        form().place(name, 10, amount, {110, y, 115}).disable();
        amount.ustawDana(salePriceOnBasis(prices[level], line_.gross, line_.vatCode));

        const auto choose = [this, price = amount.pobierzDana()] {
            destroy();
            chosen_(price);
        };
        PrzyciskZIkona& button = form().button({"", Icon::Ok, Key::None, choose}, {235, y, 20});
        button.setHint("Wybierz: " + name);
        button.tabStop(true);
        if (level == 0) button.setInputFocus();
    }
    return true;
}

}  // namespace sp
