#pragma once

// Invoice and receipt numbers in the firm's formats.

#include "data/number_format.h"

namespace sp::NumerFaktury {

/// The year's own format, or the default that `PreferowanaNumeracja` chooses.
std::string format(int year);
/// Why the pattern could not number invoices; nothing for a good one.
std::optional<std::string> formatFault(std::string_view pattern);
/// An empty format returns the year to the default. Throws `Failure` for one that could not number invoices.
void ustawFormat(int year, std::string_view pattern);

std::string zrob(int year, int month, int number, std::string_view thirdPart = "");

/// Tries the given format, the accounting year's, the other years', then both defaults. Free text gives 0 and "".
InvoiceNumber rozbierz(std::string_view text, std::string_view pattern = "");
int rok(std::string_view text, std::string_view pattern = "");
int miesiac(std::string_view text, std::string_view pattern = "");
int numer(std::string_view text, std::string_view pattern = "");
std::string trzeciCzlon(std::string_view text, std::string_view pattern = "");

/// 1 when that year's numbers start again every month, otherwise 0.
int preferowanaNumeracja(int year);
/// The setting of that name.
int preferowanaNumeracja();
/// Of the accounting year.
bool formatZawieraMiesiac();

/// Whether a change of format is pending, which would keep entry windows shut. Formats here change at once.
constexpr bool sprawdzCzyMoznaZmienic() {
    return false;
}

}  // namespace sp::NumerFaktury
