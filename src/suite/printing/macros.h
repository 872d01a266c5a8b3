#pragma once

#include "suite/printing/stored_document.h"

namespace sp::printing {

/// Which face of a header a text goes with: a WZ has its own number and date besides those of its invoice.
enum class Face { Invoice, Document };

/// Replaces "%faktura%", "%podpis%" and the other macros of notes and mail templates, whatever their letter case.
/// Anything else between per cent signs stays, and what a macro gives is not searched again.
std::string expandMacros(std::string_view text, const StoredDocument& document, Face face = Face::Invoice);

}  // namespace sp::printing
