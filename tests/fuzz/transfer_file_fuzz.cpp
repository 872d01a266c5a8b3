// A ".mm" file from another installation: as it came, and with its seal made good, so that changes to the body reach
// the reader. What is read must be written back the same.

#include "fuzz_files.h"
#include "platform/values/failure.h"
#include "warehouse_documents/transfer_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sp;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const std::string& bytes : {std::string(input), std::string(input) + fuzz::transferSeal(input)}) {
        try {
            const DokumentMM transfer = transfer_file::decode(bytes);
            if (transfer_file::decode(transfer_file::encode(transfer)) != transfer) {
                fuzz::broken("a transfer that was read is written back the same");
            }
        } catch (const Failure&) {
        }
    }
    return 0;
}
