/*
 * Supplies a parts table, its grid columns, an editor window and a fixture that fills and shows
 * the table. A test adds rows with addFewParts, addManyParts or its own make calls, then calls
 * openList, which builds a list sorted by number and returns a driver for it. Rows live in the
 * fixture's TestStorage, and withCode reads one back so a test can check what was stored.
 */
#pragma once

// A small register with a list window and an editor, for the tests of the framework's lists.

#include "platform/ui/edit_window.h"
#include "platform/ui/plan.h"
#include "platform/values/text.h"
#include "support/driver.h"
#include "support/test_storage.h"

namespace sp::test {

namespace part {
inline constexpr auto CODE = textField("CODE", 10);
inline constexpr auto NAME = textField("NAME", 50);
inline constexpr auto NUMBER = intField("NUMBER", 9);
inline constexpr auto PRICE = decimalField("PRICE", 16, 4);
inline constexpr auto ADDED = dateField("ADDED");
inline const Table table({"PART", {CODE, NAME, NUMBER, PRICE, ADDED}, {{"CODE", {CODE}, true}, {"NUMBER", {NUMBER}}}});

inline Row make(const std::string& code, const std::string& name, int number, Decimal price = 0) {
    Row row(table);
    row[CODE] = code;
    row[NAME] = name;
    row[NUMBER] = number;
    row[PRICE] = price;
    // The date follows from the number, so it is predictable: number 30 gives 31 March 2025.
    // Numbers 300 apart share a date.
    row[ADDED] = Date(2025, 3, 1) + number % 300;
    return row;
}

inline Row withCode(const std::string& code) {
    // The code must exist in the table, because the result is unwrapped without a check.
    return from(table).where(CODE == code).first().value();
}

inline std::vector<Column<Row>> columns() {
    return {{"Kod", 10, CODE}, {"Nazwa", 50, NAME}, {"Numer", 9, NUMBER}, {"Cena\nnetto", 12, PRICE, {.summed = true}}};
}
}  // namespace part

class PartEditor : public OknoEdycji {
public:
    explicit PartEditor(Row row) : OknoEdycji("Część", std::move(row)) {}

private:
    void TworzPola() override {
        setSize({400, 150});
        FormColumn rows = form().column({10, 115}, 80);
        // Only code, name and price are bound; the editor has no field for NUMBER or ADDED.
        rows.add("Kod", bind(code_, part::CODE), 100);
        rows.add("Nazwa", bind(name_, part::NAME), 300);
        rows.add("Cena", bind(price_, part::PRICE), 100);
    }
    // nieprawidlowePole runs only when the code is missing, and its result then becomes the
    // answer.
    bool PolaWypelnione() override { return !code_.brakWartosci() || nieprawidlowePole("Brak kodu", code_); }
    // Matches rows that already hold the code now in the field.
    std::optional<Condition> IstniejeKluczSQL() override { return part::CODE == code_.pobierzDana(); }

    PoleTekstowe code_{10};
    PoleTekstowe name_{50};
    PoleZlotowki price_;
};

/// A list window that a test furnishes.
template <class GridType>
class TestList : public Plan {
public:
    // Members are constructed before the constructor body runs, so grid exists by the time it is
    // handed over.
    TestList() : Plan("Lista", {600, 400}) { setGrid(grid); }

    using Plan::addButtons;
    using Plan::setBand;

    GridType grid;
};

class PartsTest : public WindowTest {
protected:
    using List = TestList<ProstaPrzegladarka>;

    void addFewParts() {
        // Added out of order on purpose of sorting checks: by number they run A, B, C, BB, but by
        // code A, B, BB, C.
        appendAll({part::make("C", "Śruba", 30, 1.5_d), part::make("A", "Zawias", 10, 12),
                   part::make("BB", "Sworzeń", 200, 0.25_d), part::make("B", "Łata", 20, 7)});
    }

    /// Their numbers run from 1.
    void addManyParts(int count) {
        std::vector<Row> rows;
        // Codes are not padded, so as text P10 sorts before P2. The price equals the number, so
        // four parts sum to 10.
        for (int n = 1; n <= count; ++n) rows.push_back(part::make("P" + std::to_string(n), "Część", n, n));
        appendAll(rows);
    }

    // furnish runs after the columns and query are set and before the window is shown, so it can
    // replace either of them or add buttons and a band.
    Screen openList(const std::function<void(List&)>& furnish = {}) {
        act([&] {
            list = build<List>();
            list->grid.setColumns(part::columns());
            list->grid.setQuery(from(part::table).orderBy({part::NUMBER}));
            if (furnish) furnish(*list);
            list->show();
        });
        return window("Lista");
    }

    // Declared before list, so it is destroyed after the fixture has let go of the window.
    TestStorage storage{{&part::table}};
    std::shared_ptr<List> list;
};

}  // namespace sp::test
