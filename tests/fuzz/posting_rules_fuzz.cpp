// "Ustawienia.ini" as a person or another program may have edited it. With no firm open, the rules are read from the
// working folder, which is the scratch folder only while they are read: libFuzzer keeps its files in its own.

#include <unistd.h>

#include "fuzz_files.h"
#include "posting/posting_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sp;
    static const std::filesystem::path own = std::filesystem::current_path();
    fuzz::put(fuzz::scratch() / "Ustawienia.ini", std::string_view(reinterpret_cast<const char*>(data), size));
    if (::chdir(fuzz::scratch().c_str()) != 0) fuzz::broken("the scratch folder can be entered");
    const PostingRules rules;
    if (::chdir(own.c_str()) != 0) fuzz::broken("the working folder can be entered again");
    for (const std::string& symbol : PostingRules::covered.members()) rules.of(symbol);
    rules.of("MM-");
    return 0;
}
