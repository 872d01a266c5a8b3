#pragma once

#include "platform/storage/query.h"

namespace sp {

/// The days that a report covers, both ends included. A missing end is open: without either, all years count.
struct Period {
    std::optional<Date> first;
    std::optional<Date> last;

    Condition covers(const Field<Date>& field) const;
    /// "od 01.01.2025 do 31.03.2025", or the half of it that applies.
    std::string inWords() const;
    /// The title with the period in brackets, if there is one.
    std::string inTitle(std::string_view title) const;
};

}  // namespace sp
