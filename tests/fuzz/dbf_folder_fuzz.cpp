// A firm's folder of DBF files, as another tool or a damaged disk may leave it, opened as the program opens it: the
// index is rebuilt from the files and every row is read. A folder that is refused keeps its files as they were.

#include <vector>

#include "fuzz_files.h"
#include "fuzz_firm.h"
#include "platform/storage/connection.h"
#include "platform/storage/query.h"
#include "platform/values/failure.h"

namespace sp::fuzz {
namespace {

void readEveryRow() {
    for (const Row& item : from(items).orderBy({NAZWA}).rows()) {
        (void)item[INDEX], (void)item[NAZWA], (void)item[OPIS], (void)item[STAN];
        (void)item[DATA], (void)item[USLUGA], (void)item[NUMER];
    }
    for (const Row& header : from(headers).orderBy({ROK, NUMER}).rows()) {
        (void)header[ROK], (void)header[NUMER], (void)header[INDEX], (void)header[OPIS];
    }
}

}  // namespace
}  // namespace sp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sp::fuzz;
    namespace fs = std::filesystem;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const fs::path folder = scratch() / "firma";
    fs::remove_all(folder);
    fs::create_directories(folder / "2025");

    std::vector<std::string> written;
    for (std::size_t at = 0; at < firmFiles.size() && !input.empty(); ++at) {
        const std::size_t end = input.find(fileSeparator);
        written.emplace_back(input.substr(0, end));
        input = end == input.npos ? "" : input.substr(end + fileSeparator.size());
        put(folder / firmFiles[at], written.back());
    }
    try {
        const sp::Connection connection({.folder = folder, .tables = {&items, &headers}});
        readEveryRow();
    } catch (const sp::Failure& failure) {
        for (std::size_t at = 0; at < written.size(); ++at) {
            if (contents(folder / firmFiles[at]) != written[at]) {
                broken(std::string("a refused folder keeps its files, but ") + std::string(firmFiles[at]) +
                       " changed before: " + failure.what());
            }
        }
    }
    return 0;
}
