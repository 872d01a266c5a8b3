/*
 * Finds the tables of the SQLite copy that no longer match their DBF files or declarations, and
 * makes them anew. The constructor only compares stored definitions and file stamps with the
 * present ones. `run` then works in phases: `load` copies the records, `createIndexes` adds the
 * plain indexes, the computed fields are filled in, the indexes over those follow, and `adapt`
 * finally changes the DBF files. `renumbered_` carries new record numbers from `load` to `adapt`.
 */
#include "platform/storage/dbf/rebuild.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/storage/dbf/dbf_file.h"
#include "platform/storage/dbf/layout.h"
#include "platform/storage/engine/sql.h"
#include "platform/storage/storage.h"

namespace sp::storage {
namespace {

namespace fs = std::filesystem;

std::string createTable(const Table& table) {
    std::string sql = fmt::format("CREATE TABLE {} (ID INTEGER PRIMARY KEY", identifier(table.name()));
    for (const AnyField& field : table.fields()) {
        sql += fmt::format(", {} {}", identifier(field.name),
                           isText(field.kind) ? "TEXT COLLATE PL DEFAULT ''" : "INTEGER DEFAULT 0");
    }
    return sql + ")";
}

std::string createIndex(const Table& table, const Order& order) {
    return fmt::format("CREATE {}INDEX {} ON {} ({})", order.unique ? "UNIQUE " : "",
                       identifier(indexName(table.name(), order.name)), identifier(table.name()),
                       columnList(order.fields));
}

/// Changes whenever the copy of the table has to be made anew.
std::string definitionOf(const Table& table) {
    std::string definition = Layout::describe(table);
    for (const Computed& computed : table.declaration().computed) {
        const AnyField& field = computed.field;
        definition += fmt::format("{} {} {}\n", field.name, static_cast<int>(field.kind), field.decimals);
    }
    // The statement's text stands for the order, so a change of its name, fields or uniqueness is
    // noticed as well.
    for (const Order& order : table.declaration().orders) definition += createIndex(table, order);
    return definition;
}

}  // namespace

Rebuild::Rebuild(Sqlite& copy, fs::path folder, std::vector<const Table*> tables, bool alone)
    : copy_(copy), folder_(std::move(folder)), tables_(std::move(tables)), years_(yearFolders(folder_)) {
    std::map<std::string, std::string, std::less<>> definitions;
    copy_.run("SELECT name, definition FROM _tables", {},
              [&](const Answer& answer) { definitions.emplace(answer.text(0), answer.text(1)); });
    const auto known = knownFiles(copy_);

    for (const Table* table : tables_) {
        std::map<std::string, std::string> stampsThen;
        std::map<std::string, std::string> stampsNow;
        bool doubtful = false;
        for (const auto& [path, file] : known) {
            if (file.table != table->name()) continue;
            stampsThen[path] = file.stamp;
            doubtful |= file.doubtful;
        }
        // The stamps are compared as whole maps, so a year's file that appeared or vanished counts
        // as a change, just like one that was altered.
        for (const File& file : filesOf(*table)) stampsNow[file.path] = tableFileStamp(folder_ / file.path);

        const auto definition = definitions.find(table->name());
        const bool changed =
            definition == definitions.end() || definition->second != definitionOf(*table) || stampsNow != stampsThen;
        if (changed && !alone) {
            throw Failure(
                fmt::format("Tabela {} zmieniła się i jej indeksy trzeba odbudować. Zamknij program na "
                            "pozostałych stanowiskach i uruchom go ponownie.",
                            table->name()));
        }
        // Doubt about a file does not stop the program. While others are present the copy is used
        // as it is, and the rebuild is left to an opening that has the folder to itself.
        if (changed || (doubtful && alone)) outdated_.push_back(table);
    }
}

void Rebuild::run() {
    for (const Table* table : outdated_) {
        // The plain indexes are made before anything is recomputed, since a query may name one
        // with `INDEXED BY`, which SQLite refuses when the index does not exist.
        load(*table);
        createIndexes(*table, false);
    }
    // A computed field may depend on any other table, so these come last, and in every table.
    for (const Table* table : tables_) recompute(*table);
    // Until they are recomputed, the computed fields of a new table hold their defaults, so a
    // unique index over them would meet false duplicates.
    for (const Table* table : outdated_) createIndexes(*table, true);
    for (const Table* table : outdated_) adapt(*table);
}

// Without a folder per year there is one path, listed even when the file does not exist yet.
// Otherwise only the years whose folder holds the table's file are listed.
std::vector<Rebuild::File> Rebuild::filesOf(const Table& table) const {
    if (!table.declaration().folderPerYear) return {{fileOf(table.name(), {})}};
    std::vector<File> files;
    for (const int year : years_) {
        std::string path = fileOf(table.name(), year);
        if (!stampOf(folder_ / path).empty()) files.push_back({std::move(path), year});
    }
    return files;
}

// Works in two passes: the first copies records under their own numbers and notes the places of
// those it cannot, the second gives these new numbers. If the last number stored is 7 and the
// records carry 5, 5 and 0, the first keeps 5 and the others become 8 and 9.
void Rebuild::load(const Table& table) {
    const Cell name = textCell(table.name());
    const std::string description = Layout::describe(table);
    const Layout layout(description);
    const std::vector<AnyField>& fields = layout.fields();
    const std::vector<File> files = filesOf(table);

    copy_.execute(fmt::format("DROP TABLE IF EXISTS {}; {}", identifier(table.name()), createTable(table)));
    copy_.run("DELETE FROM _files WHERE of_table = $1", {name});
    // Dropping the table leaves its row in `_tables`, so numbers given earlier are not given again
    // even if their records are gone. A table not known yet starts from 0.
    RowId lastId = copy_.number("SELECT last_id FROM _tables WHERE name = $1", {name});
    // The new table has no indexes yet, so a conflict can only be over the record number. The row
    // is then skipped and `changes` answers 0.
    const std::string insert =
        insertRows(Sqlite::dialect(), table.name(), fields, std::vector<Cell>(fields.size())).sql +
        " ON CONFLICT DO NOTHING";

    std::vector<Cell> cells(fields.size());
    const auto copyRecord = [&](const File& from, DbfFile& file, const auto& columns, std::int64_t place,
                                std::string_view record, RowId id) {
        // Stops before the last field, the record number, which comes from `id` instead.
        for (std::size_t at = 0; at + 1 < fields.size(); ++at) {
            // A field that the file lacks yet is blank, as it will be once the file has been adapted.
            cells[at] = columns[at] ? file.get(place, record, *columns[at], fields[at])
                                    : Cell{fields[at].kind, fields[at].decimals};
        }
        if (from.year && cells[*layout.yearField()].number != *from.year) {
            throw Failure(fmt::format("Rekord {} w pliku {} należy do roku {}, a leży w folderze innego roku.",
                                      place + 1, (folder_ / from.path).string(), cells[*layout.yearField()].number));
        }
        cells.back() = numberCell(id);
        copy_.run(insert, cells);
        return copy_.changes() > 0;
    };
    const auto columnsOf = [&](const DbfFile& file) {
        std::vector<const DbfFile::Column*> columns;
        columns.reserve(fields.size());
        for (const AnyField& field : fields) columns.push_back(file.columnIfAny(field));
        return columns;
    };

    // Records that another tool added have no number, or a copy of another's; they get theirs after all the rest.
    std::map<std::string, std::vector<std::int64_t>> unnumbered;
    for (const File& from : files) {
        // A missing file is created when the table is adapted.
        if (stampOf(folder_ / from.path).empty()) continue;
        DbfFile file(folder_ / from.path);
        const auto columns = columnsOf(file);
        file.forEach([&](std::int64_t place, std::string_view record) {
            const RowId id = columns.back() ? DbfFile::idIn(record, *columns.back()) : 0;
            // Deleted records count too, so that a new record does not get the number of one of
            // them.
            lastId = std::max(lastId, id);
            if (file.deleted(place, record)) return;
            if (id == 0 || !copyRecord(from, file, columns, place, record, id)) unnumbered[from.path].push_back(place);
        });
    }
    for (const File& from : files) {
        if (unnumbered[from.path].empty()) continue;
        DbfFile file(folder_ / from.path);
        const auto columns = columnsOf(file);
        Renumbering& numbers = renumbered_[from.path];
        for (const std::int64_t place : unnumbered[from.path]) {
            copyRecord(from, file, columns, place, file.read(place), ++lastId);
            numbers.emplace_back(place, lastId);
        }
    }
    copy_.run("INSERT OR REPLACE INTO _tables VALUES ($1, $2, $3, $4)",
              {name, textCell(description), textCell(definitionOf(table)), numberCell(lastId)});
}

void Rebuild::adapt(const Table& table) {
    const Layout layout(Layout::describe(table));
    for (const File& from : filesOf(table)) {
        const fs::path path = folder_ / from.path;
        // Must run first, because the file may still lack the column for the record number that is
        // written below. The places noted by `load` have to remain valid after it.
        DbfFile::prepare(path, layout.fields());
        DbfFile file(path);
        if (const auto numbers = renumbered_.find(from.path); numbers != renumbered_.end()) {
            const DbfFile::Column& column = file.column(idField);
            for (const auto& [place, id] : numbers->second) {
                std::string record = file.read(place);
                file.putNumber(record, column, idField, id);
                file.write(place, record);
            }
            file.sync();
        }
        // Comes after the writes, since the stamp must be that of the finished file. An earlier
        // one would make the next opening take the table for changed.
        rememberFile(copy_, from.path, {std::string(table.name()), tableFileStamp(path), file.count()});
    }
}

void Rebuild::createIndexes(const Table& table, bool ofComputedFields) {
    const auto computed = [&](const AnyField& field) {
        // Computed fields come after the declared ones: in a table with 5 declared fields, places
        // 0 to 4 are declared and those from 5 on are computed.
        return table.indexOf(field) >= std::ssize(table.declaration().fields);
    };
    for (const Order& order : table.declaration().orders) {
        if (std::ranges::any_of(order.fields, computed) != ofComputedFields) continue;
        // `load` inserts without the unique indexes, so duplicate keys within the DBF files come
        // to light only here.
        try {
            copy_.execute(createIndex(table, order));
        } catch (const KeyTaken&) {
            throw Failure(fmt::format("Pliki DBF tabeli {} zawierają kilka rekordów o tym samym kluczu ({}).",
                                      table.name(), columnList(order.fields)));
        }
    }
}

}  // namespace sp::storage
