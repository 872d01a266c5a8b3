// A DBF file, with its memos, as another tool or a damaged disk may leave it: read as the rebuild of the index reads
// it, then adapted to a declaration. A file that is refused must stay as it was; one that is adapted must open.

#include <deque>

#include "fuzz_files.h"
#include "platform/storage/dbf/dbf_file.h"
#include "platform/storage/engine/cell.h"
#include "platform/values/failure.h"

namespace sp::fuzz {
namespace {

using storage::DbfFile;
using storage::Kind;
using storage::MemoFile;

// Kept equal to the fields that dbfFile() in fuzz_seeds.cpp writes, so its newest seeds already
// fit this declaration and its older ones have to be adapted.
const std::vector<AnyField> declared{
    textField("NAZWA", 10), memoField("OPIS"),           dateField("DATA"),
    boolField("ZNAK"),      decimalField("CENA", 12, 2), storage::idField,
};

/// The fields that the file's own header describes, as a declaration would name them.
std::vector<AnyField> fieldsOfHeader(std::string_view bytes, std::deque<std::string>& names) {
    std::vector<AnyField> fields;
    // A DBF header is 32 bytes, then 32 bytes for each field, closed by 0x0D. A cut-off last entry
    // ends the loop, so substr() below always gets a full one.
    for (std::size_t at = 32; at + 32 <= bytes.size() && bytes[at] != '\x0D'; at += 32) {
        const std::string_view entry = bytes.substr(at, 32);
        // A deque keeps references to its elements valid while it grows, which a vector would not.
        // A name without a zero byte takes all 11 bytes.
        const std::string& name = names.emplace_back(entry.substr(0, entry.substr(0, 11).find('\0')));
        // Without the cast a width such as 200 would turn negative where char is signed.
        const int width = static_cast<unsigned char>(entry[16]);
        const int decimals = static_cast<unsigned char>(entry[17]);
        switch (entry[11]) {
            case 'C': fields.emplace_back(name, Kind::Text, width, 0); break;
            case 'M': fields.emplace_back(name, Kind::Memo, 0, 0); break;
            case 'D': fields.emplace_back(name, Kind::Date, 8, 0); break;
            case 'L': fields.emplace_back(name, Kind::Logical, 1, 0); break;
            case 'N':
            // N and F with 0 decimals become an integer, otherwise a decimal. A type letter
            // without a case adds no field.
            case 'F': fields.emplace_back(name, decimals ? Kind::Decimal : Kind::Integer, width, decimals); break;
        }
    }
    return fields;
}

void readAll(const std::filesystem::path& path, const std::vector<AnyField>& fields,
             std::optional<std::int64_t> soundRecords = {}) {
    DbfFile file(path, soundRecords);
    std::vector<const DbfFile::Column*> columns;
    // The pointers lead into the open file, so they are good only while it lives.
    for (const AnyField& field : fields) columns.push_back(&file.column(field));
    file.forEach([&](std::int64_t place, std::string_view record) {
        if (file.deleted(place, record)) return;
        for (std::size_t at = 0; at < fields.size(); ++at) {
            if (fields[at].name == storage::idField.name) DbfFile::idIn(record, *columns[at]);
            file.get(place, record, *columns[at], fields[at]);
        }
    });
    // Places count from zero: of 3 records the last is 2. An empty file would ask for -1.
    if (file.count() > 0) file.read(file.count() - 1);
}

}  // namespace
}  // namespace sp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sp::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t separator = input.find(memoSeparator);
    // Without a separator find() gives npos, and substr() then takes the whole input.
    const std::string_view dbf = input.substr(0, separator);
    const bool withMemos = separator != input.npos;
    const std::string_view fpt = withMemos ? input.substr(separator + memoSeparator.size()) : "";

    const std::filesystem::path path = scratch() / "towar.dbf";
    const std::filesystem::path memoPath = MemoFile::besides(path);
    put(path, dbf);
    // The folder outlives one input, so the memos of the previous one could otherwise be read with
    // this DBF.
    std::filesystem::remove(memoPath);
    if (withMemos) put(memoPath, fpt);

    std::deque<std::string> names;
    // Each setting has its own try, so a refusal of the first does not skip the second.
    for (const std::optional<std::int64_t> soundRecords :
         {std::optional<std::int64_t>(), std::optional<std::int64_t>(0)}) {
        try {
            readAll(path, fieldsOfHeader(dbf, names), soundRecords);
        } catch (const sp::Failure&) {
        }
    }
    if (contents(path) != dbf || (withMemos && contents(memoPath) != fpt)) broken("reading changes nothing");

    try {
        DbfFile::prepare(path, declared);
    } catch (const sp::Failure&) {
        if (contents(path) != dbf || (withMemos && contents(memoPath) != fpt)) broken("a refused file stays as it was");
        return 0;
    }
    try {
        DbfFile adapted(path);
        for (const sp::AnyField& field : declared) adapted.column(field);
    } catch (const sp::Failure&) {
        // Once prepare() has accepted the file, a failure to open it or to find a declared column
        // is an error.
        broken("a file adapted to the declaration can be opened");
    }
    try {
        // Damaged values may still be refused here; what counts is that nothing but a Failure
        // comes out.
        readAll(path, declared);
    } catch (const sp::Failure&) {
    }
    return 0;
}
