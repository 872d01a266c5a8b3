#include "platform/storage/dbf/journal.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "platform/storage/dbf/dbf_file.h"
#include "platform/storage/engine/sql.h"

namespace sp::storage {
namespace {

/// Past this many records of a file for each changed row, bisecting for the rows costs less than reading the file.
constexpr std::int64_t rowsPerPass = 64;
/// From this many rows of a file on, those that lie close together in their numbers are read in one statement.
constexpr std::int64_t rowsReadTogether = 256;
/// At most so many records are held in memory at once.
constexpr std::size_t rowsInMemory = 4096;

/// Finds the record that carries a row's number. Records nearly always lie in the order of their numbers; when one
/// does not, or the file cannot be trusted, the whole file is read.
class RecordFinder {
public:
    RecordFinder(DbfFile& file, bool trusted) : file_(file), column_(file.column(idField)) {
        if (!trusted) scan();
    }

    std::optional<std::int64_t> find(RowId id, bool fresh) {
        if (!places_) {
            if (fresh) return std::nullopt;
            if (const auto place = bisect(id)) return place;
            scan();
        }
        const auto found = places_->find(id);
        return found == places_->end() ? std::nullopt : std::optional(found->second);
    }

    /// The record at a place that `find` answered, where finding it read it.
    std::optional<std::string> held(std::int64_t place) {
        if (last_ && last_->first == place) return std::exchange(last_, std::nullopt)->second;
        return std::nullopt;
    }

private:
    /// Rows are asked for in the order of their numbers, so each lies after the one before, and mostly close to it:
    /// after the first, the search gallops from there before it halves, and a bulk change reads a few records per row,
    /// not a score.
    std::optional<std::int64_t> bisect(RowId id) {
        std::int64_t low = next_;
        std::int64_t high = file_.count();
        const auto hit = [&](std::int64_t place, const std::string& record) -> std::optional<std::int64_t> {
            if (file_.deleted(place, record)) return std::nullopt;
            next_ = place + 1;
            last_ = {place, record};
            return place;
        };
        for (std::int64_t step = 1; next_ > 0 && low + step - 1 < high; step *= 2) {
            const std::int64_t probe = low + step - 1;
            const std::string record = file_.read(probe);
            const RowId there = DbfFile::idIn(record, column_);
            if (there == id) return hit(probe, record);
            if (there > id) {
                high = probe;
                break;
            }
            low = probe + 1;
        }
        while (low < high) {
            const std::int64_t middle = (low + high) / 2;
            const std::string record = file_.read(middle);
            const RowId there = DbfFile::idIn(record, column_);
            if (there == id) return hit(middle, record);
            if (there < id) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return std::nullopt;
    }

    /// Of several live records with one number the first is the row. The others are copies made by another tool, and
    /// lose the number here, or bisecting could take one of them for the row.
    void scan() {
        places_.emplace();
        std::unordered_map<RowId, std::int64_t> deleted;
        file_.forEach([&](std::int64_t place, std::string_view record) {
            const RowId id = DbfFile::idIn(record, column_);
            if (record.front() == '*') {
                deleted.emplace(id, place);
            } else if (id != 0 && !places_->emplace(id, place).second) {
                std::string copy(record);
                file_.putNumber(copy, column_, idField, 0);
                file_.write(place, copy);
            }
        });
        places_->merge(deleted);
    }

    DbfFile& file_;
    const DbfFile::Column& column_;
    std::optional<std::unordered_map<RowId, std::int64_t>> places_;
    /// Where the search for the next row starts.
    std::int64_t next_ = 0;
    std::optional<std::pair<std::int64_t, std::string>> last_;
};

/// Calls `run` for each run of rows whose records follow one another in the file, with its first row and length.
void forEachRun(const std::vector<std::optional<std::int64_t>>& places,
                const std::function<void(std::size_t first, std::size_t count)>& run) {
    for (std::size_t first = 0; first < places.size();) {
        std::size_t end = first + 1;
        if (!places[first]) {
            first = end;
            continue;
        }
        while (end < places.size() && places[end] && *places[end] == *places[end - 1] + 1) ++end;
        run(first, end - first);
        first = end;
    }
}

std::string idList(std::span<const Journal::Pending> rows) {
    std::string list = "[";
    for (const auto& row : rows) list += fmt::format("{}{}", list.size() > 1 ? "," : "", row.id);
    return list + "]";
}

}  // namespace

void Journal::record(std::span<const Entry> entries) {
    const std::string insert = "INSERT INTO _journal VALUES ($1, $2, $3, $4)";
    for (const Entry& entry : entries) {
        const std::string_view table = entry.table->name();
        copy_.run(insert, {textCell(fileOf(table, entry.year)), textCell(table), numberCell(entry.id),
                           numberCell(entry.fresh)});
    }
}

void Journal::writeThrough() {
    // Each file's rows in the order of their numbers, each once, as new if any step made it. The rows of one file
    // mostly follow one another, and sorting them here costs less than grouping them in SQLite.
    std::map<std::pair<std::string, std::string>, std::vector<Pending>> pending;
    auto last = pending.end();
    copy_.run("SELECT path, of_table, id, fresh FROM _journal", {}, [&](const Answer& answer) {
        if (last == pending.end() || last->first.first != answer.text(0) || last->first.second != answer.text(1))
            last = pending.try_emplace({std::string(answer.text(0)), std::string(answer.text(1))}).first;
        last->second.push_back({answer.number(2), answer.number(3) != 0});
    });
    if (pending.empty()) return;
    for (auto& entry : pending) {
        std::vector<Pending>& listed = entry.second;
        std::ranges::sort(listed, [](const Pending& a, const Pending& b) {
            return a.id < b.id || (a.id == b.id && a.fresh > b.fresh);
        });
        listed.erase(std::ranges::unique(listed, {}, &Pending::id).begin(), listed.end());
    }

    std::map<std::string, KnownFile> written;
    for (const auto& [file, rows] : pending) written[file.first] = writeFile(file.first, file.second, rows);
    forget(written);
}

KnownFile Journal::writeFile(const std::string& path, const std::string& table, std::span<const Pending> rows) {
    const Layout& layout = layoutOf(table);
    const std::vector<AnyField>& fields = layout.fields();
    const std::filesystem::path fullPath = folder_ / path;
    const KnownFile known = knownFile(copy_, path);
    const std::string stamp = tableFileStamp(fullPath);
    const bool trusted = stamp == known.stamp;
    if (stamp.empty()) DbfFile::prepare(fullPath, fields);

    DbfFile file(fullPath, known.records);
    std::vector<const DbfFile::Column*> columns;
    columns.reserve(fields.size());
    for (const AnyField& field : fields) columns.push_back(&file.column(field));
    // Bisecting reads a score of records for each row; for many rows one pass over the file reads fewer.
    const auto stored = std::ranges::count_if(rows, [](const Pending& row) { return !row.fresh; });
    RecordFinder finder(file, trusted && stored * rowsPerPass < known.records);

    // The row as the copy holds it goes into its record; a row that is not in this file leaves the record deleted.
    const auto fill = [&](std::string& record, const Answer& answer) {
        const bool here = !layout.yearField() || fileOf(table, answer.number(*layout.yearField())) == path;
        for (int at = 0; here && at < std::ssize(fields); ++at) {
            if (isText(fields[at].kind)) {
                file.putText(record, *columns[at], answer.text(at));
            } else {
                file.putNumber(record, *columns[at], fields[at], answer.number(at));
            }
        }
        return here;
    };
    // Even a row that was gone before it came here gets a record, which keeps its number from being reused.
    const auto put = [&](std::string& record, RowId id, bool here) {
        file.putNumber(record, *columns.back(), idField, id);
        DbfFile::setDeleted(record, !here);
    };

    const std::string range =
        fmt::format("SELECT {} FROM {} WHERE ID >= $1 AND ID <= $2", columnList(fields), identifier(table));
    const std::string listed = fmt::format("SELECT {} FROM {} WHERE ID IN (SELECT value FROM json_each($1))",
                                           columnList(fields), identifier(table));
    // The rows are taken a chunk at a time: their records are read and written a run of neighbours at a time, and
    // their rows are read from the copy in one statement.
    for (std::size_t start = 0; start < rows.size(); start += rowsInMemory) {
        const std::span<const Pending> chunk = rows.subspan(start, std::min(rows.size() - start, rowsInMemory));
        std::vector<std::optional<std::int64_t>> places;
        std::vector<std::string> records;
        std::unordered_map<RowId, std::size_t> at;
        for (const Pending& row : chunk) {
            at.emplace(row.id, places.size());
            places.push_back(finder.find(row.id, row.fresh));
            records.push_back(places.back() ? finder.held(*places.back()).value_or("") : file.blankRecord());
        }
        forEachRun(places, [&](std::size_t first, std::size_t count) {
            // Bisecting has read some of them already.
            for (std::size_t end = first + count; first < end;) {
                std::size_t unread = first;
                while (unread < end && records[unread].empty()) ++unread;
                if (unread > first) {
                    const std::string read = file.read(*places[first], std::int64_t(unread - first));
                    const std::size_t size = read.size() / (unread - first);
                    for (std::size_t row = first; row < unread; ++row)
                        records[row] = read.substr((row - first) * size, size);
                }
                first = std::max(unread, first + 1);
            }
        });

        std::vector<bool> here(chunk.size());
        const auto take = [&](const Answer& answer) {
            const auto found = at.find(answer.number(std::ssize(fields) - 1));
            if (found != at.end()) here[found->second] = fill(records[found->second], answer);
        };
        if (std::ssize(chunk) >= rowsReadTogether && 2 * std::ssize(chunk) > chunk.back().id - chunk.front().id) {
            copy_.run(range, {numberCell(chunk.front().id), numberCell(chunk.back().id)}, take);
        } else {
            copy_.run(listed, {textCell(idList(chunk))}, take);
        }

        for (std::size_t row = 0; row < chunk.size(); ++row) put(records[row], chunk[row].id, here[row]);
        forEachRun(places, [&](std::size_t first, std::size_t count) {
            std::string run;
            run.reserve(count * records[first].size());
            for (std::size_t row = first; row < first + count; ++row) run += records[row];
            file.write(*places[first], run);
        });
        for (std::size_t row = 0; row < chunk.size(); ++row) {
            if (!places[row]) file.write(file.count(), records[row]);
        }
    }
    file.sync();
    return {table, tableFileStamp(fullPath), file.count(), known.doubtful || !trusted};
}

void Journal::forget(const std::map<std::string, KnownFile>& written) {
    // Should this commit be lost, the rows are only written once more.
    if (writeAhead_) copy_.execute("PRAGMA synchronous = NORMAL");
    try {
        copy_.run("BEGIN IMMEDIATE");
        copy_.run("DELETE FROM _journal");
        for (const auto& [path, file] : written) rememberFile(copy_, path, file);
        copy_.run("COMMIT");
    } catch (...) {
        if (copy_.inTransaction()) copy_.run("ROLLBACK");
        copy_.execute("PRAGMA synchronous = FULL");
        throw;
    }
    if (writeAhead_) copy_.execute("PRAGMA synchronous = FULL");
}

const Layout& Journal::layoutOf(const std::string& table) {
    if (!layouts_.contains(table)) {
        copy_.run("SELECT layout FROM _tables WHERE name = $1", {textCell(table)},
                  [&](const Answer& answer) { layouts_.try_emplace(table, std::string(answer.text(0))); });
    }
    return layouts_.at(table);
}

}  // namespace sp::storage
