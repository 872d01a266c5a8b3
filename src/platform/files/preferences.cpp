/*
 * Keeps keys and values in memory and mirrors changes to a file. `get` answers from memory alone,
 * so what another copy of the program stores after `open` is not seen here. `set` and `removeAll`
 * describe their change as a function, which `change` applies first to memory and then to the
 * file's present content.
 */
#include "platform/files/preferences.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>

namespace sp::preferences {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::filesystem::path file;
Values values;

Values read() {
    Values stored;
    std::ifstream in(file, std::ios::binary);
    for (std::string key, value; in >> std::quoted(key) >> std::quoted(value);) stored[key] = value;
    return stored;
}

void write(const Values& stored) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The process number keeps two copies of the program from writing the same draft.
    const std::string draft = file.string() + "." + std::to_string(getpid());
    std::ofstream out(draft, std::ios::binary);
    for (const auto& [key, value] : stored) out << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    out.close();
    // Tested after `close`, so a failed flush also keeps the old file.
    if (out) std::filesystem::rename(draft, file, ignored);
    std::filesystem::remove(draft, ignored);
}

/// The file is read again first, so that a second copy of the program keeps what it stored meanwhile.
void change(const std::function<void(Values&)>& edit) {
    // An edit runs twice, so it must not use up what it captured.
    edit(values);
    if (file.empty()) return;
    Values stored = read();
    edit(stored);
    write(stored);
}

}  // namespace

void open(const std::string& path) {
    file = path;
    values = read();
}

void reset() {
    file.clear();
    values.clear();
}

std::optional<std::string> get(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void set(std::string_view key, std::string_view value) {
    if (get(key) == value) return;
    change([&](Values& all) { all[std::string(key)] = value; });
}

void removeAll(std::string_view prefix) {
    change(
        [&](Values& all) { std::erase_if(all, [&](const auto& entry) { return entry.first.starts_with(prefix); }); });
}

}  // namespace sp::preferences
