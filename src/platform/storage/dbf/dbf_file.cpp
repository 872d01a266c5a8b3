/*
 * Reads and writes DBF files, whose records have a fixed width and whose texts are in
 * Windows-1250, and fits them to the fields of a table. The constructor checks the header against
 * the size of the file and fills `columns_`, by which `get()`, `putNumber()` and `putText()` turn
 * record bytes into cells and back. New records gather in `appended_` but are already in `count_`,
 * so reading flushes them first. `sync()` must follow writing, as it alone updates the count in
 * the header. Memo texts lie in a `MemoFile`; the record holds only a block number.
 */
#include "platform/storage/dbf/dbf_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/files/code_page.h"
#include "platform/values/failure.h"

namespace sp::storage {
namespace {

using Column = DbfFile::Column;

constexpr std::size_t entrySize = 32;
constexpr char plainVersion = '\x03';
constexpr char versionWithMemos = '\xF5';
constexpr std::size_t codePageAt = 29;
constexpr char codePage1250 = '\xC8';
constexpr char endOfHeader = '\x0D';
constexpr char endOfFile = '\x1A';
constexpr int memoWidth = 10;
constexpr std::int64_t bufferSize = 1 << 20;

std::int64_t readLittleEndian(std::string_view bytes) {
    std::int64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        // The bytes are taken from the last to the first: 2C 01 gives 1, then 1 * 256 + 44 = 300.
        // The cast keeps bytes from 80 up from turning negative.
        number = number << 8 | static_cast<unsigned char>(*byte);
    }
    return number;
}

std::string littleEndian(std::int64_t number, int size) {
    std::string bytes;
    // Bytes beyond `size` are dropped; 300 in two bytes is 2C 01.
    for (; size > 0; --size, number >>= 8) bytes += static_cast<char>(number);
    return bytes;
}

/// What follows the version in a header.
std::string dateAndCount(std::int64_t count) {
    const Date day = today();
    // The year is kept as one byte counted from 1900, so 2024 is 124.
    return std::string{char(day.year() - 1900), char(day.month()), char(day.day())} + littleEndian(count, 4);
}

std::string_view bytesOf(std::string_view record, const Column& column) {
    return record.substr(column.offset, column.width);
}

std::string_view trimmed(std::string_view bytes) {
    bytes = withoutTrailingBlanks(bytes.substr(0, bytes.find('\0')));
    // In a blank column nothing is found, and `min` turns that into an empty view.
    return bytes.substr(std::min(bytes.find_first_not_of(' '), bytes.size()));
}

Column columnFor(const AnyField& field) {
    const std::string name(field.name);
    switch (field.kind) {
        case Kind::Text: return {name, 'C', field.width, 0};
        case Kind::Memo: return {name, 'M', memoWidth, 0};
        case Kind::Date: return {name, 'D', 8, 0};
        case Kind::Logical: return {name, 'L', 1, 0};
        // The remaining kinds are numbers.
        default: return {name, 'N', field.width, field.decimals};
    }
}

/// The narrowest column that holds the values of both.
Column widened(Column column, const Column& wanted) {
    // The fraction includes the decimal point. N 8,2 has 5 whole digits and N 10,0 has 10, so
    // together they need 10 + 3: N 13,2.
    const auto fraction = [](const Column& of) { return of.decimals > 0 ? of.decimals + 1 : 0; };
    const int whole = std::max(column.width - fraction(column), wanted.width - fraction(wanted));
    column.decimals = std::max(column.decimals, wanted.decimals);
    column.width = whole + fraction(column);
    return column;
}

bool hasMemos(const std::vector<Column>& columns) {
    return std::ranges::any_of(columns, [](const Column& column) { return column.type == 'M'; });
}

std::string emptyFile(const std::vector<Column>& columns) {
    // Each record begins with one byte that marks it as deleted or not.
    int recordSize = 1;
    std::string entries;
    for (const Column& column : columns) {
        std::string entry = column.name;
        // Pads the name with zero bytes; at most ten characters leave room for one.
        entry.resize(11);
        entry += column.type + littleEndian(recordSize, 4);
        // A text wider than 255 keeps the high byte of its width in the place of the decimals.
        entry += littleEndian(column.width + (column.decimals << 8), 2);
        entry.resize(entrySize);
        entries += entry;
        recordSize += column.width;
    }
    // The size of the header includes its end mark: two fields give 32 + 64 + 1 = 97.
    std::string header = (hasMemos(columns) ? versionWithMemos : plainVersion) + dateAndCount(0) +
                         littleEndian(entrySize + entries.size() + 1, 2) + littleEndian(recordSize, 2);
    header.resize(entrySize);
    header[codePageAt] = codePage1250;
    return header + entries + endOfHeader + endOfFile;
}

std::string fromFile(std::string_view bytes) {
    bytes = withoutTrailingBlanks(bytes.substr(0, bytes.find('\0')));
    // ASCII is the same in both encodings and needs no decoding. Leading blanks are part of a text
    // and stay.
    return isAscii(bytes) ? std::string(bytes) : decode(bytes, CodePage::Windows1250);
}

std::optional<std::int64_t> parseNumber(std::string_view bytes, const AnyField& field) {
    // A blank column reads as zero, which is also "no" for a logical field and the empty date.
    if (bytes.empty()) return 0;
    if (field.kind == Kind::Logical) {
        if (bytes.find_first_of("TtYy") == 0) return 1;
        if (bytes.find_first_of("FfNn?") == 0) return 0;
        return std::nullopt;
    }
    const auto number = parseUnits(bytes, field.decimals);
    // A date other than zero must fill all eight places and be a real day.
    if (number && *number != 0 && field.kind == Kind::Date &&
        (bytes.size() != 8 || std::get<Date>(toValue(field, *number)).empty())) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

// Creates the file or adds what is missing. Columns are never narrowed or removed, and one of
// another type is refused as damage.
void DbfFile::prepare(const std::filesystem::path& path, std::span<const AnyField> fields) {
    std::vector<Column> columns;
    std::optional<DbfFile> existing;
    if (!stampOf(path).empty()) columns = existing.emplace(path).columns_;
    const bool hadMemos = hasMemos(columns);

    bool changed = false;
    // Comparing widths is enough, as more decimals widen the column too: N 8,0 asked to hold N 8,2
    // becomes N 11,2.
    for (const AnyField& field : fields) {
        const Column wanted = columnFor(field);
        const auto found = std::ranges::find(columns, wanted.name, &Column::name);
        if (found == columns.end()) {
            columns.push_back(wanted);
            changed = true;
        } else if (const Column wide = widened(existing->column(field), wanted); wide.width != found->width) {
            *found = wide;
            changed = true;
        }
    }
    if (!changed) return;

    // The memo file is there before the DBF file that needs it.
    if (hasMemos(columns) && !hadMemos) MemoFile::createIfMissing(path);
    if (existing) {
        existing->rewrite(columns);
    } else {
        createFile(path, emptyFile(columns));
    }
}

DbfFile::DbfFile(const std::filesystem::path& path, std::optional<std::int64_t> soundRecords) : file_(path) {
    const std::string start = file_.read(0, entrySize);
    if (start.size() < entrySize || (start[0] != plainVersion && start[0] != versionWithMemos)) {
        file_.throwDamaged("nieprawidłowy nagłówek");
    }
    if (start[codePageAt] != codePage1250 && start[codePageAt] != 0) {
        throw Failure(fmt::format("Plik {} nie jest zapisany w stronie kodowej 1250.", path.string()));
    }
    count_ = readLittleEndian(start.substr(4, 4));
    headerSize_ = readLittleEndian(start.substr(8, 2));
    recordSize_ = readLittleEndian(start.substr(10, 2));
    readColumns(file_.read(0, headerSize_));

    // `readColumns` has made sure that the record size is at least 1. The division drops the end
    // mark and a torn last record: 151 bytes after the header, at 50 a record, are 3 records.
    const std::int64_t present = (file_.size() - headerSize_) / recordSize_;
    // With 12 counted and 11 present, the file is damaged unless fewer are known to be sound:
    // given 10, it is accepted and `count_` becomes 11.
    if (present < std::min(count_, soundRecords.value_or(count_))) {
        file_.throwDamaged(fmt::format("zawiera {} z {} rekordów", present, count_));
    }
    // Records that the header does not count are lost ones, unless they come of an append that will be repeated.
    const bool tornAppend = soundRecords && count_ >= *soundRecords;
    // An end mark where the next record would begin shows that what follows it is not records.
    if (present > count_ && !tornAppend && file_.read(offsetOf(count_), 1).front() != endOfFile) {
        file_.throwDamaged(fmt::format("nagłówek liczy {} z {} rekordów", count_, present));
    }
    count_ = std::min(count_, present);
}

// Offsets are summed up from the widths, not taken from the entries.
void DbfFile::readColumns(std::string_view header) {
    int offset = 1;
    std::size_t at = entrySize;
    for (; at + entrySize < header.size() && header[at] != endOfHeader; at += entrySize) {
        const std::string_view entry = header.substr(at, entrySize);
        const char type = entry[11] == 'F' ? 'N' : entry[11];
        // A text has a two-byte width, so 2C 01 is 300. For a number, 08 02 means width 8 with 2
        // decimals.
        const int width = static_cast<int>(readLittleEndian(entry.substr(16, type == 'C' ? 2 : 1)));
        const int decimals = type == 'N' ? static_cast<unsigned char>(entry[17]) : 0;
        columns_.push_back({std::string(trimmed(entry.substr(0, 11))), type, width, decimals, offset});
        offset += width;
    }
    // The header must be complete and closed by its end mark, and the widths must add up to the
    // record size; otherwise values would be read from the wrong places.
    if (std::ssize(header) != headerSize_ || at >= header.size() || header[at] != endOfHeader ||
        offset != recordSize_) {
        file_.throwDamaged("nieprawidłowy opis pól");
    }
}

const Column* DbfFile::find(std::string_view name) const {
    const auto found = std::ranges::find(columns_, name, &Column::name);
    return found == columns_.end() ? nullptr : &*found;
}

const Column& DbfFile::column(const AnyField& field) const {
    const Column* found = columnIfAny(field);
    if (!found) file_.throwDamaged(fmt::format("brak pola {}", field.name));
    return *found;
}

// Null when the column is missing; one of another type throws here too.
const Column* DbfFile::columnIfAny(const AnyField& field) const {
    const Column* found = find(field.name);
    if (found && found->type != columnFor(field).type) {
        file_.throwDamaged(fmt::format("pole {} jest innego typu", field.name));
    }
    return found;
}

// Copies all records, deleted ones included, to a draft with the new columns, so each keeps its
// place. This object still describes the old layout afterwards.
void DbfFile::rewrite(const std::vector<Column>& columns) {
    const auto draftPath = draftOf(file_.path());
    createFile(draftPath, emptyFile(columns));
    DbfFile draft(draftPath);
    forEach([&](std::int64_t place, std::string_view record) {
        std::string wide = draft.blankRecord();
        setDeleted(wide, deleted(place, record));
        // The old columns come first, in their old order.
        for (std::size_t at = 0; at < columns_.size(); ++at) {
            const Column& from = columns_[at];
            const Column& to = draft.columns_[at];
            // A number is written anew, because it is aligned to the right and may gain decimals:
            // "   12" in N 5,0 becomes "   12.00" in N 8,2. Other values keep their bytes and are
            // followed by blanks; a memo keeps its block number.
            if (from.type == 'N' && from.width != to.width) {
                const AnyField field(from.name, Kind::Decimal, from.width, from.decimals);
                draft.putNumber(wide, to, field, get(place, record, from, field).number);
            } else {
                wide.replace(to.offset, from.width, bytesOf(record, from));
            }
        }
        draft.write(place, wide);
    });
    // The draft has to be complete on disk before it takes the place of the only good file.
    draft.sync();
    promoteDraft(file_.path());
}

std::string DbfFile::read(std::int64_t place, std::int64_t count) {
    flushAppended();
    std::string records = file_.read(offsetOf(place), count * recordSize_);
    if (std::ssize(records) != count * recordSize_) file_.throwDamaged("jest ucięty");
    return records;
}

void DbfFile::forEach(const std::function<void(std::int64_t, std::string_view)>& visit) {
    flushAppended();
    for (std::int64_t place = 0; place < count_;) {
        // The record size comes from two bytes, so at least 16 records fit in each round.
        const std::int64_t size = std::min(count_ - place, bufferSize / recordSize_) * recordSize_;
        const std::string records = file_.read(offsetOf(place), size);
        if (std::ssize(records) != size) file_.throwDamaged("jest ucięty");
        for (std::int64_t at = 0; at < size; at += recordSize_) {
            visit(place++, std::string_view(records).substr(at, recordSize_));
        }
    }
}

// Replaces records that exist and appends the rest: with 10 records, three written at place 9
// replace one and add two. `place` must not lie beyond the end, and `records` must hold whole
// records.
void DbfFile::write(std::int64_t place, std::string_view records) {
    if (place < count_) {
        const auto replaced = std::min<std::int64_t>(std::ssize(records), (count_ - place) * recordSize_);
        // The records to be replaced may still be waiting in `appended_`.
        flushAppended();
        file_.write(offsetOf(place), records.substr(0, replaced));
        records.remove_prefix(replaced);
    }
    for (; !records.empty(); records.remove_prefix(recordSize_)) {
        appended_ += records.substr(0, recordSize_);
        ++count_;
        if (std::ssize(appended_) >= bufferSize) flushAppended();
    }
}

void DbfFile::flushAppended() {
    if (appended_.empty()) return;
    // `count_` already includes the waiting records, so they begin that much before its end. The
    // end mark is overwritten by the next append.
    file_.write(offsetOf(count_) - std::ssize(appended_), appended_ + endOfFile);
    appended_.clear();
}

void DbfFile::sync() {
    // Texts go before the records that hold their block numbers.
    if (memos_) memos_->sync();
    // The header counts records only once they are there.
    flushAppended();
    file_.write(1, dateAndCount(count_));
    file_.sync();
}

bool DbfFile::deleted(std::int64_t place, std::string_view record) const {
    if (record[0] != ' ' && record[0] != '*') file_.throwDamaged(fmt::format("nieczytelny rekord {}", place + 1));
    return record[0] == '*';
}

std::int64_t DbfFile::idIn(std::string_view record, const Column& column) {
    // A blank, unreadable or negative number gives 0, which stands for none.
    return std::max<std::int64_t>(0, parseUnits(trimmed(bytesOf(record, column)), 0).value_or(0));
}

MemoFile& DbfFile::memos() {
    // Opened at first use, so a table without memos needs no memo file.
    if (!memos_) memos_.emplace(file_.path());
    return *memos_;
}

Cell DbfFile::get(std::int64_t place, std::string_view record, const Column& column, const AnyField& field) {
    const std::string_view bytes = bytesOf(record, column);
    if (field.kind == Kind::Text) return {.kind = field.kind, .text = fromFile(bytes)};

    const auto number = parseNumber(trimmed(bytes), field);
    if (!number) file_.throwDamaged(fmt::format("nieczytelne pole {} w rekordzie {}", field.name, place + 1));
    if (field.kind != Kind::Memo) return {field.kind, field.decimals, *number};

    const auto memo = *number == 0 ? std::string() : memos().read(*number);
    if (!memo) memos().file().throwDamaged(fmt::format("brak tekstu pola {} z rekordu {}", field.name, place + 1));
    return {.kind = field.kind, .text = fromFile(*memo)};
}

void DbfFile::putNumber(std::string& record, const Column& column, const AnyField& field, std::int64_t number) const {
    std::string bytes;
    if (field.kind == Kind::Logical) {
        bytes = number ? "T" : "F";
    } else if (field.kind == Kind::Date) {
        // An empty date leaves the column blank, as does a memo without text; a plain number zero
        // is written out.
        if (number != 0) bytes = fmt::format("{:08}", number);
    } else if (field.kind != Kind::Memo || number != 0) {
        bytes = formatUnits(number, field.decimals);
        // The value is padded to the decimals of a wider column: 7 becomes "7.00", and 7.5 in
        // three decimals "7.500".
        if (column.decimals > field.decimals) {
            bytes.append(field.decimals == 0 ? "." : "").append(column.decimals - field.decimals, '0');
        }
    }
    // A value that does not fit is refused before the record is touched, never cut.
    if (std::ssize(bytes) > column.width) file_.throwDamaged(fmt::format("pole {} jest za wąskie", column.name));
    const auto start = record.begin() + column.offset;
    std::copy(bytes.begin(), bytes.end(), std::fill_n(start, column.width - bytes.size(), ' '));
}

void DbfFile::putText(std::string& record, const Column& column, std::string_view text) {
    std::optional<std::string> encoded;
    // `encoded` owns the converted bytes for as long as the view is used. A text that cannot be
    // encoded throws here.
    const std::string_view bytes = isAscii(text) ? text : *(encoded = encode(text, CodePage::Windows1250).value());
    if (column.type == 'M') {
        // The record must still hold its old block number, or blanks if it is new.
        const std::int64_t block = idIn(record, column);
        // An unchanged text keeps its block. A changed one is appended under a new number, and an
        // empty one leaves the column blank.
        if (block != 0 && memos().read(block) == bytes) return;
        putNumber(record, column, memoField(column.name), bytes.empty() ? 0 : memos().append(bytes));
        return;
    }
    if (std::ssize(bytes) > column.width) file_.throwDamaged(fmt::format("pole {} jest za wąskie", column.name));
    const auto start = record.begin() + column.offset;
    // Texts are aligned to the left; the blanks also wipe out what remains of a longer old text.
    std::fill(std::copy(bytes.begin(), bytes.end(), start), start + column.width, ' ');
}

}  // namespace sp::storage
