#pragma once

#include <filesystem>

#include "platform/storage/engine/cell.h"

namespace sp::storage {

/// The fields of a table as its DBF files hold them. The SQLite file keeps it as text, so that the journal can be
/// replayed even by a program whose declarations have changed since.
class Layout {
public:
    static std::string describe(const Table& table);

    explicit Layout(std::string description);
    Layout(const Layout&) = delete;

    /// The declared fields, then the record number.
    const std::vector<AnyField>& fields() const { return fields_; }
    /// The place of the field that names the folder.
    std::optional<int> yearField() const { return yearField_; }

private:
    /// Holds the names of the fields.
    std::string description_;
    std::vector<AnyField> fields_;
    std::optional<int> yearField_;
};

/// The path of a table's DBF file within the data folder.
std::string fileOf(std::string_view table, std::optional<std::int64_t> year);

/// The folders within the data folder that are named by a year, in order.
std::vector<int> yearFolders(const std::filesystem::path& folder);

}  // namespace sp::storage
