/*
 * Opens and closes a batch on the session's backend; a session closed earlier is skipped.
 */
#include "platform/storage/batch.h"

#include "platform/storage/engine/session.h"

namespace sp {

StepBatch::StepBatch() {
    storage::Session::current().backend().beginBatch();
}

StepBatch::~StepBatch() {
    if (auto* session = storage::Session::currentIfOpen()) session->backend().endBatch();
}

}  // namespace sp
