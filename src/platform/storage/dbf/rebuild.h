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

    std::vector<File> filesOf(const Table& table) const;
    void load(const Table& table);
    void createIndexes(const Table& table, bool ofComputedFields);

    Sqlite& copy_;
    std::filesystem::path folder_;
    std::vector<const Table*> tables_;
    std::vector<int> years_;
    std::vector<const Table*> outdated_;
};

}  // namespace sp::storage
