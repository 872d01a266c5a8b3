#pragma once

#include "platform/values/date.h"

// The accounting year of a document made out of another. The user picks it with `DaneRoczne::WybierzRok`.
namespace sp {

/// Today, or the day of that year nearest to it.
Date todayIn(int year);

/// For any year but the accounting one, closes every window and changes the year. What a window owns is gone
/// afterwards, so keep keys by value.
void switchAccountingYear(int year);

}  // namespace sp
