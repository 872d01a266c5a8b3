#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sp {

/// Sections of `key=value` lines, kept in the order in which they were first set. Names ignore case. An entry is one
/// trimmed line: line breaks in it, and "=" in a key, become blanks.
class IniFile {
public:
    /// Reads UTF-8, or else whichever of the code pages 1250 and 852 gives more Polish letters. A missing or unreadable
    /// file answers false and leaves no sections.
    bool load(const std::filesystem::path& path);
    /// UTF-8 with CR LF, whole or not at all; throws `Failure`.
    void save(const std::filesystem::path& path) const;

    /// "" when the section or the key is missing.
    std::string get(std::string_view section, std::string_view key) const;
    void update(std::string_view section, std::string_view key, std::string_view value);

    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

private:
    struct Entry {
        std::string key;
        std::string upperKey;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    const std::vector<Entry>& entriesOf(std::string_view section) const;

    std::vector<Section> sections_;
    /// By upper-case name: an export has a section for each of thousands of documents.
    std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace sp
