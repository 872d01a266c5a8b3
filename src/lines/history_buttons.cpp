/*
 * Wires two buttons of a line dialog to the histories of its item, narrowed by the given customer.
 */
#include "lines/history_buttons.h"

#include "navigation/goods.h"

namespace sp {

void addHistoryButtons(Panel& form, int formWidth, const GoodsKey& goods, const std::string& customer) {
    // Captured by copy, because the buttons are pressed after the references passed in may have
    // gone.
    const Button sales{"", Icon::Sales, Key::F6, [=] { navigation::showSalesHistory(goods, customer); }};
    const Button turnover{"", Icon::Turnover, Key::F7, [=] { navigation::showTurnoverHistory(goods, customer); }};
    form.button(sales, {formWidth - 62, 10, 25, 25}).setHint("Historia sprzedaży");
    form.button(turnover, {formWidth - 35, 10, 25, 25}).setHint("Historia obrotów");
}

}  // namespace sp
