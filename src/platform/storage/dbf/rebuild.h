#pragma once

#include "platform/storage/dbf/catalogue.h"

namespace sp::storage {

/// Makes the SQLite copy agree with the DBF files and the declarations. It runs on opening, under the writer's lock
/// and after the journal was replayed: before that, a torn write would look like another tool's change.
class Rebuild {
public:
    /// Finds what is out of date. Throws `Failure` when that needs the folder to itself and others are there.
    Rebuild(Sqlite& copy, std::filesystem::path folder, std::vector<const Table*> tables, bool alone);

    bool needed() const { return !outdated_.empty(); }
    /// Inside a transaction.
    void run();

private:
    struct File {
        std::string path;
        std::optional<int> year;
    };

    /// The places of records that get a record number of their own, with the numbers.
    using Renumbering = std::vector<std::pair<std::int64_t, RowId>>;

    std::vector<File> filesOf(const Table& table) const;
    /// Reads the files as they are, and changes none of them.
    void load(const Table& table);
    void createIndexes(const Table& table, bool ofComputedFields);
    /// Brings the files to the declaration and writes the new record numbers: only once every file has been read, so
    /// that a folder refused for one of them keeps them all as they were.
    void adapt(const Table& table);

    Sqlite& copy_;
    std::filesystem::path folder_;
    std::vector<const Table*> tables_;
    std::vector<int> years_;
    std::vector<const Table*> outdated_;
    /// By path.
    std::map<std::string, Renumbering> renumbered_;
};

}  // namespace sp::storage
