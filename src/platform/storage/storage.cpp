#include "platform/storage/storage.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <utility>

#include "platform/storage/covered_row.h"
#include "platform/storage/engine/session.h"

namespace sp {

using namespace storage;

struct Lock::Held {
    std::weak_ptr<Session> session;
    std::uint64_t key;
    LockLevel level;

    ~Held() {
        if (const auto open = session.lock()) open->release(key, level);
    }
};

namespace {

/// Rows to a statement, in bulk writes.
constexpr std::size_t chunk = 100;

Lock heldLock(Session& session, const LockRequest& lock) {
    return Lock(std::unique_ptr<Lock::Held>(new Lock::Held{session.weak_from_this(), lock.key, lock.level}));
}

/// The locks taken in turn, up to the first refused.
std::vector<Lock> acquireAll(std::span<const LockRequest> locks) {
    Session& session = Session::current();
    const std::size_t taken = session.acquireAll(locks);
    std::vector<Lock> held;
    held.reserve(taken);
    for (std::size_t at = 0; at < taken; ++at) held.push_back(heldLock(session, locks[at]));
    return held;
}

LockRequest recordLockOf(const Row& row) {
    return {stableHash("row " + std::string(row.table().name()) + ' ' + std::to_string(row.id())),
            LockLevel::Exclusive};
}

std::optional<Lock> tryRecordLock(const Row& row) {
    auto held = acquireAll(std::array{recordLockOf(row)});
    if (held.empty()) return std::nullopt;
    return std::move(held.front());
}

LockRequest sectionLockOf(std::string_view name, SekcjaSieciowa::Mode mode) {
    return {stableHash("section " + std::string(name)),
            mode == SekcjaSieciowa::Mode::Shared ? LockLevel::Shared : LockLevel::Exclusive};
}

[[noreturn]] void refuseSection(std::string_view name) {
    throw LockRefused("Inne stanowisko wykonuje teraz operację: " + std::string(name) +
                      ". Spróbuj ponownie za chwilę.");
}

[[noreturn]] void refuseLock(const Row& row) {
    throw LockRefused("Zapis w tabeli " + std::string(row.table().name()) +
                      " jest zablokowany przez inne stanowisko. Spróbuj ponownie za chwilę.");
}

Lock recordLock(const Row& row) {
    if (auto held = tryRecordLock(row)) return std::move(*held);
    refuseLock(row);
}

[[noreturn]] void throwGone(const Table& table) {
    throw Failure("Zapis w tabeli " + std::string(table.name()) + " został w międzyczasie usunięty.");
}

Row current(const Row& row) {
    if (auto stored = reread(row)) return std::move(*stored);
    throwGone(row.table());
}

using StoredRows = std::map<std::pair<const Table*, RowId>, Row>;

/// The rows as they are stored now, a statement for each table's; those gone are missing.
StoredRows storedNow(const std::vector<const Row*>& rows) {
    std::map<const Table*, std::vector<RowId>> ids;
    for (const Row* row : rows) ids[&row->table()].push_back(row->id());
    StoredRows stored;
    for (const auto& [table, wanted] : ids) {
        for (const Row& row : from(*table).withIds(wanted).rows()) stored.emplace(std::pair(table, row.id()), row);
    }
    return stored;
}

const Row& storedOf(const StoredRows& stored, const Row& row) {
    const auto found = stored.find({&row.table(), row.id()});
    if (found == stored.end()) throwGone(row.table());
    return found->second;
}

/// Runs a write of one statement in the running transaction, or as a step of its own.
template <class Write>
void inStep(const Table& table, Write write) {
    std::optional<Transaction> own;
    if (!Transaction::running()) own.emplace();
    write(Session::current().forWriting(table));
    if (own) own->commit();
}

/// Brings a new row to its stored form and adds its cells.
void addCells(Row& row, std::vector<Cell>& cells) {
    const Table::Declaration& declaration = row.table().declaration();
    int index = 0;
    while (index < std::ssize(declaration.fields)) cells.push_back(makeStorable(row, index++));
    for (const Computed& computed : declaration.computed) {
        row.value(computed.field) = computed.value(row);
        cells.push_back(makeStorable(row, index++));
    }
}

/// Whether the computed fields of the row as given to a write may be other than those stored.
enum class ComputedFields { AsStored, MayDiffer };

/// The fields in which `row` differs from `stored`, computed ones included, and all of these where they may differ;
/// brings it to its stored form.
std::vector<Change> changesOf(const Row& stored, Row& row, ComputedFields computedFields = ComputedFields::AsStored) {
    const Table& table = stored.table();
    RowAccess::setId(row, stored.id());
    std::vector<Change> changes;
    const auto compare = [&](int index) {
        const Value& before = RowAccess::values(stored)[index];
        if (RowAccess::values(row)[index] == before) return;
        Cell cell = makeStorable(row, index);
        if (RowAccess::values(row)[index] != before) changes.push_back({index, std::move(cell)});
    };
    int index = 0;
    while (index < std::ssize(table.declaration().fields)) compare(index++);
    for (const Computed& computed : table.declaration().computed) {
        row.value(computed.field) = computed.value(row);
        if (computedFields == ComputedFields::MayDiffer) {
            changes.push_back({index, makeStorable(row, index)});
        } else {
            compare(index);
        }
        ++index;
    }
    return changes;
}

/// Writes the fields in which `row` differs from `stored`, and brings it to its stored form. False when the row is
/// gone.
bool writeChanges(const Row& stored, Row& row, ComputedFields computedFields = ComputedFields::AsStored) {
    const std::vector<Change> changes = changesOf(stored, row, computedFields);
    bool found = true;
    if (!changes.empty()) {
        inStep(stored.table(), [&](Backend& backend) { found = backend.update(stored.table(), row.id(), changes); });
    }
    return found;
}

}  // namespace

bool xdlIsSqlTable() {
    Session* session = Session::currentIfOpen();
    return session && session->backend().onServer();
}

Lock::Lock(std::unique_ptr<Held> held) : held_(std::move(held)) {}
Lock::Lock(Lock&&) noexcept = default;
Lock& Lock::operator=(Lock&&) noexcept = default;
Lock::~Lock() = default;

ReleaseTogether::ReleaseTogether() : session_(Session::current().weak_from_this()) {
    Session::current().gatherReleases();
}

ReleaseTogether::~ReleaseTogether() {
    if (const auto session = session_.lock()) session->releaseGathered();
}

Lock SekcjaSieciowa::wejdz(std::string_view name, Mode mode) {
    if (auto held = tryEnter(name, mode)) return std::move(*held);
    refuseSection(name);
}

std::optional<Lock> SekcjaSieciowa::tryEnter(std::string_view name, Mode mode) {
    auto held = acquireAll(std::array{sectionLockOf(name, mode)});
    if (held.empty()) return std::nullopt;
    return std::move(held.front());
}

std::vector<Lock> SekcjaSieciowa::enterAll(std::span<const Wanted> sections) {
    std::vector<LockRequest> locks;
    locks.reserve(sections.size());
    for (const Wanted& section : sections) locks.push_back(sectionLockOf(section.name, section.mode));
    std::vector<Lock> held = acquireAll(locks);
    if (held.size() < sections.size()) refuseSection(sections[held.size()].name);
    return held;
}

LockedRow::LockedRow(Row row, Lock lock)
    : Row(std::move(row)),
      stored_(std::make_shared<Row>(static_cast<const Row&>(*this))),
      lock_(std::move(lock)),
      session_(Session::current().weak_from_this()),
      readAt_(Session::current().writeMark(table())) {}

void LockedRow::save() {
    std::vector<AnyField> changed = differences(*stored_);
    if (changed.empty()) return;
    // The lock keeps other workstations off the row's fields, but not off its computed fields, which one that takes in
    // new formats works out anew in all rows: so a save from the row as read writes them all, as it works them out.
    const bool asRead = storedAsRead();
    const Row before = asRead ? *stored_ : current(*stored_);
    Row after = merged(before, changed);
    if (!writeChanges(before, after, asRead ? ComputedFields::MayDiffer : ComputedFields::AsStored)) throwGone(table());
    saved(after, std::move(changed));
}

bool LockedRow::storedAsRead() const {
    // Other workstations keep off the row while it is locked; but this one may have written other fields of it
    // meanwhile, or rolled back what it had, and computed fields depend on those too.
    const auto session = session_.lock();
    return session && session.get() == Session::currentIfOpen() && session->writeMark(table()) == readAt_;
}

Row LockedRow::merged(const Row& before, const std::vector<AnyField>& changed) const {
    Row after = before;
    for (const AnyField& field : changed) after.value(field) = value(field);
    return after;
}

void LockedRow::saved(const Row& after, std::vector<AnyField> changed) {
    // After a rollback the changes are unsaved again, and a second attempt must write them.
    Session::current().onRollback([stored = std::weak_ptr(stored_), earlier = *stored_] {
        if (const auto alive = stored.lock()) *alive = earlier;
    });
    for (const Computed& computed : table().declaration().computed) changed.push_back(computed.field);
    for (const AnyField& field : changed) stored_->value(field) = value(field) = after.value(field);
}

LockedRow lock(const Row& row) {
    Lock held = recordLock(row);
    return {current(row), std::move(held)};
}

std::vector<LockedRow> lockAll(const std::vector<Row>& rows) {
    std::vector<LockRequest> locks;
    locks.reserve(rows.size());
    for (const Row& row : rows) locks.push_back(recordLockOf(row));
    std::vector<Lock> held = acquireAll(locks);
    std::vector<const Row*> locked;
    locked.reserve(held.size());
    for (std::size_t at = 0; at < held.size(); ++at) locked.push_back(&rows[at]);

    const StoredRows stored = storedNow(locked);
    if (held.size() < rows.size()) {
        // Row by row, a row found gone before this one would have been reported first.
        for (const Row* earlier : locked) storedOf(stored, *earlier);
        refuseLock(rows[held.size()]);
    }
    std::vector<LockedRow> result;
    result.reserve(rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at)
        result.emplace_back(storedOf(stored, rows[at]), std::move(held[at]));
    return result;
}

void saveAll(std::span<LockedRow* const> rows) {
    std::vector<std::pair<LockedRow*, std::vector<AnyField>>> changes;
    std::vector<const Row*> changed;
    for (LockedRow* row : rows) {
        std::vector<AnyField> fields = row->differences(*row->stored_);
        if (fields.empty()) continue;
        changes.emplace_back(row, std::move(fields));
        changed.push_back(row->stored_.get());
    }
    const StoredRows stored = storedNow(changed);
    if (stored.size() < changed.size()) {
        // A row given twice, or one gone: each save reads what the one before it wrote, and fails where it would.
        for (const auto& [row, fields] : changes) row->save();
        return;
    }

    // Rows of a table whose changes are in the same fields go to the storage together.
    struct Write {
        LockedRow* row;
        std::vector<AnyField> fields;
        Row after;
        std::vector<Change> changes;
    };
    std::vector<Write> writes;
    std::map<std::pair<const Table*, std::vector<int>>, std::vector<Write*>> alike;
    std::vector<std::vector<Write*>*> order;
    writes.reserve(changes.size());
    for (auto& [row, fields] : changes) {
        const Row& before = storedOf(stored, *row->stored_);
        Row after = row->merged(before, fields);
        std::vector<Change> cells = changesOf(before, after);
        Write& write = writes.emplace_back(row, std::move(fields), std::move(after), std::move(cells));
        if (write.changes.empty()) {
            row->saved(write.after, std::move(write.fields));
            continue;
        }
        std::vector<int> indexes;
        for (const Change& change : write.changes) indexes.push_back(change.index);
        auto [group, fresh] = alike.try_emplace({&row->table(), std::move(indexes)});
        if (fresh) order.push_back(&group->second);
        group->second.push_back(&write);
    }
    for (const std::vector<Write*>* group : order) {
        const Table& table = group->front()->row->table();
        std::vector<RowId> ids;
        std::vector<int> indexes;
        std::vector<Cell> cells;
        for (const Change& change : group->front()->changes) indexes.push_back(change.index);
        for (Write* write : *group) {
            ids.push_back(write->after.id());
            for (Change& change : write->changes) cells.push_back(std::move(change.cell));
        }
        std::int64_t found = 0;
        inStep(table, [&](Backend& backend) { found = backend.updateMany(table, ids, indexes, std::move(cells)); });
        if (found < std::ssize(ids)) throwGone(table);
        for (Write* write : *group) write->row->saved(write->after, std::move(write->fields));
    }
}

LockedRow coveredRow(const Row& row) {
    return {current(row), Lock(nullptr)};
}

std::optional<LockedRow> tryLock(const Row& row) {
    auto held = tryRecordLock(row);
    if (!held) return std::nullopt;
    auto stored = reread(row);
    if (!stored) return std::nullopt;
    return LockedRow(std::move(*stored), std::move(*held));
}

Row update(const Row& row, const std::function<void(Row&)>& change) {
    const Lock held = recordLock(row);
    const Row stored = current(row);
    Row changed = stored;
    change(changed);
    if (!writeChanges(stored, changed)) throwGone(row.table());
    return changed;
}

Row append(Row row) {
    std::vector<Cell> cells;
    cells.reserve(row.table().fields().size() + 1);
    addCells(row, cells);
    inStep(row.table(),
           [&](Backend& backend) { RowAccess::setId(row, backend.insert(row.table(), std::move(cells))); });
    return row;
}

void remove(const Row& row) {
    const Lock held = recordLock(row);
    const RowId ids[] = {row.id()};
    inStep(row.table(), [&](Backend& backend) {
        if (backend.remove(row.table(), ids) == 0) throwGone(row.table());
    });
}

std::optional<Row> reread(const Row& row) {
    return from(row.table()).withId(row.id()).first();
}

std::int64_t updateAll(const Query& rows, const std::function<void(Row&)>& change) {
    Transaction transaction;
    std::int64_t count = 0;
    for (const Row& stored : rows.only(rows.table().fields()).rows()) {
        Row changed = stored;
        change(changed);
        count += writeChanges(stored, changed);
    }
    transaction.commit();
    return count;
}

std::int64_t removeAll(const Query& rows) {
    Transaction transaction;
    std::vector<RowId> ids;
    for (const Row& row : rows.only({}).rows()) ids.push_back(row.id());
    const std::int64_t count = ids.empty() ? 0 : Session::current().forWriting(rows.table()).remove(rows.table(), ids);
    transaction.commit();
    return count;
}

void appendAll(const std::vector<Row>& rows) {
    Transaction transaction;
    for (auto next = rows.begin(); next != rows.end();) {
        const Table& table = next->table();
        std::vector<Cell> cells;
        for (std::size_t count = 0; count < chunk && next != rows.end() && &next->table() == &table; ++count) {
            Row row = *next++;
            addCells(row, cells);
        }
        Session::current().forWriting(table).insertMany(table, std::move(cells));
    }
    transaction.commit();
}

void recompute(const Table& table) {
    if (!table.declaration().computed.empty()) updateAll(from(table), [](Row&) {});
}

}  // namespace sp
