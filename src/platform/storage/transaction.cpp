/*
 * Ties transactions to the current session: the constructor begins one, and it ends in `commit` or
 * in the destructor's rollback, after which the session is told to run the postponed actions.
 */
#include <iostream>

#include "platform/storage/engine/session.h"
#include "platform/storage/storage.h"

namespace sp {

using storage::Session;

Transaction::Transaction() {
    Session::current().begin();
}

Transaction::~Transaction() {
    Session* session = Session::currentIfOpen();
    if (ended_ || !session) return;
    session->rollback();
    try {
        session->runAfterwards();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
}

void Transaction::commit() {
    if (ended_) throw std::logic_error("The transaction has already ended");
    Session& session = Session::current();
    session.commit();
    // Set between the two calls: after a failed commit the destructor still rolls back, while an
    // action that throws cannot lead to a rollback.
    ended_ = true;
    session.runAfterwards();
}

bool Transaction::running() {
    const Session* session = Session::currentIfOpen();
    return session && session->inTransaction();
}

void Transaction::afterwards(std::function<void()> action) {
    if (running()) {
        Session::current().afterwards(std::move(action));
    } else {
        action();
    }
}

}  // namespace sp
