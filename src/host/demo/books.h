#pragma once

#include <deque>
#include <map>

#include "data/keys.h"

namespace sp::demo {

struct Document {
    Row header;
    std::vector<Row> lines;
    /// Of a receipt from the fiscal printer, its number in the printer's journal.
    int fiscalNumber = 0;
};

/// Writes documents in bulk. It numbers them, adds them up, and moves the stock of the goods rows that it is handed.
class Books {
public:
    /// The document stays in memory, and may be corrected, until `store`. A blank row is no customer.
    Document& open(const Symbol& symbol, Date date, const Row& customer);
    /// A document not numbered yet, which stays aside until `file` numbers it and takes it to be stored.
    Document draft(const Symbol& symbol, Date date, const Row& customer) const;
    Document& file(Document document);
    Row& addLine(Document& document, Row& goods, Decimal quantity, Decimal price, Decimal discount = 0);
    /// A correction that takes one unit off the first line, which must be of these goods.
    Document& takeBack(Document& corrected, Date date, Row& goods);
    /// Gives the next invoice or receipt number of an `invoice_series`.
    void settle(Document& document, int series);
    /// Settles the sale by a receipt from the fiscal printer, numbered as the printer numbers it.
    void printReceipt(Document& document);

    int journalLines() const { return journalLines_; }
    std::size_t pending() const { return documents_.size(); }
    void store();

private:
    std::deque<Document> documents_;
    std::map<std::pair<int, Symbol>, int> numbers_;
    std::map<std::pair<int, int>, int> invoiceNumbers_;
    int fiscalReceipts_ = 0;
    int journalLines_ = 0;
};

}  // namespace sp::demo
