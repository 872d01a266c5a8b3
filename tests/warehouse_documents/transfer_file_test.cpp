/*
 * Checks that a transfer document survives encoding and decoding unchanged, and that damaged or
 * unacceptable content ends in a Failure.
 */
#include "warehouse_documents/transfer_file.h"

#include <gtest/gtest.h>

#include "platform/values/failure.h"

namespace sp::transfer_file {
namespace {

// Holds the awkward values on purpose: quotes, markup characters, a leading space, empty texts, a
// line break and a negative vatCode.
DokumentMM sample() {
    return {
        .key = {2025, "MM-", 3, 15},
        .cKontrahent = "\"Żuraw\" & <syn>",
        .dDataDokumentu = {2025, 3, 18},
        .aTowar = {{{"01", "DESKA"}, " Deska żółta", "m2", 12.3456_d, 0.125_d, 7}, {{"02", "7"}, "", "", 0, 3, -1}},
        .cNotatki = "pierwszy\r\ndrugi",
    };
}

TEST(TransferFile, ReadsBackWhatWasWritten) {
    EXPECT_EQ(decode(encode(sample())), sample());
    EXPECT_EQ(proposedName(sample().key), "MM- 15-3-2025.mm");
    EXPECT_EQ(proposedName({2025, "MM-", 0, 15}), "MM- 15-2025.mm");
}

// Flips the lowest bit of each byte in turn and cuts the file at each length, from empty to one
// byte short.
TEST(TransferFile, RefusesAFileCutOffOrChangedAtAnyByte) {
    const std::string bytes = encode(sample());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string garbled = bytes;
        garbled[at] ^= 1;
        EXPECT_THROW(decode(garbled), Failure) << at;
        EXPECT_THROW(decode(bytes.substr(0, at)), Failure) << at;
    }
}

// The values are changed before encoding, so no byte is damaged and the content itself must be
// refused.
TEST(TransferFile, RefusesASealedLineThatCouldNotBeReceived) {
    DokumentMM unknownRate = sample();
    unknownRate.aTowar[0].vatCode = 23;
    EXPECT_THROW(decode(encode(unknownRate)), Failure);

    DokumentMM noIndex = sample();
    noIndex.aTowar[1].goods.index.clear();
    EXPECT_THROW(decode(encode(noIndex)), Failure);
}

}  // namespace
}  // namespace sp::transfer_file
