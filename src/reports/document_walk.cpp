/*
 * Reads document or offer lines and hands each one to a visitor together with a shared header. For
 * many lines, one joined statement brings lines and headers together, and headers are built as
 * they turn up. For a few lines, the headers are loaded into a map first and then found by the
 * line's key. Both ways number the headers from 0 in the order they are read, and both choose the
 * partner table from the table of the query they are given.
 */
#include "reports/document_walk.h"

#include <utility>

#include "data/document_tables.h"
#include "data/order_tables.h"
#include "platform/storage/join.h"
#include "platform/ui/dialogs.h"

namespace sp {
namespace {

/// Offers lack some of the fields of documents.
Query withOnly(const Query& query, std::vector<AnyField> fields) {
    // Asking for a column that the table lacks is avoided here, so one list of fields serves
    // documents and offers alike.
    std::erase_if(fields, [&](const AnyField& field) { return !query.table().has(field); });
    return query.only(std::move(fields));
}

Query reportedFields(const Query& lines) {
    using namespace obrotyt;
    return withOnly(lines, {ROK, SYMBOL, MIESIAC, NUMER, DATA_DOK, SPICHRZ, INDEX, NAZWA, JM, ILOSC, CENA, RABAT,
                            STAWKAVAT, CENA_WAZ, ILOSC_RZ, CENA_RZ, RABAT_RZ, STAWKA_RZ});
}

/// The key is left to `withKey`: a line that is read with its header holds it as well.
Query headerFields(const Query& headers, bool withKey) {
    using namespace obrotyd;
    std::vector<AnyField> fields = {DATA_DOK, NAZWA_SKR, PRZED_HAND, FAKTURA, DATA_FAKT, CENA_BRT, WALUTA, KURS};
    if (withKey) fields.insert(fields.end(), {ROK, SYMBOL, MIESIAC, NUMER});
    return withOnly(headers, std::move(fields));
}

Query linesRead(const Query& lines, const WalkOptions& options) {
    if (options.lineFields.empty()) return reportedFields(lines);
    // The key is added to whatever the caller asks for, because walkDocuments builds each header's
    // key from the line.
    std::vector<AnyField> fields = {line::ROK, line::SYMBOL, line::MIESIAC, line::NUMER};
    fields.insert(fields.end(), options.lineFields.begin(), options.lineFields.end());
    return withOnly(lines, std::move(fields));
}

Query headersRead(const Query& headers, const WalkOptions& options) {
    return options.headerFields.empty() ? headerFields(headers, false) : withOnly(headers, options.headerFields);
}

SharedHeader reportHeader(const Row& row, const DocumentKey& key, int place) {
    using namespace obrotyd;
    const auto read = std::make_shared<ReportHeader>(ReportHeader{
        .key = key,
        .date = row[DATA_DOK],
        .customer = row[NAZWA_SKR],
        .grossPrices = row[CENA_BRT],
        .currency = row[WALUTA],
        .rate = row[KURS],
        .place = place,
    });
    // This one field stands for all three: without it, representative, invoice and invoice date
    // keep their empty defaults.
    if (row.table().has(FAKTURA)) {
        read->representative = row[PRZED_HAND];
        read->invoice = row[FAKTURA];
        read->invoiceDate = row[DATA_FAKT];
    }
    return read;
}

bool belongsTo(const Row& line, const DocumentKey& key) {
    return line[line::NUMER] == key.number && line[line::SYMBOL] == key.symbol.text() && line[line::ROK] == key.year &&
           line[line::MIESIAC] == key.month;
}

}  // namespace

const SharedHeader& ReportHeader::none() {
    // One blank header serves all callers. Its place stays -1, so stored() is false for it, and
    // HeaderMap can start from it without a null check.
    static const SharedHeader blank = std::make_shared<ReportHeader>();
    return blank;
}

HeaderMap::HeaderMap(const Query& headers) {
    for (const Row& row : headerFields(headers, true).rows()) {
        // The size before the insertion is the next free place: 0, 1, 2 and so on. If a key came
        // twice, the first header would stay and the next new one would take the unused place.
        const SharedHeader read = reportHeader(row, DocumentKey::of(row), size());
        headers_.emplace(read->key, read);
    }
}

// The result refers to last_, which the next call may replace, so a caller that keeps a header
// must copy the pointer.
const SharedHeader& HeaderMap::of(const Row& line) {
    if (last_->stored() && belongsTo(line, last_->key)) return last_;
    const DocumentKey key = DocumentKey::of(line);
    if (const auto found = headers_.find(key); found != headers_.end()) return last_ = found->second;
    const Date date = line.table().has(obrotyt::DATA_DOK) ? line[obrotyt::DATA_DOK] : Date();
    return last_ = std::make_shared<ReportHeader>(ReportHeader{.key = key, .date = date, .invoiceDate = date});
}

void walkDocuments(const Query& headers, const Condition& lines, std::string_view progressText,
                   const LineVisitor& visit, const WalkOptions& options) {
    // Tables are told apart by address, so the query must refer to the table object itself.
    // Anything but offers is read as documents.
    const Table& table = &headers.table() == &ofertad::table ? ofertat::table : obrotyt::table;
    const Join kept(linesRead(from(table).where(lines), options), headersRead(headers, options), byDocumentKey());
    const Join join = options.anyOrder ? kept.inAnyOrder() : kept;
    Join::Cursor pairs = join.rows();
    if (options.expect) options.expect(pairs.fetched());
    OknoPostepu progress(pairs.fetched(), progressText);
    // Sorted headers come each with all its lines. Otherwise lines come in order of entry, or in any order, and then a
    // header may come back.
    const bool together = join.partnersComeOnce();
    std::unordered_map<RowId, SharedHeader> read;
    SharedHeader current;
    RowId currentId = 0;
    int places = 0;
    std::int64_t linesOfCurrent = 0;
    for (const auto& [line, header] : pairs) {
        // Row ids tell where a document changes. If unsorted lines belong to A, B and A, the
        // headers get places 0 and 1, and the third line finds A in the map again with place 0.
        // When partners come once, the map stays empty and only the current header is held.
        if (!current || header.id() != currentId) {
            SharedHeader& shared = together ? current : read[header.id()];
            if (together || !shared) shared = reportHeader(header, DocumentKey::of(line), places++);
            current = shared;
            currentId = header.id();
            // Advances by the number of lines visited under the previous header and starts
            // counting again; for the very first header that is 0.
            progress.zrob(std::exchange(linesOfCurrent, 0));
        }
        visit(current, line);
        ++linesOfCurrent;
    }
}

void walkLines(const Query& lines, std::string_view progressText, const LineVisitor& visit) {
    const Table& table = &lines.table() == &ofertat::table ? ofertad::table : obrotyd::table;
    // The headers are loaded before the lines are visited, so their number is known and progress
    // can count documents instead of lines.
    HeaderMap map(from(table).where(linkedTo(lines, byDocumentKey())));
    OknoPostepu progress(map.size(), progressText);
    int previous = -1;
    for (const Row& line : reportedFields(lines).rows()) {
        const SharedHeader& header = map.of(line);
        // A step is taken when the place differs from that of the line before. Starting at -1
        // means that a leading line without a header takes none.
        if (std::exchange(previous, header->place) != header->place) progress.zrob();
        visit(header, line);
    }
}

}  // namespace sp
