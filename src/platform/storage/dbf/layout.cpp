/*
 * Turns a table's declaration into plain text, one line per field, and rebuilds the fields from
 * such text, so that rows can be written without the declaration at hand. It also builds the
 * relative path of a table's file and finds the folders named after years.
 */
#include "platform/storage/dbf/layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/values/failure.h"

namespace sp::storage {

std::string Layout::describe(const Table& table) {
    const auto& year = table.declaration().folderPerYear;
    std::string description;
    for (const AnyField& field : table.declaration().fields) {
        description += fmt::format("{} {} {} {} {:d}\n", field.name, static_cast<int>(field.kind), field.width,
                                   field.decimals, year && year->hash == field.hash);
    }
    return description;
}

Layout::Layout(std::string description) : description_(std::move(description)) {
    std::istringstream lines(description_);
    std::string name;
    int kind = 0;
    int width = 0;
    int decimals = 0;
    bool namesFolder = false;
    while (lines >> name >> kind >> width >> decimals >> namesFolder) {
        if (namesFolder) yearField_ = static_cast<int>(fields_.size());
        // The view points into `description_`, since the next line read overwrites `name`. Any
        // match serves, as only the characters count.
        const auto kept = std::string_view(description_).substr(description_.find(name), name.size());
        fields_.emplace_back(kept, static_cast<Kind>(kind), width, decimals);
    }
    // Must stay last: the journal reads and writes a row's number through the last column.
    fields_.push_back(idField);
}

std::string fileOf(std::string_view table, std::optional<std::int64_t> year) {
    return year ? fmt::format("{}/{}.dbf", *year, table) : fmt::format("{}.dbf", table);
}

std::vector<int> yearFolders(const std::filesystem::path& folder) {
    std::vector<int> years;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        int year = 0;
        std::from_chars(name.data(), name.data() + name.size(), year);
        // Turning the number back into text rejects names that merely start with one: `2024a`
        // parses as 2024, but the texts differ.
        if (name == std::to_string(year) && entry.is_directory()) years.push_back(year);
    }
    if (error) throw Failure(fmt::format("Nie można odczytać folderu {}.", folder.string()));
    std::ranges::sort(years);
    return years;
}

}  // namespace sp::storage
