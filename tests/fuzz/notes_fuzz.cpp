// The notes of a header, as the storage gives them back: one text, or two parts as XML. Two parts that were written
// are read back as they were.

#include <algorithm>

#include "data/notes.h"
#include "fuzz_files.h"
#include "platform/files/code_page.h"
#include "platform/values/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sp;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    dekodujNotatki(input);

    // What a clerk can type: any UTF-8 text of printable characters, tabs and line ends.
    const bool typeable =
        isUtf8(input) && std::ranges::none_of(input, [](char letter) {
            return static_cast<unsigned char>(letter) < 0x20 && letter != '\t' && letter != '\r' && letter != '\n';
        });
    if (!typeable) return 0;
    const std::size_t middle = input.find('|');
    const NoteParts parts{std::string(input.substr(0, middle)),
                          middle == input.npos ? "" : std::string(input.substr(middle + 1))};
    if (text::blank(parts.first) && text::blank(parts.second)) return 0;
    if (dekodujNotatki(zakodujNotatki(parts)) != parts) fuzz::broken("notes read back as they were written");
    return 0;
}
