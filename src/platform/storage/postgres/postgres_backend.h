#pragma once

#include "platform/storage/engine/backend.h"

namespace sp::storage {

/// Tables in the current schema of a PostgreSQL database, with advisory locks.
std::unique_ptr<Backend> makePostgresBackend(const std::string& url, std::vector<const Table*> tables);

}  // namespace sp::storage
