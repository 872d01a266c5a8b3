// The XML of a posting scheme, as the table holds it. A scheme read is written back the same.

#include <algorithm>

#include "core/posting_scheme.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sp;
    const SchematKsiegowania scheme =
        SchematKsiegowania::fromXml(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto rules = scheme.toArray();
    const auto again = SchematKsiegowania::fromXml(scheme.toXml()).toArray();
    const auto same = [](const auto& a, const auto& b) {
        return a.symbol == b.symbol && a.postingAccount == b.postingAccount && a.vatAccount == b.vatAccount &&
               a.settlementAccount == b.settlementAccount;
    };
    if (!std::ranges::equal(rules, again, same)) fuzz::broken("a scheme read is written back the same");
    for (const char* symbol : {"WZ", "KFW", "MM-"}) scheme.kontoKsiegowe(symbol);
    return 0;
}
