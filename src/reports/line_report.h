#pragma once

#include "reports/report.h"
#include "reports/statement_rows.h"

namespace sp {

/// A report of document lines, closed by the total of those on show.
class LineReport : public Report<StatementRow> {
protected:
    explicit LineReport(std::string_view title);

    Button searchButton();
    /// By the document's date and by the invoice's.
    void addDateCriteria();
};

}  // namespace sp
