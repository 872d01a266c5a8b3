/*
 * Runs each step in an SQLite copy of the tables and then carries it over to the DBF files. The
 * outermost `begin()` takes the writer lock; `insert()`, `update()` and `remove()` change the copy
 * and note the rows in `touched_`; `commit()` puts these in the journal within the same SQLite
 * transaction and then has the journal written through, which a batch puts off. Inner transactions
 * are savepoints, with their bounds in `marks_`. `open()` must come first, since it creates
 * `copy_` and `journal_`.
 */
#include "platform/storage/dbf/dbf_backend.h"

#include <utility>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/storage/dbf/journal.h"
#include "platform/storage/dbf/layout.h"
#include "platform/storage/dbf/lock_file.h"
#include "platform/storage/dbf/rebuild.h"

namespace sp::storage {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view copyName = "spichrz.sqlite";
/// Names the one machine that may use the folder, or holds `anyHost`.
constexpr std::string_view hostFileName = "spichrz.host";
constexpr std::string_view anyHost = "*";
/// How many steps of a batch may wait in the journal.
constexpr int mostDeferredSteps = 250;

std::string thisHost() {
    // Zeroed and filled to one byte less than its size, so the name is terminated even when it is
    // cut short.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

class DbfBackend final : public Backend {
public:
    DbfBackend(const fs::path& folder, std::vector<const Table*> tables)
        : folder_(fs::absolute(folder)), tables_(std::move(tables)), locks_(std::in_place, folder_) {}

    void open() override {
        const WriterLock writer(*this);
        const bool alone = locks_->alone();
        locks_->enter();
        claimHost(alone);
        // Others would go on writing to the deleted file.
        if (!alone && stampOf(copyPath()).empty()) {
            throw Failure("Brakuje pliku indeksów. Zamknij program na pozostałych stanowiskach i uruchom go ponownie.");
        }
        try {
            openCopy(alone);
        } catch (const DamagedCopy&) {
            // A damaged copy can be replaced only while no other workstation has it open. The new
            // one is then filled from the DBF files.
            if (!alone) throw;
            setCopyAside();
            openCopy(alone);
        }
    }

    bool onServer() const override { return false; }
    const Dialect& dialect() const override { return Sqlite::dialect(); }

    std::vector<int> yearFolders(const Table& table) override {
        std::vector<int> years;
        if (!table.declaration().folderPerYear) return years;
        for (const int year : storage::yearFolders(folder_)) {
            std::error_code missing;
            if (fs::exists(folder_ / fileOf(table.name(), year), missing)) years.push_back(year);
        }
        return years;
    }

    void select(const Statement& statement, const Reader& reader, bool) override {
        refuseIfAborted();
        copy_->run(statement.sql, statement.parameters, reader);
    }

    void begin() override {
        if (marks_.empty()) {
            // This lock is given back at the end of the block, but the count raised below outlives
            // it, so the writer lock is held until `endTransaction()`. If a statement here throws,
            // the lock is released at once.
            WriterLock writer(*this);
            // What a crash or a full disk left unwritten goes first, and nothing more is taken until it has.
            if (deferredSteps_ == 0 && copy_->number("SELECT EXISTS (SELECT 1 FROM _journal)"))
                journal_->writeThrough();
            // Takes SQLite's write lock now, so that the transaction cannot fail later by having
            // to turn from reading to writing.
            copy_->run("BEGIN IMMEDIATE");
            ++writerCount_;
        } else {
            refuseIfAborted();
            // All inner levels use one name; SQLite takes it to mean the innermost savepoint.
            copy_->run("SAVEPOINT step");
        }
        // The outermost level marks 0. An inner one begun after three noted rows marks 3, and its
        // rollback cuts `touched_` back to those three.
        marks_.push_back(touched_.size());
    }

    void commit() override {
        refuseIfAborted();
        // An inner level leaves its rows in `touched_`, for the outermost commit to record.
        if (marks_.size() > 1) {
            copy_->run("RELEASE step");
            marks_.pop_back();
            return;
        }
        // The journal commits together with the rows, so after a crash it still names what the DBF
        // files lack.
        journal_->record(touched_);
        for (const auto& [table, numbers] : numbers_) {
            // A number not compared with the stored one in this transaction may be behind another
            // workstation's, and would set it back.
            if (!numbers.current) continue;
            copy_->run("UPDATE _tables SET last_id = $1 WHERE name = $2",
                       {numberCell(numbers.last), textCell(table->name())});
        }
        // If this throws, `marks_` still stands and the caller has to call `rollback()`.
        copy_->run("COMMIT");
        // Outside a batch each step is written through at once. Inside one only steps that changed
        // rows are counted, and the 250th writes them all. The writer lock is still held here.
        if (!touched_.empty() && (batches_ == 0 || ++deferredSteps_ >= mostDeferredSteps)) catchUp();
        endTransaction();
    }

    void beginBatch() override { ++batches_; }

    void endBatch() noexcept override {
        // Only the end of the outermost batch goes on; an end without a beginning does nothing.
        if (batches_ == 0 || --batches_ > 0) return;
        // The count is cleared even while a transaction is running. What waits then stays in the
        // journal for a later write-through.
        if (std::exchange(deferredSteps_, 0) > 0 && marks_.empty()) catchUp();
    }

    // Must answer a `begin()` that succeeded, since the outermost level gives back one count of
    // the writer lock. If SQLite has already ended the transaction, an inner rollback only drops
    // its mark, and the outer levels are refused further work until they roll back too.
    void rollback() noexcept override {
        try {
            // `ROLLBACK TO` undoes the changes but keeps the savepoint, so it has to be released
            // as well.
            if (copy_->inTransaction() && marks_.size() > 1) copy_->execute("ROLLBACK TO step; RELEASE step");
        } catch (const Failure&) {
            abort();
        }
        if (marks_.size() > 1) {
            touched_.resize(marks_.back());
            marks_.pop_back();
        } else {
            abort();
            endTransaction();
        }
    }

    RowId insert(const Table& table, std::vector<Cell> cells) override {
        refuseIfAborted();
        Numbers& numbers = numbersOf(table);
        const RowId id = numbers.last + 1;
        const auto yearAt = yearIndex(table);
        const auto year = yearAt ? std::optional<int>(cells[*yearAt].number) : std::nullopt;
        // The number goes last, where the statement made by `numbersOf` expects it.
        cells.push_back(numberCell(id));
        write(table, numbers.insert, cells);
        touched_.push_back({&table, year, id, true});
        // The number is used up only once the row is in: after 41, a row refused for a duplicate
        // key leaves 42 for the next.
        return numbers.last = id;
    }

    // The cells of all rows lie one after another: with three fields, six cells make two rows.
    // Their count must be a multiple of the number of fields, because the loop ends only on
    // meeting the end exactly.
    void insertMany(const Table& table, std::vector<Cell> cells) override {
        const auto width = std::ssize(table.fields());
        for (auto row = std::make_move_iterator(cells.begin()); row.base() != cells.end(); row += width) {
            insert(table, {row, row + width});
        }
    }

    // Takes at least one change, and answers false when there is no row with this number.
    bool update(const Table& table, RowId id, std::span<const Change> changes) override {
        refuseIfAborted();
        // Read before the update, which may change the year itself; the file of the old year has
        // to be brought up to date too.
        const auto year = yearOf(table, id);
        const Statement statement = updateRow(dialect(), table, id, changes);
        write(table, statement.sql, statement.parameters);
        if (copy_->changes() == 0) return false;

        // Changes come in the order of the fields, and computed fields are not in the files.
        if (changes.front().index < std::ssize(table.declaration().fields)) touched_.push_back({&table, year, id});
        for (const Change& change : changes) {
            // A row moved from 2023 to 2024 is noted for both years. For a table without year
            // folders the index is empty and equals none.
            if (change.index == yearIndex(table)) touched_.push_back({&table, change.cell.number, id});
        }
        return true;
    }

    std::int64_t remove(const Table& table, std::span<const RowId> ids) override {
        refuseIfAborted();
        if (removesEveryRow(table, ids)) {
            // SQLite empties a table at once, where row by row it would take each out of every index.
            copy_->run("DELETE FROM " + identifier(table.name()));
            // No year is needed, since a table with a folder per year does not get this far.
            for (const RowId id : ids) touched_.push_back({&table, std::nullopt, id});
            return std::ssize(ids);
        }
        const std::string sql = deleteRows(dialect(), table, ids.first(1)).sql;
        std::int64_t removed = 0;
        for (const RowId id : ids) {
            // Must be read while the row is still there.
            const auto year = yearOf(table, id);
            copy_->run(sql, {numberCell(id)});
            // A number that is unknown or was named before is not counted: 5 given twice removes
            // one row.
            if (copy_->changes() == 0) continue;
            touched_.push_back({&table, year, id});
            ++removed;
        }
        return removed;
    }

    bool changeLock(std::uint64_t key, LockLevel, LockLevel to, std::chrono::milliseconds wait) override {
        return locks_->set(key, to, wait);
    }

    void setSharedBetweenMachines(bool shared) override {
        if (shared == shared_) return;
        if (!marks_.empty()) throw std::logic_error("The journal mode cannot change inside a transaction");
        const WriterLock writer(*this);
        if (!locks_->alone()) {
            throw Failure(
                "Tryb pracy w sieci można zmienić tylko wtedy, gdy program nie działa na innych stanowiskach.");
        }
        // The folder is never marked as shared while it has a write-ahead log.
        if (shared) setJournalMode(true);
        // In both directions a crash between the two steps leaves a folder claimed by this machine
        // without a write-ahead log, which this machine can open again.
        createFile(folder_ / hostFileName, shared ? std::string(anyHost) : thisHost());
        if (!shared) setJournalMode(false);
    }

    // Leaves the write-ahead log as it stands. `locks_` is empty afterwards, so nothing that takes
    // a lock may follow.
    void abandon() override {
        copy_->closeWithoutCheckpoint();
        locks_.reset();
    }

private:
    /// Counted, since opening runs a transaction under it.
    struct WriterLock {
        explicit WriterLock(DbfBackend& backend) : backend(backend) {
            // If the lock is not obtained, this throws before the count is raised, and the
            // destructor does not run.
            if (backend.writerCount_ == 0) backend.locks_->lockWriter();
            ++backend.writerCount_;
        }
        WriterLock(const WriterLock&) = delete;
        ~WriterLock() { backend.releaseWriter(); }

        DbfBackend& backend;
    };

    struct Numbers {
        /// Survives a rollback, so that a row left over from it cannot pass for a later one.
        RowId last = 0;
        /// Checked against the other workstations' in the running transaction.
        bool current = false;
        std::string insert;
    };

    fs::path copyPath() const { return folder_ / copyName; }

    /// A write-ahead log is shared through memory, so it works on one machine only. A folder that was closed in good
    /// order has none, and may move to another machine.
    void claimHost(bool alone) {
        const fs::path path = folder_ / hostFileName;
        const std::string host = stampOf(path).empty() ? "" : DiskFile(path).read(0, 256);
        shared_ = host == anyHost;
        if (shared_ || host == thisHost()) return;
        // Another machine's folder is taken over only when nobody is using it and no write-ahead
        // log is left. A folder without a name in it is new and is claimed directly.
        if (!host.empty() && (!alone || !stampOf(copyPath() += "-wal").empty())) {
            throw Failure(fmt::format(
                "Folder danych {} jest używany na komputerze {} w trybie jednostanowiskowym. Włącz tam wersję sieciową "
                "albo zamknij program. Jeśli tego komputera już nie ma, usuń plik {}.",
                folder_.string(), host, hostFileName));
        }
        createFile(path, thisHost());
    }

    void openCopy(bool alone) {
        journal_.emplace(copy_.emplace(copyPath()), folder_);
        // A negative cache size is in KiB, so this is 32 MiB; the limit is 16 MiB.
        copy_->execute("PRAGMA synchronous = FULL; PRAGMA cache_size = -32768; PRAGMA journal_size_limit = 16777216");
        setJournalMode(shared_);
        copy_->execute(fmt::format("BEGIN; {} COMMIT", catalogueSchema));
        // Steps that were committed but not written reach the DBF files before the rebuild looks
        // at them.
        journal_->writeThrough();

        Rebuild rebuild(*copy_, folder_, tables_, alone);
        if (!rebuild.needed()) return;
        begin();
        try {
            rebuild.run();
            commit();
        } catch (...) {
            rollback();
            throw;
        }
        journal_->forgetLayouts();
    }

    // SQLite answers with the mode really in force, which may differ from the one asked for.
    // Staying with a write-ahead log is an error for a shared folder; failing to get one is
    // accepted, and the journal is told.
    void setJournalMode(bool shared) {
        bool writeAhead = false;
        copy_->run(shared ? "PRAGMA journal_mode = TRUNCATE" : "PRAGMA journal_mode = WAL", {},
                   [&](const Answer& answer) { writeAhead = answer.text(0) == "wal"; });
        if (shared && writeAhead) throw Failure("Nie można przygotować folderu danych do pracy w sieci.");
        journal_->setWriteAhead(writeAhead);
        shared_ = shared;
    }

    // The files must be closed before they are renamed. The suffix goes to the end, as in
    // `spichrz.sqlite.damaged-wal`, so that SQLite still finds the companions of the damaged file.
    // Those that do not exist are passed over.
    void setCopyAside() {
        journal_.reset();
        copy_.reset();
        for (const std::string suffix : {"", "-wal", "-shm", "-journal"}) {
            std::error_code missing;
            fs::rename(copyPath() += suffix, copyPath() += ".damaged" + suffix, missing);
        }
    }

    void catchUp() noexcept {
        // Cleared before the attempt: with 0 here and rows left in the journal, the next outermost
        // `begin()` writes them first and reports the failure.
        deferredSteps_ = 0;
        try {
            const WriterLock writer(*this);
            journal_->writeThrough();
        } catch (const std::exception&) {
            // The steps are committed and must not be reported as failed. The next one meets the same error, and tells.
        }
    }

    void releaseWriter() noexcept {
        if (--writerCount_ == 0) locks_->unlockWriter();
    }

    // Ends only SQLite's transaction. `marks_` stays, and by that `refuseIfAborted()` recognises
    // the state.
    void abort() noexcept {
        try {
            if (copy_->inTransaction()) copy_->run("ROLLBACK");
        } catch (const Failure&) {
            // SQLite has ended the transaction all the same.
        }
    }

    void endTransaction() noexcept {
        marks_.clear();
        touched_ = {};
        // Others may add rows before the next transaction, which therefore reads `last_id` again.
        for (auto& [table, numbers] : numbers_) numbers.current = false;
        releaseWriter();
    }

    void refuseIfAborted() const {
        // SQLite can end a transaction by itself after an error such as a full disk. Without this
        // check the next statement would run outside any transaction and be committed on its own.
        if (!marks_.empty() && !copy_->inTransaction()) throw Failure("Operacja została wycofana po błędzie zapisu.");
    }

    void write(const Table& table, const std::string& sql, std::span<const Cell> parameters) {
        try {
            copy_->run(sql, parameters);
        } catch (const KeyTaken&) {
            throwDuplicateKey(table.name());
        }
    }

    Numbers& numbersOf(const Table& table) {
        Numbers& numbers = numbers_[&table];
        if (numbers.insert.empty()) {
            std::vector<AnyField> fields = table.fields();
            fields.push_back(idField);
            // The empty cells only give the statement its shape; `insert()` supplies the values.
            numbers.insert = insertRows(dialect(), table.name(), fields, std::vector<Cell>(fields.size())).sql;
        }
        if (!numbers.current) {
            const RowId stored = copy_->number("SELECT last_id FROM _tables WHERE name = $1", {textCell(table.name())});
            // If 40 is stored but this process gave out 42 before a rollback, the next row gets
            // 43.
            numbers.last = std::max(numbers.last, stored);
            numbers.current = true;
        }
        return numbers;
    }

    static std::optional<int> yearIndex(const Table& table) {
        const auto& field = table.declaration().folderPerYear;
        return field ? std::optional(table.indexOf(*field)) : std::nullopt;
    }

    /// Whether the rows are all those of a table of one file, each named once.
    bool removesEveryRow(const Table& table, std::span<const RowId> ids) {
        constexpr std::size_t fewest = 1000;
        // For fewer rows the two counts below are not worth making.
        if (ids.size() < fewest || table.declaration().folderPerYear) return false;
        const std::string name = identifier(table.name());
        if (copy_->number("SELECT count(*) FROM " + name) != std::ssize(ids)) return false;
        std::vector<Cell> cells;
        cells.reserve(ids.size());
        for (const RowId id : ids) cells.push_back(numberCell(id));
        const std::string named =
            fmt::format("SELECT count(DISTINCT value) FROM json_each($1) WHERE value IN (SELECT ID FROM {})", name);
        // Equal totals alone would not do. With 1000 rows, 1000 numbers of which one is repeated
        // name at most 999 rows, and the answer is false.
        return copy_->number(named, {textCell(dialect().list(cells))}) == std::ssize(ids);
    }

    std::optional<int> yearOf(const Table& table, RowId id) {
        const auto& field = table.declaration().folderPerYear;
        if (!field) return std::nullopt;
        return copy_->number(
            fmt::format("SELECT {} FROM {} WHERE ID = $1", identifier(field->name), identifier(table.name())),
            {numberCell(id)});
    }

    // The order of these members matters: `locks_` is built from `folder_`, and `journal_` is
    // built on `copy_` and so is destroyed before it.
    fs::path folder_;
    std::vector<const Table*> tables_;
    std::optional<LockFile> locks_;
    std::optional<Sqlite> copy_;
    std::optional<Journal> journal_;
    bool shared_ = false;
    int writerCount_ = 0;
    int batches_ = 0;
    int deferredSteps_ = 0;

    std::vector<Journal::Entry> touched_;
    /// For each level of the running transaction, how much of `touched_` came before it.
    std::vector<std::size_t> marks_;
    std::map<const Table*, Numbers> numbers_;
};

}  // namespace

std::unique_ptr<Backend> makeDbfBackend(const fs::path& folder, std::vector<const Table*> tables) {
    if (folder.empty()) throw Failure("Nie wskazano folderu danych.");
    return std::make_unique<DbfBackend>(folder, std::move(tables));
}

}  // namespace sp::storage
