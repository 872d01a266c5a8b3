#pragma once

#include "navigation/entry_request.h"
#include "registers/columns.h"
#include "registers/header_register.h"

namespace sp {

/// What the registers of orders and of offers share: headers that wait to be realised by a date, red once it has come.
class RealisableRegister : public HeaderRegister {
protected:
    using OpenEntryWindow = void (*)(const EntryRequest&);

    RealisableRegister(std::string_view title, const Table& headers, OpenEntryWindow openEntryWindow);

    /// From the number to the realisation date. `noun` is "zamówienia" or "oferty".
    static columns::List leadingColumns(const std::string& noun, std::string customersNumber);
    /// The value, the currency and "Zrealizowano".
    static columns::List valueAndStateColumns();

    /// The criteria that end both filters: realised or not, and the two periods.
    void addStateAndPeriods(std::string_view stateCaption, std::string_view dateHeading);

    // "Nowy" F2, "Edytuj" F4.
    Button newButton();
    Button editButton();
    /// Runs an operation on the current key.
    Action onKey(std::function<void(const DocumentKey&)> operation);

    /// On a server the accounting year; on DBF all years, which only the filter narrows.
    Condition listed() const override;

private:
    OpenEntryWindow openEntryWindow_;
};

}  // namespace sp
