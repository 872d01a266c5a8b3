#pragma once

#include "data/stocktaking_tables.h"
#include "support/firm.h"

namespace sp::test {

/// Ten boards, six bought at 5 and four at 4; three laths at 2; no glue; and one log in another warehouse.
class SheetTest : public FirmTest {
protected:
    void SetUp() override {
        firm.warehouse("02").name("Plac");
        firm.service("TRANSPORT");
        firm.goods("DESKA").price(20).cost(4.5_d).barcode("5901234123457");
        firm.goods("KLEJ").barcode("2912345000004");
        firm.goods("LATA").cost(2);
        firm.document("PZ").on({2025, 1, 10}).line("DESKA", 10, 4).line("LATA", 3, 2).line({"02", "BAL"}, 1, 99);
        firm.document("PZ").on({2025, 2, 1}).line("DESKA", 6, 5);
        firm.document("WZ").on({2025, 2, 10}).line("DESKA", 6, 20);
    }

    /// Of warehouse "01", today, at purchase prices. Its rows: DESKA at 4, DESKA at 5, KLEJ, LATA.
    static Screen newStocktaking() {
        Screen sheet = openWindow("PlanRemanentu").key(Key::F2);
        top().tick("Wszystkie spichrzy", false).press("OK");
        return sheet;
    }

    static void count(Screen& sheet, int row, std::string_view quantity, std::string_view price = {}) {
        sheet.grid().select(row).activate();
        top().type("Stwierdzono", quantity);
        if (!price.empty()) top().type("W cenie", price);
        top().press("OK");
    }
};

}  // namespace sp::test
