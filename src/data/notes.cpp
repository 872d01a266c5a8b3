/*
 * Converts the notes of a document between a pair of parts and the single text that is stored.
 * Writing escapes each part and wraps both in XML; reading tries the XML first and otherwise takes
 * the stored text whole as the second part. The escaping functions are inverses of each other, so
 * line ends and backslashes come back as they were.
 */
#include "data/notes.h"

#include "data/document_tables.h"
#include "data/order_tables.h"
#include "platform/files/xml_document.h"
#include "platform/values/text.h"

namespace sp {

std::string zakodujNotatki(const NoteParts& parts) {
    if (text::blank(parts.first) && text::blank(parts.second)) return "";
    XmlDocument document;
    XmlElement& notes = document.root.addChild("notes");
    notes.addChild("part01", zakodujZnakiKoncaLinii(parts.first));
    notes.addChild("part02", zakodujZnakiKoncaLinii(parts.second));
    return document.toString("ISO-8859-2");
}

std::optional<NoteParts> twoPartNotes(std::string_view stored) {
    const auto document = XmlDocument::parse(stored);
    if (!document) return std::nullopt;
    const auto part = [&](std::string_view path) {
        const XmlElement* element = document->root.selectSingleNode(path);
        // A missing part reads as empty, so one part is enough for two-part notes.
        return element ? dekodujZnakiKoncaLinii(element->text) : "";
    };
    NoteParts parts{part("/notes/part01"), part("/notes/part02")};
    if (text::blank(parts.first) && text::blank(parts.second)) return std::nullopt;
    return parts;
}

NoteParts dekodujNotatki(std::string_view stored) {
    if (text::blank(stored)) return {};
    return twoPartNotes(stored).value_or(NoteParts{"", std::string(stored)});
}

std::string zakodujZnakiKoncaLinii(std::string_view text) {
    // Backslashes go first, or the one put in for a carriage return would be doubled too.
    return text::replace(text::replace(text, "\\", "\\\\"), "\r", "\\n");
}

std::string dekodujZnakiKoncaLinii(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            // A pair is consumed as a whole, so two backslashes and an n give a backslash and an
            // n, not a carriage return. A backslash before any other character, or at the end, is
            // dropped.
            decoded += text[i];
        } else if (i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == 'n')) {
            decoded += text[++i] == 'n' ? '\r' : '\\';
        }
    }
    return decoded;
}

const Field<std::string>& notesField(const Table& headers) {
    // Tables are told apart by address, so the caller must pass the table object itself and not a
    // copy.
    return &headers == &obrotyd::table ? obrotyd::OPIS : zamowd::UWAGI;
}

}  // namespace sp
