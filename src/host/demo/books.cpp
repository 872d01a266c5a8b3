/*
 * Builds documents in memory, keeps the stock and average cost of the caller's goods rows in step
 * with them, and writes everything at once. A document starts as a draft, is numbered by file,
 * gets its lines, and may then be settled or corrected; open does the first two steps together.
 * Totals are worked out only in store, so lines may be added until then. The counters outlive
 * store, so a later batch goes on with the numbering.
 */
#include "host/demo/books.h"

#include "data/codes.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/ledger_tables.h"
#include "data/lookups.h"
#include "platform/storage/storage.h"
#include "suite/business/document_values.h"
#include "suite/business/invoice_number.h"
#include "suite/fiscal/fiscal_window.h"

namespace sp::demo {
namespace {

// Keeps a weighted average: 10 pieces at 4.00 and 5 more at 7.00 are worth 75.00, so 15 pieces
// cost 5.00 each. When the stock falls to 0 or below, the last average stays, as there is nothing
// to divide by. Services are passed over.
void moveStock(Row& goods, Decimal quantity, Decimal cost) {
    using namespace towar;
    if (!goods[TOWAR]) return;
    const Decimal value = goods[STAN] * goods[CENA_WAZ] + quantity * cost;
    goods[STAN] += quantity;
    if (goods[STAN] > 0) goods[CENA_WAZ] = zaokraglij(value / goods[STAN], 2);
}

void addUp(Document& document) {
    Row& header = document.header;
    const DocumentTotals totals = FunkcjeSpichrzu::sumyDokumentu(header, document.lines);
    header[header::WARTOSC_D] = totals.net;
    if (&header.table() != &obrotyd::table) return;
    header[obrotyd::WARTOSC_F] = totals.gross;
    // A pro forma asks for a payment, and records none.
    const bool paidAtOnce = header[obrotyd::TERMIN] == header[obrotyd::DATA_DOK] &&
                            !DocumentKey::of(header).symbol.in(symbols::proFormaInvoices);
    // Only a document that already has its invoice number counts as paid, so settle or
    // printReceipt must come before store.
    if (paidAtOnce && !header[obrotyd::FAKTURA].empty()) header[obrotyd::WARTOSC_Z] = totals.gross;
}

}  // namespace

Document& Books::open(const Symbol& symbol, Date date, const Row& customer) {
    return file(draft(symbol, date, customer));
}

Document Books::draft(const Symbol& symbol, Date date, const Row& customer) const {
    using namespace header;
    Row header(headerTable(symbol));
    // The number 0 stands until file gives the real one.
    DocumentKey{date.year(), symbol, 0, 0}.writeTo(header);
    header.copy(customer, {NAZWA_SKR, NAZWA_PEL, ADRES, KOD, MIASTO, NIP, ZAPLATA});
    header[DATA_DOK] = date;
    // Equal dates are what addUp later takes as payment at once.
    header[TERMIN] = header[ZAPLATA].starts_with("Przelew") ? date + 14 : date;
    if (&header.table() == &obrotyd::table) {
        header[obrotyd::DATA_DOST] = date;
        header[obrotyd::STAN] = posting_state::notSubject;
    }
    return Document{std::move(header), {}};
}

Document& Books::file(Document document) {
    DocumentKey key = DocumentKey::of(document.header);
    // Numbers run from 1 within each year and symbol. Lines put on a draft carry its old key, so
    // they are rewritten as well.
    key.number = ++numbers_[{key.year, key.symbol}];
    key.writeTo(document.header);
    for (Row& line : document.lines) key.writeTo(line);
    return documents_.emplace_back(std::move(document));
}

// The returned row lies in the document's vector, so the next line added to that document may make
// the reference invalid.
Row& Books::addLine(Document& document, Row& goods, Decimal quantity, Decimal price, Decimal discount) {
    using namespace obrotyt;
    const DocumentKey key = DocumentKey::of(document.header);
    Row& line = document.lines.emplace_back(lineTable(key.symbol));
    key.writeTo(line);
    line.copy(goods, {SPICHRZ, INDEX, NAZWA, JM, STAWKAVAT});
    line[ILOSC] = quantity;
    line[CENA] = price;
    line[RABAT] = discount;
    // Lines kept in other tables leave the stock and the line count alone.
    if (&line.table() != &table) return line;

    ++journalLines_;
    const Decimal moved = quantity * key.symbol.stockSign();
    // Set before the line copies it, so that the line shows the new purchase price.
    if (key.symbol.in(symbols::settingPurchasePrice)) goods[towar::CENA_ZAK] = price;
    line[DATA_DOK] = document.header[DATA_DOK];
    line[CENA_ZAK] = goods[towar::CENA_ZAK];
    // Goods coming in are valued at the line's price, goods going out at the average before the
    // move. This must come before moveStock, which changes that average.
    if (!moved.isZero()) line[CENA_WAZ] = moved > 0 ? price : goods[towar::CENA_WAZ];
    line[ILOSC_RZ] = quantity;
    line[CENA_RZ] = price;
    line[RABAT_RZ] = discount;
    line[STAWKA_RZ] = line[STAWKAVAT];
    moveStock(goods, moved, line[CENA_WAZ]);
    return line;
}

Document& Books::takeBack(Document& corrected, Date date, Row& goods) {
    using namespace obrotyt;
    const DocumentKey original = DocumentKey::of(corrected.header);
    // The old header serves as the customer here, since draft copies only fields that it has too.
    // The deque grows at its end, so corrected stays a valid reference.
    Document& correction = open(original.symbol.correction(), date, corrected.header);
    const DocumentKey key = DocumentKey::of(correction.header);
    original.writeAsCorrected(correction.header);
    correction.header[obrotyd::POWOD_K] = "Zwrot towaru";

    // Copied before the original's ILOSC_RZ falls below, so the correction keeps the quantity as
    // it stood. Every line is repeated, but only the first has a quantity other than 0.
    correction.lines = corrected.lines;
    journalLines_ += static_cast<int>(correction.lines.size());
    for (Row& line : correction.lines) {
        key.writeTo(line);
        line[DATA_DOK] = date;
        line[NAZWA_RZ] = line[NAZWA];
        line[ILOSC] = line[RABAT] = 0;
    }
    correction.lines.front()[ILOSC] = -1;
    corrected.lines.front()[ILOSC_RZ] -= 1;
    // The unit moves at the cost recorded on the original line, not at today's average. With a
    // stock sign of -1, one piece comes back.
    moveStock(goods, -key.symbol.stockSign(), corrected.lines.front()[CENA_WAZ]);
    return correction;
}

void Books::settle(Document& document, int series) {
    using namespace obrotyd;
    Row& header = document.header;
    const Date date = header[DATA_DOK];
    header[series == invoice_series::receipts ? LPARA : LFAKT] = true;
    // The counter runs through the whole year for each series and does not start again with a new
    // month.
    header[FAKTURA] = NumerFaktury::zrob(date.year(), date.month(), ++invoiceNumbers_[{date.year(), series}]);
    header[DATA_FAKT] = date;
}

void Books::printReceipt(Document& document) {
    using namespace obrotyd;
    Row& header = document.header;
    document.fiscalNumber = ++fiscalReceipts_;
    header[LPARA] = header[LFISK] = header[FAKTURA_DN] = true;
    header[FAKTURA] = "F" + std::to_string(document.fiscalNumber) + "/" + std::to_string(header[DATA_DOK].year());
    header[DATA_FAKT] = header[DATA_DOK];
}

void Books::store() {
    std::map<std::string_view, std::vector<Row>> tables;
    for (Document& document : documents_) {
        // The totals and the fiscal entry are made first, because the rows are moved out of the
        // document below. References to documents end with this call.
        addUp(document);
        if (document.fiscalNumber != 0) {
            const Row& header = document.header;
            tables[fiskal::table.name()].push_back(paragonWDzienniku(
                header, document.lines, header[obrotyd::ZAPLATA], document.fiscalNumber, header[obrotyd::DATA_FAKT]));
        }
        for (Row& line : document.lines) tables[line.table().name()].push_back(std::move(line));
        tables[document.header.table().name()].push_back(std::move(document.header));
    }
    documents_.clear();
    Transaction transaction;
    for (const auto& [name, rows] : tables) appendAll(rows);
    transaction.commit();
}

}  // namespace sp::demo
