#pragma once

#include <set>

#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace sp {

/// A list window, laid out by itself from the top: an optional band, the grid, an optional lower pane, the buttons.
class Plan : public Window {
public:
    ~Plan() override;

    /// Previews the grid's rows, as filtered and sorted, under the window's title.
    virtual void drukuj();

protected:
    Plan(std::string_view title, Size size);

    /// The grid starts with the focus.
    void setGrid(Grid& grid);
    /// A second grid to the right of the first, beyond a splitter; in place of a lower pane.
    void setSideGrid(Grid& side);
    /// A panel above the grid, of the window's width and this height.
    void setBand(Panel& band, int height);
    /// A second grid, under a splitter; several become tab pages.
    void utworzZakladke(Grid& lower, std::string_view title = {});

    RamkaPrzyciskow& ramka();
    void addButtons(std::vector<Button> buttons);

    /// The lines under the printout's title, such as a filter's `describe()`.
    virtual std::vector<std::string> printedSubtitle() const { return {}; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// A list over a query, with a lower pane that follows its current row.
class PlanPodwojny : public Plan {
protected:
    PlanPodwojny(std::string_view title, Size size);

    /// Runs when the current row changes or is re-read; nothing in an empty list.
    virtual void aktualizujPrzegladarkeDodatkowa(const std::optional<Row>& current) = 0;

    ProstaPrzegladarka przegladarka_;
};

/// The marks of a list whose rows the user ticks, with Space or a click on the tick. A window has it as a member.
class PlanZaznaczanie {
public:
    explicit PlanZaznaczanie(ProstaPrzegladarka& grid);
    PlanZaznaczanie(const PlanZaznaczanie&) = delete;

    /// The tick column, to be added where the list wants it.
    Column<Row> column(std::string heading = {});

    bool marked(const Row& row) const;
    void mark(const Row& row, bool on = true);
    void toggleCurrent();
    void markAll();
    /// The marked rows among those on show, read afresh, in the list's order.
    std::vector<Row> rows() const;

    /// May refuse a mark, with a message of its own.
    std::function<bool(const Row&)> mayMark;
    Action bZmiana;

private:
    ProstaPrzegladarka& grid_;
    std::set<RowId> marks_;
};

}  // namespace sp
