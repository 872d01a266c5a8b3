#pragma once

#include "platform/storage/dbf/catalogue.h"
#include "platform/storage/dbf/layout.h"

namespace sp::storage {

/// The list of rows that were committed to the SQLite file and may not have reached the DBF files yet. All of it
/// runs under the writer's lock.
class Journal {
public:
    struct Entry {
        const Table* table;
        /// Nothing for a table of one file.
        std::optional<int> year;
        RowId id;
        /// The row is new, so no file has a record for it.
        bool fresh;
    };

    Journal(Sqlite& copy, std::filesystem::path folder) : copy_(copy), folder_(std::move(folder)) {}

    /// Inside the transaction that touched the rows.
    void record(std::span<const Entry> entries);
    /// Outside a transaction: brings everyone's listed rows to the DBF files as they now stand, and forgets them once
    /// the files are synced. It may be cut short and repeated any number of times.
    void writeThrough();

    /// After tables were created anew.
    void forgetLayouts() { layouts_.clear(); }
    /// Only with a write-ahead log can a commit be cheaper than durable and still safe.
    void setWriteAhead(bool writeAhead) { writeAhead_ = writeAhead; }

    /// A row of one file that waits to be written to it.
    struct Pending {
        RowId id;
        bool fresh;
    };

private:
    KnownFile writeFile(const std::string& path, const std::string& table, std::span<const Pending> rows);
    void forget(const std::map<std::string, KnownFile>& written);
    const Layout& layoutOf(const std::string& table);

    Sqlite& copy_;
    std::filesystem::path folder_;
    std::map<std::string, Layout> layouts_;
    bool writeAhead_ = false;
};

}  // namespace sp::storage
