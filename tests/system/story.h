#pragma once

// What the stories across the program have in common: the main window, whose menus they go through, a grid's rows
// read as text, and the stock at a date as the clerk reads it.

#include "support/firm.h"
#include "support/main_window_test.h"

namespace sp::test {

class StoryTest : public MainWindowTest {
protected:
    /// Each row's cells under these headings, joined by "|".
    static Texts rowsOf(const GridProbe& grid, const Texts& headings) {
        Texts rows;
        for (int row = 0; row < grid.rowCount(); ++row) {
            std::string cells;
            for (const std::string& heading : headings) {
                cells += (&heading == &headings.front() ? "" : "|") + grid.cell(row, heading);
            }
            rows.push_back(cells);
        }
        return rows;
    }

    /// "Stany spichrzowe" of the current warehouse at the end of the day, at purchase prices: index|stock|value.
    static Texts stockOn(std::string_view day, bool preventNegative = false) {
        mainMenu({"Spichrz", "Stany spichrzowe na dzień"});
        top().type("Na dzień", day).tick("Zapobiegaj ujemnym stanom", preventNegative).press("OK");
        Screen list = window("Stany spichrzowe");
        Texts rows = rowsOf(list.grid(), {"Indeks", "Stan", "Wartość"});
        list.close();
        return rows;
    }
};

}  // namespace sp::test
