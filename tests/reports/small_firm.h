#pragma once

#include "support/firm.h"

namespace sp::test {

/// A few documents whose figures were worked out by hand; today is 18 March 2025.
///
///     10.12.2024  PZ   BETA         100 DESKA at 6
///     15.02       KPZ               10 of them go back
///     16.02       PZ   BETA, euro   50 KLEJ at 0.50 x 4.30 = 2.15
///     20.02       FZ   ALFA         an advance of 50
///     01.03       WZ   ALFA         10 DESKA at 10 less 10%, the advance deducted; invoiced
///     05.03       KWZ               2 of them come back
///     10.03       WZ   BETA, gross  5 KLEJ at 4.92 = 4.00 net
///     12.03       FA   ALFA, euro   2 MONTAŻ at 2.32 x 4.30 = 9.98
///     today       a joined WZ and a pro-forma invoice, which never count, and an offer of DESKA to ALFA
class SmallFirmTest : public FirmTest {
protected:
    SmallFirmTest() {
        firm.goods("DESKA").name("Deska").cost(6).set(towar::LIMIT, 45);
        firm.goods("KLEJ").name("Klej").cost(2);
        firm.service("MONTAŻ");
        Row advance(towars::table);
        advance[towars::FUNKCJA] = "Zaliczka";
        firm.service("ZALICZKA").key().writeTo(advance);
        append(advance);

        const DocumentKey bought = firm.document("PZ", "BETA").on({2024, 12, 10}).line("DESKA", 100, 6);
        firm.correction(bought).on({2025, 2, 15}).change(0, {.quantity = 90});
        firm.document("PZ", "BETA").on({2025, 2, 16}).currency("EUR", 4.30_d).line("KLEJ", 50, 0.50_d);
        firm.document("FZ").on({2025, 2, 20}).line("ZALICZKA", 1, 50);
        // Entered out of the order of their dates.
        firm.document("FA").on({2025, 3, 12}).currency("EUR", 4.30_d).line("MONTAŻ", 2, 2.32_d);
        auto sold = firm.document("WZ").on({2025, 3, 1}).set(obrotyd::PRZED_HAND, "JK");
        sold.line("DESKA", 10, 10, {.discount = 10}).line("ZALICZKA", -1, 50).invoiced("7/2025");
        firm.correction(sold).on({2025, 3, 5}).change(0, {.quantity = 8});
        firm.document("WZ", "BETA").on({2025, 3, 10}).gross().line("KLEJ", 5, 4.92_d);
        firm.document("WZ+").number(9).line("DESKA", 1000, 1);
        firm.document("FP").line("DESKA", 1000, 1);
        firm.document("OF").line("DESKA", 3, 20, {.discount = 5});
    }
};

/// Each row as its cells under these headings, joined by "|".
inline Texts rowsOf(const Screen& screen, const Texts& headings) {
    const GridProbe grid = screen.grid();
    Texts rows(grid.rowCount());
    for (const std::string& heading : headings) {
        const Texts cells = grid.column(heading);
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] += (heading == headings.front() ? "" : "|") + cells[i];
    }
    return rows;
}

}  // namespace sp::test
