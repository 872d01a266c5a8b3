/*
 * Reads both queries of a join with one SQL statement and hands the result out as pairs. Opening a
 * cursor runs the statement at once and packs the whole answer into a spool; `next` then unpacks
 * one pair at a time into the same two rows. The C++ tests of both queries run only at that point,
 * so `fetched` may exceed the number of pairs returned.
 */
#include "platform/storage/join.h"

#include <algorithm>

#include "platform/storage/engine/cursor_source.h"

namespace sp {
namespace {

using namespace storage;

bool passes(const Query& query, const Row& row) {
    return std::ranges::all_of(query.data().tests, [&](const auto& test) { return test(row); });
}

}  // namespace

struct Join::Cursor::Source {
    Source(const Query& rows, const Query& partners, std::span<const Link> links, bool sorted)
        : rows_(rows),
          partners_(partners),
          rowFields_(fieldsToRead(rows.data())),
          partnerFields_(fieldsToRead(partners.data())),
          row_(rows.table()),
          partner_(partners.table()) {
        Backend& backend = Session::current().backend();
        const Statement statement = selectJoined(backend.dialect(), {rows.data(), rowFields_},
                                                 {partners.data(), partnerFields_}, links, sorted);
        // The rows of one partner mostly come together, and its fields are kept only with the first of them.
        RowId packed = 0;
        // `pack` returns the column after the row's own, where the partner's record number stands.
        // For partners 7, 7, 9 the spool gets 7 with its fields, then 7 alone, then 9 with its
        // fields.
        const auto reader = [&](const Answer& answer) {
            const int partner = pack(answer, 0, rows.table(), rowFields_, spool_);
            if (const RowId id = answer.number(partner); id == packed) {
                spool_.putNumber(id);
            } else {
                pack(answer, partner, partners.table(), partnerFields_, spool_);
                packed = id;
            }
            spool_.endRow();
            ++fetched_;
        };
        backend.select(statement, reader, true);
    }

    const Pair* next() {
        while (spool_.startRow()) {
            unpack(spool_, rowFields_, row_);
            // This must mirror the packing: fields follow the number only where the partner
            // changes. The partner is loaded before the tests run, so a dropped pair still leaves
            // it ready for the next row.
            if (const RowId id = spool_.takeNumber(); id != partner_.id()) {
                RowAccess::setId(partner_, id);
                unpackFields(spool_, partnerFields_, partner_);
            }
            if (passes(rows_, row_) && passes(partners_, partner_)) return &pair_;
        }
        return nullptr;
    }

    std::int64_t fetched() const { return fetched_; }

private:
    Query rows_;
    Query partners_;
    std::vector<int> rowFields_;
    std::vector<int> partnerFields_;
    Spool spool_;
    Row row_;
    Row partner_;
    // Refers to the two rows above, so it is declared after them. The cursor holds its source by
    // pointer, so moving the cursor leaves these references valid.
    Pair pair_{row_, partner_};
    std::int64_t fetched_ = 0;
};

Join::Cursor::Cursor(std::unique_ptr<Source> source) : source_(std::move(source)) {}
Join::Cursor::Cursor(Cursor&&) noexcept = default;
Join::Cursor::~Cursor() = default;

const Join::Pair* Join::Cursor::next() {
    return source_->next();
}

std::int64_t Join::Cursor::fetched() const {
    return source_->fetched();
}

Join::Join(Query rows, Query partners, std::vector<Link> links)
    : rows_(std::move(rows)), partners_(std::move(partners)), links_(std::move(links)) {}

Join::Cursor Join::rows() const {
    return Cursor(std::make_unique<Cursor::Source>(rows_, partners_, links_, sorted_));
}

bool Join::partnersComeOnce() const {
    return sorted_ && !partners_.data().sort.keys.empty();
}

Join Join::inAnyOrder() const {
    Join any = *this;
    any.sorted_ = false;
    return any;
}

}  // namespace sp
