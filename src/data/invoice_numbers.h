#pragma once

// Reading invoice numbers by the firm's formats, which lets the storage keep them in order. Nothing here queries the
// storage, because it runs while rows are being written; data/settings.h hands the formats in.

#include <map>

#include "data/number_format.h"
#include "platform/storage/table.h"

namespace sp {

void useNumberFormats(const std::map<int, std::string>& formatsByYear);

/// Tries that year's format, the other years', then both defaults. Free text gives zeros.
InvoiceNumber readInvoiceNumber(std::string_view text, int year);

/// As the fields below read a number issued in that year: a text without a year takes it.
InvoiceNumber readIssuedNumber(std::string_view text, int year);

/// The computed fields of `OBROTYD`.
std::vector<Computed> invoiceNumberFields();

/// What `obrotyd::FAKT_WZOR` holds in the rows that were read with the present formats.
int numberFormatsStamp();

}  // namespace sp
