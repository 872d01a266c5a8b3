/*
 * Measures opening two registers, and moving down one row in the register of warehouse documents.
 */
#include "harness/bench.h"

namespace sp::bench {
namespace {

void measureOpening(Run& run, std::string_view className) {
    run.measure([&] { test::openWindow(className); }, [] { test::top().close(); });
}

const Work openDocuments("open_documents", [](Run& run) { measureOpening(run, "PlanDokumentowSpichrzu"); });

const Work openInvoices("open_invoices", [](Run& run) { measureOpening(run, "PlanFaktur"); });

const Work moveInRegister("move_in_register", [](Run& run) {
    test::GridProbe documents = test::openWindow("PlanDokumentowSpichrzu").grid();
    // Steps up first so that Down has a row to reach; the second callback then returns to the same
    // starting row.
    documents.key(Key::Up);
    run.measure([&] { documents.key(Key::Down); }, [&] { documents.key(Key::Up); });
});

}  // namespace
}  // namespace sp::bench
