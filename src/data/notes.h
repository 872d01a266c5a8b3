#pragma once

// The notes of a document are one text, stored as it is, or two parts stored as XML: in a correction, what the
// document said and what it should say.

#include "platform/storage/table.h"

namespace sp {

struct NoteParts {
    std::string first;
    std::string second;

    bool operator==(const NoteParts&) const = default;
};

/// The stored form of two parts; "" when both are blank.
std::string zakodujNotatki(const NoteParts& parts);
/// Always two parts: a single text is the second.
NoteParts dekodujNotatki(std::string_view stored);
/// Nothing for a single text.
std::optional<NoteParts> twoPartNotes(std::string_view stored);

/// XML would lose carriage returns, so a part holds each as "\n", and its backslashes doubled.
std::string zakodujZnakiKoncaLinii(std::string_view text);
std::string dekodujZnakiKoncaLinii(std::string_view text);

/// Where a header table keeps its notes: `OPIS` in `OBROTYD`, `UWAGI` in the others.
const Field<std::string>& notesField(const Table& headers);

}  // namespace sp
