#pragma once

namespace sp {

/// Announces a long run of steps, for as long as it lives. Each still commits durably on its own and is seen by the
/// other workstations at once; only the DBF files, whose syncing costs many times the commit, catch up now and then
/// and at the end. Batches nest. Make and end one outside any transaction.
class [[nodiscard]] StepBatch {
public:
    StepBatch();
    StepBatch(const StepBatch&) = delete;
    ~StepBatch();
};

}  // namespace sp
