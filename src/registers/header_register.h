#pragma once

#include "data/document_fields.h"
#include "platform/ui/filter.h"
#include "platform/ui/plan.h"
#include "platform/ui/search_window.h"

namespace sp {

/// What the registers of documents, orders and offers share: a filtered list of headers and its usual buttons.
class HeaderRegister : public PlanPodwojny {
public:
    /// Leaves the sums out when they would add up different currencies.
    void drukuj() override;

protected:
    /// Enter on a row runs `preview`, until the register says otherwise.
    HeaderRegister(std::string_view title, Size size, const Table& headers, std::function<void(const Row&)> preview);

    /// The headers on show while no criterion is on.
    virtual Condition listed() const = 0;

    /// Reads the list by `listed` and the filter.
    void aktualizujFiltr();
    /// The same, and goes to the last row.
    void startAtEnd();

    /// Runs on the current header and then re-reads the list; does nothing in an empty one.
    Action onDocument(std::function<void(const Row&)> action);

    // "Podgląd" F3, "Drukuj" F5, "Filtry" F6, "Wyszukaj" F9.
    Button previewButton();
    Button printButton();
    Button filterButton();
    Button searchButton(std::vector<OknoSzukania::InFields> places = {{"Kontrahent", {header::NAZWA_SKR}}});

    std::vector<std::string> printedSubtitle() const override;

    QueryFilter filtr_;

private:
    const Table& headers_;
    Action preview_;
};

}  // namespace sp
