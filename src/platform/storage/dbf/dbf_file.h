#pragma once

#include <span>

#include "platform/storage/dbf/memo_file.h"
#include "platform/storage/engine/cell.h"

namespace sp::storage {

/// One `.dbf` file with its memos, in code page 1250. Fields are found by name; those that other tools have added
/// are kept as they are. Records are counted from 0 and handled as their bytes.
class DbfFile {
public:
    struct Column {
        std::string name;
        char type;
        int width;
        int decimals;
        int offset = 0;
    };

    /// Creates the file, or adds and widens columns until it can hold the fields.
    static void prepare(const std::filesystem::path& path, std::span<const AnyField> fields);

    /// A power cut may leave a header that counts records which never reached the disk. `soundRecords` is how many are
    /// known to have reached it, where the caller can write the others again.
    explicit DbfFile(const std::filesystem::path& path, std::optional<std::int64_t> soundRecords = {});

    std::int64_t count() const { return count_; }
    /// Throws `Failure` when the file lacks the field.
    const Column& column(const AnyField& field) const;
    /// Null when the file lacks the field, which `prepare` would add; throws `Failure` when its type differs.
    const Column* columnIfAny(const AnyField& field) const;

    std::string blankRecord() const { return std::string(recordSize_, ' '); }
    /// `count` records that follow one another, in one read.
    std::string read(std::int64_t place, std::int64_t count = 1);
    void forEach(const std::function<void(std::int64_t place, std::string_view record)>& visit);
    /// One or more records that follow one another, in one write as far as they replace records; those from
    /// `count()` on are appended.
    void write(std::int64_t place, std::string_view records);
    void sync();

    bool deleted(std::int64_t place, std::string_view record) const;
    static void setDeleted(std::string& record, bool deleted) { record[0] = deleted ? '*' : ' '; }
    /// 0 when the column holds no number.
    static std::int64_t idIn(std::string_view record, const Column& column);

    Cell get(std::int64_t place, std::string_view record, const Column& column, const AnyField& field);
    void putNumber(std::string& record, const Column& column, const AnyField& field, std::int64_t number) const;
    void putText(std::string& record, const Column& column, std::string_view text);

private:
    const Column* find(std::string_view name) const;
    void readColumns(std::string_view header);
    void rewrite(const std::vector<Column>& columns);
    void flushAppended();
    MemoFile& memos();
    std::int64_t offsetOf(std::int64_t place) const { return headerSize_ + place * recordSize_; }

    DiskFile file_;
    std::optional<MemoFile> memos_;
    std::vector<Column> columns_;
    std::int64_t headerSize_ = 0;
    std::int64_t recordSize_ = 0;
    std::int64_t count_ = 0;
    /// The last of the `count_` records, not written yet.
    std::string appended_;
};

}  // namespace sp::storage
