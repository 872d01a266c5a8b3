#pragma once

// What the SQLite file knows besides the rows.

#include <map>

#include "platform/storage/dbf/sqlite.h"

namespace sp::storage {

inline constexpr const char* catalogueSchema = R"(
    CREATE TABLE IF NOT EXISTS _tables (name TEXT PRIMARY KEY, layout TEXT, definition TEXT, last_id INTEGER)
        WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS _files (path TEXT PRIMARY KEY, of_table TEXT, stamp TEXT, records INTEGER,
                                       doubtful INTEGER) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS _journal (path TEXT, of_table TEXT, id INTEGER, fresh INTEGER);
)";

/// A DBF file as it was when it last agreed with the copy.
struct KnownFile {
    std::string table;
    std::string stamp;
    std::int64_t records = 0;
    /// It was written through while it did not match its stamp: after a crash, or under another tool's hands. It is
    /// read anew when someone has the folder to himself.
    bool doubtful = false;
};

/// Of a DBF file together with its memos; empty when it is missing.
std::string tableFileStamp(const std::filesystem::path& dbf);

std::map<std::string, KnownFile> knownFiles(Sqlite& copy);
KnownFile knownFile(Sqlite& copy, const std::string& path);
void rememberFile(Sqlite& copy, const std::string& path, const KnownFile& file);

}  // namespace sp::storage
