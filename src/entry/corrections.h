#pragma once

// A correction's lines stand for the corrected document's lines by position; those beyond were added by it.

#include "data/keys.h"

namespace sp {

/// The line as it stands after all corrections so far, made into a line of a new correction with nothing changed yet.
Row correctionLine(const Row& corrected, const DocumentKey& correction, Date date);

/// Whether a line of this correction stands for a line of the corrected document.
bool standsForCorrectedLine(const Row& correctionHeader, const Row& line);
/// Whether the document has a correction, or is a correction that a later one of the same document starts from.
bool hasBeenCorrected(const Row& header);
/// Whether one of those corrections has a line that starts from this one.
bool wasCorrected(const Row& line);

/// Whether it changes a line, adds one, has another exchange rate, or says something in its notes.
bool correctsAnything(const Row& correctionHeader);

}  // namespace sp
