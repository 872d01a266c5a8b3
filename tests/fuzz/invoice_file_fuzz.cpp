// An invoice to import, as a file of another program gives it.

#include "fuzz_files.h"
#include "invoices/invoice_file.h"
#include "platform/values/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sp;
    const std::string path = fuzz::scratch() / "faktura.ini";
    fuzz::put(path, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        InvoiceFile::read(path);
    } catch (const Failure&) {
    }
    return 0;
}
