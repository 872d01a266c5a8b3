#pragma once

#include <filesystem>

#include "platform/storage/table.h"

namespace sp {

/// Keeps the firm's storage open; a process has one at a time. Opening creates missing tables, fields and orders,
/// keeps all rows, and finishes what a crash left undone. Throws `Failure` with the reason.
class Connection {
public:
    struct Options {
        /// Holds the DBF files, unless the tables are on a server.
        std::filesystem::path folder;
        /// A PostgreSQL URL; empty for DBF files.
        std::string url;
        std::vector<const Table*> tables;
        /// How long a lock is waited for outside a transaction.
        int lockWaitMs = 2000;
    };

    explicit Connection(const Options& options);
    Connection(const Connection&) = delete;
    ~Connection();

    /// Makes a DBF folder fit to be shared by several machines, or returns it to the faster mode of one.
    static void setSharedBetweenMachines(bool shared);
};

}  // namespace sp
