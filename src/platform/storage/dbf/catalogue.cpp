/*
 * Keeps the `_files` table, which tells with which stamp and how many records each DBF file last
 * agreed with the SQLite copy.
 */
#include "platform/storage/dbf/catalogue.h"

#include "platform/storage/dbf/memo_file.h"

namespace sp::storage {
namespace {

// The first four columns are in the order `fileIn` reads them; the path comes last.
const char* const selectFiles = "SELECT of_table, stamp, records, doubtful, path FROM _files";

KnownFile fileIn(const Answer& answer) {
    return {std::string(answer.text(0)), std::string(answer.text(1)), answer.number(2), answer.number(3) != 0};
}

}  // namespace

std::string tableFileStamp(const std::filesystem::path& dbf) {
    const std::string stamp = stampOf(dbf);
    // Joining both stamps makes a change in the memos alone visible too.
    return stamp.empty() ? stamp : stamp + ' ' + stampOf(MemoFile::besides(dbf));
}

std::map<std::string, KnownFile> knownFiles(Sqlite& copy) {
    std::map<std::string, KnownFile> files;
    copy.run(selectFiles, {}, [&](const Answer& answer) { files.emplace(answer.text(4), fileIn(answer)); });
    return files;
}

KnownFile knownFile(Sqlite& copy, const std::string& path) {
    // Stays as it is for an unknown path: no table, an empty stamp and 0 records.
    KnownFile file;
    copy.run(selectFiles + std::string(" WHERE path = $1"), {textCell(path)},
             [&](const Answer& answer) { file = fileIn(answer); });
    return file;
}

void rememberFile(Sqlite& copy, const std::string& path, const KnownFile& file) {
    // The values follow the columns of `_files`, so here the path comes first.
    copy.run("INSERT OR REPLACE INTO _files VALUES ($1, $2, $3, $4, $5)",
             {textCell(path), textCell(file.table), textCell(file.stamp), numberCell(file.records),
              numberCell(file.doubtful)});
}

}  // namespace sp::storage
