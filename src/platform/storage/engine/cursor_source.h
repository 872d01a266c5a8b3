#pragma once

#include "platform/storage/engine/session.h"
#include "platform/storage/engine/spool.h"

namespace sp {

namespace storage {

/// The places of the fields that a query reads. Tests may look at any field, and the next batch is found by the sort
/// keys.
std::vector<int> fieldsToRead(const Query::Data& query);
/// Puts the record number and those fields of a row that begins at `column` of the answer; answers the column after.
int pack(const Answer& answer, int column, const Table& table, std::span<const int> fields, Spool& spool);
/// Takes them into a row of that table.
void unpack(Spool& spool, std::span<const int> fields, Row& row);
/// Takes the record number and those fields of a row of the answer straight into a row of that table.
void read(const Answer& answer, std::span<const int> fields, Row& row);
/// The same once the record number has been taken.
void unpackFields(Spool& spool, std::span<const int> fields, Row& row);

}  // namespace storage

/// Feeds a cursor. It fetches a first batch, which is all that most walks need, and the rest in one statement when
/// the walk gets that far or this workstation is about to write to the table. So a walk sees the rows as they were
/// when it began. Where the storage allows, the walk takes the rest row by row from the open statement, until the
/// storage is asked anything else: then the rows not yet taken are fetched first.
struct Cursor::Source {
    explicit Source(const Query& query);
    /// Fetches just the range; for queries without tests.
    Source(const Query& query, storage::Range range);
    Source(const Source&) = delete;
    ~Source();

    const Row* next();

    bool dependsOn(const Table& table) const;
    void fetchRest() { fetch({}); }

private:
    void fetch(storage::Range range);
    void streamRest();
    /// False after the last row.
    bool nextStreamed();

    Query query_;
    std::weak_ptr<storage::Session> session_;
    /// The places of the fields that are read.
    std::vector<int> fields_;
    storage::Spool spool_;
    Row row_;
    /// Where the next batch starts; nothing once all rows are fetched.
    std::optional<Row> lastFetched_;
    std::int64_t batch_ = 0;
    /// The session whose storage holds the rest's statement open, while it does.
    std::shared_ptr<storage::Session> streamingIn_;
    bool streaming_ = false;
    /// What broke the walk.
    std::exception_ptr failure_;
};

}  // namespace sp
