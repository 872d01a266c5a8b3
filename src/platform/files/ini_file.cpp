/*
 * Holds sections in a vector, which keeps their order, and finds them through `positions_`, which
 * maps an upper-case name to an index. `load` passes the pairs it reads through `update`, so a
 * file gets the same cleaning and the same rule for duplicates as a direct call. The indexes stay
 * right because single sections are never removed; `load` drops everything at once.
 */
#include "platform/files/ini_file.h"

#include <algorithm>

#include "platform/files/code_page.h"
#include "platform/files/file.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"

namespace sp {
namespace {

// Counts the bytes that would be one of the 18 Polish letters in this code page.
long polishLetters(std::string_view bytes, CodePage codePage) {
    const std::string letters = encode("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ", codePage).value();
    return std::ranges::count_if(bytes, [&](char byte) { return letters.find(byte) != std::string::npos; });
}

std::string toUtf8(std::string_view bytes) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // ASCII passes as UTF-8 too. A byte order mark is valid UTF-8, so it is cut off here.
    if (isUtf8(bytes)) return std::string(bytes.substr(bytes.starts_with(byteOrderMark) ? byteOrderMark.size() : 0));
    // Byte 0xEA is ę in 1250 and 0xA9 is ę in 852, and neither is a Polish letter in the other. A
    // tie goes to 1250.
    const bool dos = polishLetters(bytes, CodePage::Dos852) > polishLetters(bytes, CodePage::Windows1250);
    return decode(bytes, dos ? CodePage::Dos852 : CodePage::Windows1250);
}

std::string oneLine(std::string_view value) {
    return text::trim(text::blankLineBreaks(value));
}

std::string keyName(std::string_view key) {
    return oneLine(text::replace(key, "=", " "));
}

}  // namespace

bool IniFile::load(const std::filesystem::path& path) {
    *this = {};
    std::string bytes;
    try {
        bytes = readFile(path);
    } catch (const Failure&) {
        return false;
    }
    std::string section;
    for (const auto& rawLine : text::split(toUtf8(bytes), '\n')) {
        const std::string line = text::trim(rawLine);
        if (line.starts_with(';') || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.find(']') != std::string::npos) {
            // Up to the last bracket: "[a]b]" names the section a]b. A header without entries
            // leaves no section, as only `update` adds one.
            section = line.substr(1, line.rfind(']') - 1);
        } else if (const auto equals = line.find('='); equals != std::string::npos) {
            // Split at the first "=", so a=b=c gives the value b=c. Pairs above the first header
            // go to the section with the empty name.
            update(section, line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return true;
}

void IniFile::save(const std::filesystem::path& path) const {
    std::string content;
    for (const auto& section : sections_) {
        if (!content.empty()) content += "\r\n";
        content += "[" + section.name + "]\r\n";
        for (const auto& entry : section.entries) content += entry.key + "=" + entry.value + "\r\n";
    }
    writeFile(path, content);
}

std::string IniFile::get(std::string_view section, std::string_view key) const {
    const auto& entries = entriesOf(section);
    const auto found = std::ranges::find(entries, text::upper(keyName(key)), &Entry::upperKey);
    return found == entries.end() ? "" : found->value;
}

void IniFile::update(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionName = oneLine(section);
    // The size before `push_back` is the index that the new section will get.
    const auto [position, isNew] = positions_.try_emplace(text::upper(sectionName), sections_.size());
    if (isNew) sections_.push_back({sectionName, {}});

    auto& entries = sections_[position->second].entries;
    Entry entry{keyName(key), "", oneLine(value)};
    entry.upperKey = text::upper(entry.key);
    const auto found = std::ranges::find(entries, entry.upperKey, &Entry::upperKey);
    if (found == entries.end()) {
        entries.push_back(std::move(entry));
    } else {
        // Only the value changes; the entry keeps its place and the first spelling of its key.
        found->value = std::move(entry.value);
    }
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const auto& section : sections_) names.push_back(section.name);
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    for (const auto& entry : entriesOf(section)) names.push_back(entry.key);
    return names;
}

const std::vector<IniFile::Entry>& IniFile::entriesOf(std::string_view section) const {
    static const std::vector<Entry> none;
    const auto position = positions_.find(text::upper(oneLine(section)));
    return position == positions_.end() ? none : sections_[position->second].entries;
}

}  // namespace sp
