#include "harness/bench.h"
#include "support/entry_driver.h"

namespace sp::bench {
namespace {

/// From the menu to the refreshed window with its first line.
const Work newInvoice("new_invoice", [](Run& run) {
    const std::string customer =
        from(klient::table).where(klient::BLOKADA == false && klient::WALUTA == "").last().value()[klient::NAZWA_SKR];
    // An invoice takes only services, so the picker must open on a warehouse that has some.
    const std::string mainWarehouse = settings().cDomyslnySpichrz;
    const Row service = from(towar::table).where(towar::TOWAR == false).first().value();
    changeSettings([&](Settings& all) { all.cDomyslnySpichrz = service[towar::SPICHRZ]; });

    run.measure(
        [&] {
            test::openWindow("FakturowanieUslug").type("Kontrahent", customer).press("Dodaj");
            test::top().grid().activate();
            test::top().press("OK");
        },
        [] {
            test::top().press("Usuń dok.");
            test::answerYes("usunąć fakturę");
        });
    changeSettings([&](Settings& all) { all.cDomyslnySpichrz = mainWarehouse; });
});

}  // namespace
}  // namespace sp::bench
