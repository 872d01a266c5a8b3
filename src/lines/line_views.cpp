/*
 * Small helpers for line dialogs and line grids: one turns a refused stock lock into an empty
 * answer, and the others build the history buttons, the captions and the price format from firm
 * data and settings.
 */
#include "lines/line_views.h"

#include "data/settings.h"
#include "navigation/goods.h"
#include "platform/ui/dialogs.h"

namespace sp {

std::optional<GoodsLock> lockForLineDialog(const GoodsKey& goods, const std::function<void()>& refused) {
    try {
        return lockStock(goods);
    } catch (const LockRefused& refusal) {
        refused();
        niepowodzenie(refusal.what());
        return std::nullopt;
    }
}

void addHistoryButtons(Panel& form, int formWidth, const GoodsKey& goods, const std::string& customer) {
    // `[=]` copies the goods key and the customer, as the buttons run after this function has
    // returned.
    const Button sales{"", Icon::Sales, Key::F6, [=] { navigation::showSalesHistory(goods, customer); }};
    const Button turnover{"", Icon::Turnover, Key::F7, [=] { navigation::showTurnoverHistory(goods, customer); }};
    form.button(sales, {formWidth - 62, 10, 25, 25}).setHint("Historia sprzedaży");
    form.button(turnover, {formWidth - 35, 10, 25, 25}).setHint("Historia obrotów");
}

std::string withBasis(std::string_view caption, bool gross) {
    // With `gross` set, "Cena" becomes "Cena brutto" in a firm that pays VAT and stays "Cena"
    // elsewhere.
    return withBasis(caption, gross, oFirma().CzyWVAT);
}

std::string withBasis(std::string_view caption, bool gross, bool vat) {
    std::string text(caption);
    if (vat) text += gross ? " brutto" : " netto";
    return text;
}

AmountFormat priceFormat(std::string unit, bool negative) {
    return {.decimals = settings().SpichrzIMPP, .negative = negative, .unit = std::move(unit)};
}

}  // namespace sp
