/*
 * Sets up what reports of document lines share: the total row and its colours, the places to
 * search and the date criteria. The constructor sees to the total; derived reports call the other
 * two themselves.
 */
#include "reports/line_report.h"

#include "data/settings.h"
#include "reports/cells.h"

namespace sp {

LineReport::LineReport(std::string_view title) : Report(title) {
    grid_.setTotalRow(totalOf);
    grid_.colorBlock = [](const StatementRow& row) { return row.isTotal() ? totalRowColors() : RowColors(); };
}

Button LineReport::searchButton() {
    return Report::searchButton(Key::F9, {{"Indeks", &StatementRow::index},
                                          {"Nazwa", &StatementRow::name},
                                          {"Nazwa skrócona kontrahenta", &StatementRow::customer},
                                          {"Faktura", &StatementRow::invoice}});
}

void LineReport::addDateCriteria() {
    const Date first = pierwszyDzienRoku(RokKsiegowy());
    const Date last = ostatniDzienRoku(RokKsiegowy());
    filtr_.addPeriod("Data dokumentu", &StatementRow::date, first, last);
    // The invoice's date lives in the header, so each row tested must have one.
    filtr_.addPeriod(
        "Data faktury bądź paragonu", [](const StatementRow& row) { return row.header->invoiceDate; }, first, last);
}

}  // namespace sp
