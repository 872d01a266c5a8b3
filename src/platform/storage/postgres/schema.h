#pragma once

#include "platform/storage/postgres/server.h"

namespace sp::storage {

/// Inside a transaction: creates the tables, columns and indexes that are missing, and widens numbers. Each table's
/// comment holds the hash of its declaration, so an unchanged one costs nothing and takes no lock.
void updateSchema(Server& server, const std::vector<const Table*>& tables);

}  // namespace sp::storage
