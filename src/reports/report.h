#pragma once

#include "platform/ui/filter.h"
#include "platform/ui/plan.h"
#include "platform/ui/search_window.h"

namespace sp {

/// A list window over rows that were worked out in memory. It filters, searches, sorts and prints them.
template <class R>
class Report : public Plan {
protected:
    explicit Report(std::string_view title) : Plan(title, {795, 500}) { setGrid(grid_); }

    /// Replaces the rows. The filter and the sort stay.
    void showRows(std::vector<R> rows) {
        grid_.setRows(std::move(rows));
        aktualizujFiltr();
    }

    Button printButton() {
        return {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }};
    }
    Button filterButton() {
        return {"Filtry", Icon::Filter, Key::F6,
                [this] { filtr_.ustawFiltr(guarded([this] { aktualizujFiltr(); }), Key::F2); }};
    }
    Button searchButton(Key key, std::vector<OknoSzukania::InCell<R>> places) {
        return {"Wyszukaj", Icon::Search, key,
                [this, places = std::move(places)] { OknoSzukania::open(grid_, places); }};
    }

    std::vector<std::string> printedSubtitle() const override { return filtr_.describe(); }

    Przegladarka<R> grid_;
    RowFilter<R> filtr_;

private:
    void aktualizujFiltr() {
        grid_.setFilter(filtr_.test());
        grid_.setPosition(0);
    }
};

}  // namespace sp
