#pragma once

#include "platform/ui/fields.h"
#include "platform/ui/window.h"
#include "reports/period.h"

namespace sp {

/// Asks for the dates that a report covers. A report adds its own fields to the form before showing it.
class PeriodDialog : public OknoModalne {
public:
    /// The dates take three rows, from `top` down.
    PeriodDialog(std::string_view title, Size size, int top);

    /// Ticks the ends that `ticked` has. The fields show its dates, or else those of `offered`, or else the ends of
    /// the accounting year.
    void preset(const Period& ticked, const Period& offered = {});
    void anuluj() override;

    /// Each runs after the dialog has closed; its fields can still be read.
    std::function<void(const Period&)> confirmed;
    Action cancelled;

private:
    struct End {
        void set(std::optional<Date> ticked, Date otherwise);
        std::optional<Date> chosen() const;

        PoleZaznaczenia on;
        PoleDaty date;
    };

    bool init() override;

    int top_;
    End first_{PoleZaznaczenia("Od")};
    End last_{PoleZaznaczenia("Do")};
};

}  // namespace sp
