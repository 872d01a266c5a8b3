#pragma once

#include "registers/document_register.h"

namespace sp {

struct PostingRun;

/// What came of posting one document, as the summary of a run shows it.
struct PostingOutcome {
    std::string number;
    std::string text;
};

/// Posts one document as a run of "Wszystko" does: asking nothing, by what the run has found. Hold a `StepBatch` around
/// a run of many.
PostingOutcome postInBatch(const DocumentKey& key, const PostingRun& run);

/// The invoiced documents that are not posted yet, to be posted one by one or all in one run.
class PlanKsiegowania : public PlanDokumentow {
public:
    PlanKsiegowania();

private:
    bool init() override;
    Condition listed() const override;
    void ksiegujWszystko();
};

}  // namespace sp
