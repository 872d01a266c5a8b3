#include "reports/document_walk.h"

#include <utility>

#include "data/document_tables.h"
#include "data/order_tables.h"
#include "platform/ui/dialogs.h"

namespace sp {
namespace {

/// Offers lack some of the fields of documents.
Query withOnly(const Query& query, std::vector<AnyField> fields) {
    std::erase_if(fields, [&](const AnyField& field) { return !query.table().has(field); });
    return query.only(std::move(fields));
}

Query reportedFields(const Query& lines) {
    using namespace obrotyt;
    return withOnly(lines, {ROK, SYMBOL, MIESIAC, NUMER, DATA_DOK, SPICHRZ, INDEX, NAZWA, JM, ILOSC, CENA, RABAT,
                            STAWKAVAT, CENA_WAZ, ILOSC_RZ, CENA_RZ, RABAT_RZ, STAWKA_RZ});
}

bool belongsTo(const Row& line, const DocumentKey& key) {
    return line[line::NUMER] == key.number && line[line::SYMBOL] == key.symbol.text() && line[line::ROK] == key.year &&
           line[line::MIESIAC] == key.month;
}

void walk(const Query& headers, const Query& lines, std::string_view progressText, const LineVisitor& visit) {
    HeaderMap map(headers);
    OknoPostepu progress(map.size(), progressText);
    int previous = -1;
    for (const Row& line : reportedFields(lines).rows()) {
        const SharedHeader& header = map.of(line);
        if (std::exchange(previous, header->place) != header->place) progress.zrob();
        visit(header, line);
    }
}

}  // namespace

const SharedHeader& ReportHeader::none() {
    static const SharedHeader blank = std::make_shared<ReportHeader>();
    return blank;
}

HeaderMap::HeaderMap(const Query& headers) {
    using namespace obrotyd;
    const bool invoiced = headers.table().has(FAKTURA);
    const Query query = withOnly(headers, {ROK, SYMBOL, MIESIAC, NUMER, DATA_DOK, NAZWA_SKR, PRZED_HAND, FAKTURA,
                                           DATA_FAKT, CENA_BRT, WALUTA, KURS});
    for (const Row& row : query.rows()) {
        const auto read = std::make_shared<ReportHeader>(ReportHeader{
            .key = DocumentKey::of(row),
            .date = row[DATA_DOK],
            .customer = row[NAZWA_SKR],
            .grossPrices = row[CENA_BRT],
            .currency = row[WALUTA],
            .rate = row[KURS],
            .place = size(),
        });
        if (invoiced) {
            read->representative = row[PRZED_HAND];
            read->invoice = row[FAKTURA];
            read->invoiceDate = row[DATA_FAKT];
        }
        headers_.emplace(read->key, read);
    }
}

const SharedHeader& HeaderMap::of(const Row& line) {
    if (last_->stored() && belongsTo(line, last_->key)) return last_;
    const DocumentKey key = DocumentKey::of(line);
    if (const auto found = headers_.find(key); found != headers_.end()) return last_ = found->second;
    const Date date = line.table().has(obrotyt::DATA_DOK) ? line[obrotyt::DATA_DOK] : Date();
    return last_ = std::make_shared<ReportHeader>(ReportHeader{.key = key, .date = date, .invoiceDate = date});
}

void walkDocuments(const Query& headers, const Condition& lines, std::string_view progressText,
                   const LineVisitor& visit) {
    const Table& table = &headers.table() == &ofertad::table ? ofertat::table : obrotyt::table;
    walk(headers, from(table).where(lines && linkedTo(headers, byDocumentKey())), progressText,
         [&](const SharedHeader& header, const Row& line) {
             // Another workstation may have added a document between the two queries.
             if (header->stored()) visit(header, line);
         });
}

void walkLines(const Query& lines, std::string_view progressText, const LineVisitor& visit) {
    const Table& table = &lines.table() == &ofertat::table ? ofertad::table : obrotyd::table;
    walk(from(table).where(linkedTo(lines, byDocumentKey())), lines, progressText, visit);
}

}  // namespace sp
