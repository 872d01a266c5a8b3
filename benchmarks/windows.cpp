/*
 * Defines two timed works, start and open_grid. The second opens a plain window whose query loads
 * the headers of the current accounting year into a six-column grid.
 */
#include "harness/bench.h"
#include "platform/ui/plan.h"

namespace sp::bench {
namespace {

/// The framework's share of a register: a plain list of the year's headers.
class HeadersOfTheYear : public Plan {
public:
    HeadersOfTheYear() : Plan("Dokumenty", {780, 480}) {}

private:
    bool init() override {
        using namespace obrotyd;
        grid_.setColumns({{"Numer", 18, [](const Row& row) { return DocumentKey::of(row).fullNumber(); }},
                          {"Data", 10, DATA_DOK},
                          {"Kontrahent", 25, NAZWA_SKR},
                          {"Faktura", 14, FAKTURA},
                          {"Netto", 12, WARTOSC_D},
                          {"Brutto", 12, WARTOSC_F}});
        grid_.setQuery(from(table).where(ROK == RokKsiegowy()));
        setGrid(grid_);
        grid_.skoczNaKoniec();
        return true;
    }

    ProstaPrzegladarka grid_;
};

// The firm is closed outside the measured part, so that only startProgram is timed.
const Work start("start", [](Run& run) {
    run.closeFirm();
    run.measure([&] { startProgram(run.options()); });
});

// Closing goes in as a function of its own, apart from the opening that is measured.
const Work openGrid("open_grid", [](Run& run) {
    run.measure([] { test::act([] { open<HeadersOfTheYear>(); }); }, [] { test::top().close(); });
});

}  // namespace
}  // namespace sp::bench
