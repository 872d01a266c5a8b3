/*
 * Feeds a cursor's walk with rows, first from a spool filled by whole statements and later, where
 * the backend can, straight from an open one. The constructor fetches a first batch; next()
 * empties the spool and then either fetches a larger batch or calls streamRest. While lastFetched_
 * holds a row there is more to fetch, and the source stands in the session's unfinishedCursors so
 * that a write can complete it first. Selecting, packing and unpacking must all use the same
 * fields_ in the same order, because neither the answer nor the spool is read by field name.
 */
#include "platform/storage/engine/cursor_source.h"

#include <algorithm>
#include <numeric>

namespace sp {
namespace {

using namespace storage;

// With tests, batches grow eightfold, 256, 2048, 16384, and then the rest is streamed. Without
// tests the rest follows the first batch directly.
constexpr std::int64_t firstBatch = 256;
constexpr std::int64_t largestBatch = 16384;

/// Puts each of those fields of the row in turn, from `text()` or `number(field)`.
template <class Text, class Number>
void fill(Row& row, std::span<const int> fields, Text text, Number number) {
    const std::vector<AnyField>& declared = row.table().fields();
    std::vector<Value>& values = RowAccess::values(row);
    for (const int index : fields) {
        if (isText(declared[index].kind)) {
            // The row must already hold a string in each text field, for the pointer is not
            // checked. Assigning into it lets the string reuse its memory.
            std::get_if<std::string>(&values[index])->assign(text());
        } else {
            setValue(values[index], declared[index], number(declared[index]));
        }
    }
}

// Searches through and, or and not for a link to another table. A condition without a node has
// none.
bool hasLinks(const Condition& condition) {
    using Node = Condition::Node;
    if (!condition.node()) return false;
    const auto& form = condition.node()->form;
    if (const auto* both = std::get_if<Node::Both>(&form)) return hasLinks(both->a) || hasLinks(both->b);
    if (const auto* either = std::get_if<Node::Either>(&form)) return hasLinks(either->a) || hasLinks(either->b);
    if (const auto* negation = std::get_if<Node::Not>(&form)) return hasLinks(negation->condition);
    return std::holds_alternative<Node::Linked>(form);
}

}  // namespace

namespace storage {

std::vector<int> fieldsToRead(const Query::Data& query) {
    std::vector<int> fields;
    if (!query.only || !query.tests.empty()) {
        fields.resize(query.table->fields().size());
        std::iota(fields.begin(), fields.end(), 0);
        return fields;
    }
    // Sort keys are added to the chosen fields because query_.after needs them in the last row. A
    // key that was chosen anyway is not read twice: fields name and date sorted by date stay two.
    for (const AnyField& field : *query.only) fields.push_back(query.table->indexOf(field));
    for (const SortKey& key : query.sort.keys) {
        const int index = query.table->indexOf(key.field);
        if (std::ranges::find(fields, index) == fields.end()) fields.push_back(index);
    }
    return fields;
}

int pack(const Answer& answer, int column, const Table& table, std::span<const int> fields, Spool& spool) {
    const std::vector<AnyField>& declared = table.fields();
    // The record number goes first and the fields follow in the order of `fields`; unpack relies
    // on just this order.
    spool.putNumber(answer.number(column++));
    for (const int index : fields) {
        if (isText(declared[index].kind)) {
            spool.putText(answer.text(column++));
        } else {
            spool.putNumber(answer.number(column++, declared[index]));
        }
    }
    return column;
}

void unpack(Spool& spool, std::span<const int> fields, Row& row) {
    RowAccess::setId(row, spool.takeNumber());
    unpackFields(spool, fields, row);
}

void read(const Answer& answer, std::span<const int> fields, Row& row) {
    RowAccess::setId(row, answer.number(0));
    // Both lambdas share this counter. fill calls exactly one of them for each field, so it moves
    // one column at a time, as in pack.
    int column = 1;
    fill(
        row, fields, [&] { return answer.text(column++); },
        [&](const AnyField& field) { return answer.number(column++, field); });
}

void unpackFields(Spool& spool, std::span<const int> fields, Row& row) {
    fill(
        row, fields, [&] { return spool.takeText(); }, [&](const AnyField&) { return spool.takeNumber(); });
}

}  // namespace storage

// batch_ stays 0 here, so fetch notes no last row and the walk ends with the range.
Cursor::Source::Source(const Query& query, Range range)
    : query_(query),
      session_(Session::current().weak_from_this()),
      fields_(fieldsToRead(query.data())),
      row_(query.table()) {
    fetch(range);
}

Cursor::Source::Source(const Query& query)
    : query_(query),
      session_(Session::current().weak_from_this()),
      fields_(fieldsToRead(query.data())),
      row_(query.table()),
      batch_(firstBatch) {
    // Links are costly to set up, and would be for each batch.
    fetch(hasLinks(query.data().condition) ? Range{} : Range{.count = batch_});
}

Cursor::Source::~Source() {
    // The backend holds callbacks that point to this object, so an open statement must be closed
    // before the object goes.
    if (streaming_) streamingIn_->backend().closeRows();
    // The session may be gone by now, hence the weak pointer. Erasing a source that is not in the
    // set does no harm.
    if (const auto session = session_.lock()) session->unfinishedCursors.erase(this);
}

bool Cursor::Source::dependsOn(const Table& table) const {
    return &table == &query_.table();
}

void Cursor::Source::fetch(Range range) {
    Session& session = Session::current();
    Backend& backend = session.backend();
    const Query query = lastFetched_ ? query_.after(*lastFetched_) : query_;
    const auto packRow = [&](const Answer& answer, Spool& spool) {
        pack(answer, 0, query.table(), fields_, spool);
        spool.endRow();
    };

    // Gets a second copy of the batch's last row, because the one in spool_ comes up only after
    // all the rows before it.
    Spool endOfBatch;
    std::int64_t fetched = 0;
    const auto reader = [&](const Answer& answer) {
        packRow(answer, spool_);
        // With a count of 256 the 256th row is kept as the place to go on from. A shorter answer
        // leaves endOfBatch empty, which means that everything is fetched. Without a count the
        // comparison never holds, so fetchRest always finishes the walk.
        if (++fetched == range.count && batch_ > 0) packRow(answer, endOfBatch);
    };
    backend.select(selectRows(backend.dialect(), query.data(), fields_, range), reader, !range.count);

    if (endOfBatch.startRow()) {
        unpack(endOfBatch, fields_, lastFetched_.emplace(query.table()));
        // The destructor leaves the set through session_, so it must name the session whose set is
        // entered here.
        session_ = session.weak_from_this();
        session.unfinishedCursors.insert(this);
    } else {
        lastFetched_.reset();
        session.unfinishedCursors.erase(this);
    }
}

// Needs lastFetched_, since the statement starts behind that row.
void Cursor::Source::streamRest() {
    const std::shared_ptr<Session> session = Session::current().shared_from_this();
    Backend& backend = session->backend();
    const Statement statement = selectRows(backend.dialect(), query_.after(*lastFetched_).data(), fields_, {});
    // For rows not yet taken when the backend needs its connection for something else: they go to
    // the spool, and handedOver then ends the streaming. A failure on the way is kept for next()
    // to throw.
    const auto toSpool = [this](const Answer& answer) {
        pack(answer, 0, query_.table(), fields_, spool_);
        spool_.endRow();
    };
    const auto handedOver = [this](std::exception_ptr failure) {
        streaming_ = false;
        failure_ = std::move(failure);
    };
    // A backend that cannot keep a statement open has the rest fetched into the spool at once.
    if (!backend.openRows(statement, toSpool, handedOver)) return fetchRest();
    streaming_ = true;
    streamingIn_ = session;
    session_ = session;
    // Nothing is left to fetch by batches, so next() ends once the stream and the spool are both
    // empty. The source also leaves the unfinished ones, as the backend now sees to its remaining
    // rows.
    lastFetched_.reset();
    session->unfinishedCursors.erase(this);
}

bool Cursor::Source::nextStreamed() {
    try {
        if (streamingIn_->backend().nextRow([&](const Answer& answer) { read(answer, fields_, row_); })) return true;
        streaming_ = false;
    } catch (...) {
        // If the backend has already handed over, streaming_ is false and there is no statement
        // left to close.
        if (streaming_) streamingIn_->backend().closeRows();
        streaming_ = false;
        // Kept as well as thrown, so that each later call of next() fails too instead of passing
        // for the end of the rows.
        failure_ = std::current_exception();
    }
    streamingIn_.reset();
    if (failure_) std::rethrow_exception(failure_);
    return false;
}

// The row returned is row_ itself, which the next call overwrites.
const Row* Cursor::Source::next() {
    const auto& tests = query_.data().tests;
    const auto passes = [&] { return std::ranges::all_of(tests, [&](const auto& test) { return test(row_); }); };
    while (true) {
        if (failure_) std::rethrow_exception(failure_);
        // handedOver only lowers the flag. The session is let go here, outside the backend's own
        // call, because this may be its last owner.
        if (!streaming_) streamingIn_.reset();
        // The spool comes before the stream, and rows that were handed over are found here as
        // well. A row that fails the tests just sends the loop round again.
        if (spool_.startRow()) {
            unpack(spool_, fields_, row_);
            if (passes()) return &row_;
        } else if (streaming_) {
            if (nextStreamed() && passes()) return &row_;
        } else if (!lastFetched_) {
            return nullptr;
        } else if (!tests.empty() && batch_ < largestBatch) {
            // A page of a list whose tests drop most rows is probably not far off.
            batch_ *= 8;
            fetch({.count = batch_});
        } else {
            streamRest();
        }
    }
}

}  // namespace sp
