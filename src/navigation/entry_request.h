#pragma once

#include "data/keys.h"

namespace sp {

enum class EntryMode { New, Edit, Preview, Correction };

/// What an entry window is opened for. A correction's key names the corrected document; a new document has none.
struct EntryRequest {
    EntryMode mode = EntryMode::New;
    DocumentKey key;
};

}  // namespace sp
