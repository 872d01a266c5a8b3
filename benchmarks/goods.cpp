/*
 * Times the opening of the goods window, which is closed again between repeats.
 */
#include "harness/bench.h"

namespace sp::bench {
namespace {

const Work openGoods("open_goods", [](Run& run) {
    run.measure([] { test::openWindow("PlanTowarow"); }, [] { test::top().close(); });
});

}  // namespace
}  // namespace sp::bench
