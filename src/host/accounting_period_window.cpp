/*
 * Lets the user pick the accounting year and month: init fills the form with the current period,
 * and confirm applies the choice. A changed year is set first, after a call that closes windows,
 * and the month is set in either case.
 */
#include "host/accounting_period_window.h"

#include "data/settings.h"

namespace sp {

AccountingPeriodWindow::AccountingPeriodWindow() : OknoModalne("Rok i miesiąc księgowy", {320, 155}) {}

bool AccountingPeriodWindow::init() {
    std::vector<PoleWyboru<int>::Item> months;
    for (int month = 1; month <= 12; ++month) months.push_back({MiesiacE(month), month});
    month_.setItems(std::move(months));
    month_.ustawDana(MiesiacKsiegowy());
    year_.ustawDana(RokKsiegowy());

    auto column = form().column({10, 120}, 130);
    column.add("Rok księgowy", year_, 80);
    column.add("Miesiąc księgowy", month_, 130);
    form().label("Zmiana roku zamyka wszystkie otwarte okna.", {10, column.y()});
    addOkCancel([this] { confirm(); });
    return true;
}

void AccountingPeriodWindow::confirm() {
    // Both values are copied out before destroy, so the later steps need nothing from the window's
    // fields.
    const int year = year_.pobierzDana();
    const int month = month_.pobierzDana();
    destroy();
    if (year != RokKsiegowy()) {
        GOkno::ZamknijOkna();
        ZmianaRokuKsiegowego(year);
    }
    ZmianaMiesiacaKsiegowego(month);
}

}  // namespace sp
