// "Ustawienia.ini" as a person or another program may have edited it. With no firm open, the rules are read from the
// working folder.

#include <unistd.h>

#include "fuzz_files.h"
#include "posting/posting_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sp;
    static const bool moved = ::chdir(fuzz::scratch().c_str()) == 0;
    if (!moved) fuzz::broken("the scratch folder can be entered");
    fuzz::put("Ustawienia.ini", std::string_view(reinterpret_cast<const char*>(data), size));
    const PostingRules rules;
    for (const std::string& symbol : PostingRules::covered.members()) rules.of(symbol);
    rules.of("MM-");
    return 0;
}
