/*
 * Lets the user tick and fill in either end of a period, and hands the result to a callback. An
 * unticked end still holds a date, ready to be ticked, but is reported as missing.
 */
#include "reports/period_dialog.h"

#include "data/settings.h"

namespace sp {

void PeriodDialog::End::set(std::optional<Date> ticked, Date otherwise) {
    on.ustawDana(ticked.has_value());
    date.ustawDana(ticked.value_or(otherwise));
}

std::optional<Date> PeriodDialog::End::chosen() const {
    return on.pobierzDana() ? std::optional(date.pobierzDana()) : std::nullopt;
}

PeriodDialog::PeriodDialog(std::string_view title, Size size, int top) : OknoModalne(title, size), top_(top) {}

bool PeriodDialog::init() {
    form().label("Data dokumentu", {10, top_});
    form().place(first_.on, {10, top_ - 30});
    form().place(first_.date, {130, top_ - 30}).setLabel("Od");
    form().place(last_.on, {10, top_ - 60});
    form().place(last_.date, {130, top_ - 60}).setLabel("Do");
    // Resets both ends, so a caller's own preset must come after init().
    preset({});
    addOkCancel(
        [this] {
            // Read before the window closes. `confirmed` is called without a check, unlike
            // `cancelled`, so it must be set by then.
            const Period period{first_.chosen(), last_.chosen()};
            destroy();
            confirmed(period);
        },
        Key::F2, "Utwórz");
    return true;
}

void PeriodDialog::preset(const Period& ticked, const Period& offered) {
    first_.set(ticked.first, offered.first.value_or(pierwszyDzienRoku(RokKsiegowy())));
    last_.set(ticked.last, offered.last.value_or(ostatniDzienRoku(RokKsiegowy())));
}

void PeriodDialog::anuluj() {
    destroy();
    if (cancelled) cancelled();
}

}  // namespace sp
