/*
 * Fits today's date into an accounting year and switches the program to another year.
 */
#include "conversion/target_year.h"

#include <algorithm>

#include "data/settings.h"

namespace sp {

Date todayIn(int year) {
    // A past year gives its last day, a coming one its first.
    return std::clamp(today(), pierwszyDzienRoku(year), ostatniDzienRoku(year));
}

void switchAccountingYear(int year) {
    if (year == RokKsiegowy()) return;
    GOkno::ZamknijOkna();
    ZmianaRokuKsiegowego(year);
}

}  // namespace sp
