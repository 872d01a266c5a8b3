#pragma once

#include "data/keys.h"

/// Starts the correction of a stored document. Each function returns at once.
namespace sp::FakturaKorygujaca {

/// Lets the user pick the invoice, and corrects it in the accounting year.
void wybierz();
/// Asks in which year the correction is to be made.
void korekta(const DocumentKey& corrected);
/// Another year than the accounting year closes every window and becomes the accounting year.
void korekta(const DocumentKey& corrected, int year);

}  // namespace sp::FakturaKorygujaca
