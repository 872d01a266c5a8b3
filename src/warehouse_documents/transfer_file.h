#pragma once

// The ".mm" file, which is described in docs/file-formats.md.

#include "warehouse_documents/transfer.h"

namespace sp::transfer_file {

std::string encode(const DokumentMM& transfer);
/// Throws `Failure`, with the reason, for a file that is foreign, cut off or changed.
DokumentMM decode(std::string_view bytes);

/// "MM- 15-2025.mm", or "MM- 15-3-2025.mm" for a document numbered by the month.
std::string proposedName(const DocumentKey& key);

}  // namespace sp::transfer_file
