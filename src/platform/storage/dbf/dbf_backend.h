#pragma once

#include <filesystem>

#include "platform/storage/engine/backend.h"

namespace sp::storage {

/// DBF files that hold all the data, with an SQLite file as their index, journal and query engine.
std::unique_ptr<Backend> makeDbfBackend(const std::filesystem::path& folder, std::vector<const Table*> tables);

}  // namespace sp::storage
