#pragma once

#include "reports/abc.h"
#include "reports/report.h"

namespace sp {

/// The ABC classes of what the default warehouse sold. It opens on this year so far.
class RaportABC : public Report<AbcRow> {
public:
    RaportABC() : Report("Klasyfikacja ABC sprzedaży") {}

private:
    bool init() override;
    void rozpocznij();
    void przygotuj(const Period& period);

    /// The warehouse and the period of the rows, in words.
    std::string scope_;
};

}  // namespace sp
