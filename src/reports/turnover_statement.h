#pragma once

#include "reports/line_report.h"

namespace sp {

/// Every line of one customer or of one item, issues below zero. It may open empty, for the user to pick either.
class ZestawienieObrotow : public LineReport {
public:
    /// The columns that a subject given here would repeat are left out, also after another is picked.
    explicit ZestawienieObrotow(ReportSubject subject = {});

private:
    bool init() override;
    void addColumns();
    void addCriteria();
    /// Lists this subject, unfiltered.
    void resetuj(const ReportSubject& subject);

    ReportSubject subject_;
};

}  // namespace sp
