#include "entry/corrections.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/notes.h"
#include "platform/values/text.h"

namespace sp {
namespace {

using namespace obrotyt;

/// An empty name twin marks a line that no correction has touched; after one, an empty description is meant.
bool hasTextTwins(const Row& line) {
    return !text::blank(line[NAZWA_RZ]);
}

bool changesSomething(const Row& line) {
    const bool otherText = hasTextTwins(line) && (line[NAZWA] != line[NAZWA_RZ] || line[OPIS] != line[OPIS_RZ]);
    return !line[ILOSC].isZero() || line[CENA] != line[CENA_RZ] || line[STAWKAVAT] != line[STAWKA_RZ] || otherText;
}

/// Whether the other document has a line at this line's position.
bool reaches(const DocumentKey& other, const Row& line) {
    const std::optional<std::int64_t> position = linesOf(DocumentKey::of(line)).positionOf(line.id());
    return position && *position < linesOf(other).count();
}

/// The corrections of the same document that were begun after this one. Headers may lie in different years' files,
/// so it is their lines that tell the order.
std::vector<Row> laterCorrections(const Row& header) {
    const std::optional<DocumentKey> corrected = DocumentKey::correctedBy(header);
    const std::optional<Row> own = corrected ? linesOf(DocumentKey::of(header)).first() : std::nullopt;
    if (!own) return {};
    std::vector<Row> corrections = correctionsOf(*corrected).all();
    std::erase_if(corrections, [&](const Row& other) {
        const std::optional<Row> first = linesOf(DocumentKey::of(other)).first();
        return !first || first->id() <= own->id();
    });
    return corrections;
}

}  // namespace

Row correctionLine(const Row& corrected, const DocumentKey& correction, Date date) {
    Row line(table);
    correction.writeTo(line);
    line.copy(corrected, {SPICHRZ, INDEX, JM, CENA_WAZ, ILOSC_RZ, CENA_RZ, RABAT_RZ, STAWKA_RZ});
    // An internal invoice keeps no cost there, but its price in the supplier's currency.
    if (correction.symbol.in(symbols::internalInvoices)) line[CENA_WAZ] = 0;
    line[DATA_DOK] = date;
    line[CENA] = corrected[CENA_RZ];
    line[STAWKAVAT] = corrected[STAWKA_RZ];
    const bool describedAnew = hasTextTwins(corrected) || !text::blank(corrected[OPIS_RZ]);
    line[NAZWA] = line[NAZWA_RZ] = corrected[hasTextTwins(corrected) ? NAZWA_RZ : NAZWA];
    line[OPIS] = line[OPIS_RZ] = corrected[describedAnew ? OPIS_RZ : OPIS];
    return line;
}

bool standsForCorrectedLine(const Row& correctionHeader, const Row& line) {
    const std::optional<DocumentKey> corrected = DocumentKey::correctedBy(correctionHeader);
    return corrected && reaches(*corrected, line);
}

bool hasBeenCorrected(const Row& header) {
    return correctionsOf(DocumentKey::of(header)).exists() || !laterCorrections(header).empty();
}

bool wasCorrected(const Row& line) {
    const DocumentKey document = DocumentKey::of(line);
    const auto holdsPosition = [&](const Row& correction) { return reaches(DocumentKey::of(correction), line); };
    if (std::ranges::any_of(correctionsOf(document).all(), holdsPosition)) return true;

    const std::optional<Row> header = document.symbol.isCorrection() ? findHeader(document) : std::nullopt;
    return header && standsForCorrectedLine(*header, line) &&
           std::ranges::any_of(laterCorrections(*header), holdsPosition);
}

bool correctsAnything(const Row& correctionHeader) {
    const NoteParts notes = dekodujNotatki(correctionHeader[obrotyd::OPIS]);
    if (text::trim(notes.first) != text::trim(notes.second)) return true;

    const DocumentKey correctedKey = DocumentKey::correctedBy(correctionHeader).value_or(DocumentKey());
    const std::optional<Row> corrected = findHeader(correctedKey);
    if (corrected && (*corrected)[header::KURS] != correctionHeader[header::KURS]) return true;

    const std::vector<Row> lines = linesOf(DocumentKey::of(correctionHeader)).all();
    return std::ranges::any_of(lines, changesSomething) || std::ssize(lines) > linesOf(correctedKey).count();
}

}  // namespace sp
