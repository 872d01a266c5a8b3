/*
 * Fills in filter dialogs and checks which rows then pass. A QueryFilter turns its ticked criteria
 * into a condition for a query, a RowFilter into a test for rows in memory. Both change when the
 * dialog is closed with OK.
 */
#include "platform/ui/filter.h"

#include "sample_list.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

class Filter : public PartsTest {};

TEST_F(Filter, AppliesTheTickedCriteriaOfTheLastOk) {
    addFewParts();
    QueryFilter filter;
    filter.add<PoleTekstowe>(
        "Początek kodu", [](const std::string& start) { return startsWith(part::CODE, start); }, {}, 10);
    filter.addChoice("Numery", {{"małe", part::NUMBER < 100}, {"duże", part::NUMBER >= 100}}, {.on = true});
    filter.addSwitch("Tylko te, których nie ma wcale", Condition::never());
    filter.nextColumn();
    filter.addAmount("Cena", {.unit = "zł"},
                     [](Comparison sign, Decimal price) { return Condition(part::PRICE, sign, price); });
    filter.addPeriod("Data dodania", part::ADDED, {2025, 3, 15}, {});
    const auto codes = [&] {
        Texts found;
        for (const Row& row : from(part::table).where(filter.condition()).rows()) found.push_back(row[part::CODE]);
        return found;
    };
    int applied = 0;
    const auto dialog = [&] {
        act([&] { filter.ustawFiltr([&] { ++applied; }); });
        return window("Wybierz filtr");
    };
    EXPECT_THAT(codes(), ElementsAre("C", "A", "B"));

    // Typing a value does not tick its criterion: C is still found although the start "B" is
    // filled in.
    dialog().type("Początek kodu", "B").tick("Od").tick("Do").screenshot("filter").press("OK");
    EXPECT_THAT(codes(), ElementsAre("C", "B"));
    // Would leave no rows if it were kept, but cancelling drops it and does not call the callback.
    dialog().tick("Tylko te, których nie ma wcale").press("Anuluj");
    dialog().tick("Do", false).tick("Cena").choose("Cena (znak)", "<=").type("Cena", "1,5").press("OK");

    EXPECT_THAT(codes(), ElementsAre("C"));
    EXPECT_THAT(filter.describe(), ElementsAre("Numery: małe", "Cena: <= 1,50 zł", "Data dodania od: 15.03.2025"));
    EXPECT_EQ(applied, 2);
    // The value of an unticked criterion is remembered for the next opening.
    EXPECT_EQ(dialog().value("Początek kodu"), "B");
}

TEST_F(Filter, ATestOfRowsIsASnapshot) {
    RowFilter<int> filter;
    filter.add<PoleObrotowe>(
        "Od", [](int row, int least) { return row >= least; }, {5, true}, 0, 99);
    // Keeps the limit of 5 after the dialog raises it to 8, so 6 passes here and fails in a test
    // taken later.
    const auto before = filter.test();

    act([&] { filter.ustawFiltr({}); });
    window("Wybierz filtr").type("Od", "8").press("OK");

    EXPECT_TRUE(before(6));
    EXPECT_FALSE(before(4));
    EXPECT_FALSE(filter.test()(6));
}

}  // namespace
}  // namespace sp::test
