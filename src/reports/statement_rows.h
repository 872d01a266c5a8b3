#pragma once

// The rows of the reports that list documents line by line, and which lines each of them lists.

#include "reports/line_amounts.h"
#include "reports/period.h"

namespace sp {

/// One amount of a line. Prices and values are net and in złoty, unless their names say otherwise.
struct StatementRow {
    SharedHeader header = ReportHeader::none();
    Date date;
    int vatCode = 0;
    GoodsKey goods;
    std::string name;
    std::string unit;
    Decimal quantity;
    Decimal price;
    Decimal priceInCurrency;
    Decimal unitCost;
    Decimal value;
    Decimal grossValue;
    Decimal cost;

    const Symbol& symbol() const { return header->key.symbol; }
    const std::string& customer() const { return header->customer; }
    const std::string& invoice() const { return header->invoice; }
    const std::string& warehouse() const { return goods.warehouse; }
    const std::string& index() const { return goods.index; }
    bool isTotal() const { return symbol().empty(); }
    bool isOffer() const { return symbol().in(symbols::offers); }

    Decimal valueInCurrency() const { return priceInCurrency * quantity; }
    Decimal unitProfit() const { return price - unitCost; }
    Decimal profit() const { return value - cost; }
    /// The profit in percent of the cost, and of the value; nothing when that is 0.
    std::optional<Decimal> markup() const;
    std::optional<Decimal> margin() const;
};
using StatementRows = std::vector<StatementRow>;

/// Sums the quantities, the values and the cost.
StatementRow totalOf(const std::vector<const StatementRow*>& rows);

/// Whose lines a report lists: an item's, or else a customer's.
struct ReportSubject {
    std::optional<GoodsKey> goods;
    std::optional<std::string> customer;

    /// " dla kontrahenta ALFA" or " dla towaru DESKA z spichrzu 01", with the given word for an item.
    std::string inTitle(std::string_view itemWord = "towaru") const;
};

/// Lines of the advance item, if the firm has one, are no sales.
StatementRows salesRows(const Period& period, const std::optional<GoodsKey>& advance);
StatementRows purchaseRows(const Period& period);
/// Issues and sales count below zero.
StatementRows turnoverRows(const ReportSubject& subject);

/// The short histories include offers. That of the advance item itself lists the advance invoices too.
StatementRows turnoverHistoryRows(const ReportSubject& subject);
StatementRows salesHistoryRows(const ReportSubject& subject, const std::optional<GoodsKey>& advance);

}  // namespace sp
