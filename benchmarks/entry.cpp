#include "harness/bench.h"
#include "support/entry_driver.h"

namespace sp::bench {
namespace {

/// From the choice in the picker, through the line's dialog, to the refreshed window of a WZ that has so many lines.
void measureNextLine(Run& run, int linesBefore) {
    test::Screen document = test::newDocument("WZ", from(klient::table).last().value()[klient::NAZWA_SKR]);
    document.press("Dodaj");
    const Row goods = requireGoods({settings().cDomyslnySpichrz, test::top().grid().current("Indeks")});
    const Decimal lent = linesBefore + 1;
    update(goods, [&](Row& item) { item[towar::STAN] += lent; });

    const auto addChosen = [] {
        test::top().grid().activate();
        test::top().press("OK");
    };
    for (int line = 0; line < linesBefore; ++line) {
        addChosen();
        document.press("Dodaj");
    }
    run.measure(addChosen, [&] {
        document.press("Usuń");
        test::answerYes("usunąć ten towar");
        document.press("Dodaj");
    });

    test::top().press("Anuluj");
    document.press("Usuń dok.");
    test::answerYes("usunąć dokument");
    update(goods, [&](Row& item) { item[towar::STAN] -= lent; });
}

const Work addLine("add_line", [](Run& run) { measureNextLine(run, 1); });
const Work addHundredthLine("add_line_100", [](Run& run) { measureNextLine(run, 99); });

}  // namespace
}  // namespace sp::bench
