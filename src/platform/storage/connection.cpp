/*
 * Opens the storage of the process: it checks the declared tables, chooses DBF files or PostgreSQL
 * by whether a URL is given, and installs the backend in the current session, through which it is
 * reached from then on.
 */
#include "platform/storage/connection.h"

#include <stdexcept>

#include "platform/storage/dbf/dbf_backend.h"
#include "platform/storage/engine/session.h"
#include "platform/storage/postgres/postgres_backend.h"

namespace sp {
namespace {

using namespace storage;

/// What a DBF file cannot hold is refused on both storages.
void checkDeclaration(const Table& table) {
    for (const AnyField& field : table.declaration().fields) {
        if (field.name.size() > 10 || field.name == idField.name) {
            throw std::logic_error(std::string(table.name()) + " cannot have a field " + std::string(field.name));
        }
    }
    for (const Order& order : table.declaration().orders) {
        for (const AnyField& field : order.fields) table.indexOf(field);
    }
}

}  // namespace

Connection::Connection(const Options& options) {
    if (Session::currentIfOpen()) throw std::logic_error("A storage is already open");
    // All tables are checked before a backend is made, so a wrong declaration leaves no session
    // behind.
    for (const Table* table : options.tables) checkDeclaration(*table);

    auto backend = options.url.empty() ? makeDbfBackend(options.folder, options.tables)
                                       : makePostgresBackend(options.url, options.tables);
    Session::setCurrent(std::make_shared<Session>(std::move(backend), std::chrono::milliseconds(options.lockWaitMs)));
    try {
        Session::current().backend().open();
    } catch (...) {
        // The session was installed before it was opened. Left in place after a failure, it would
        // make the next attempt look like a second storage.
        Session::setCurrent(nullptr);
        throw;
    }
}

Connection::~Connection() {
    Session::setCurrent(nullptr);
}

void Connection::setSharedBetweenMachines(bool shared) {
    Session::current().backend().setSharedBetweenMachines(shared);
}

}  // namespace sp
