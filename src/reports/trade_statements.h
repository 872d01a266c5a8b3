#pragma once

#include "reports/line_report.h"

namespace sp {

/// What the statements of sales and of purchases share. Each asks for its period as soon as it has opened.
class TradeStatement : public LineReport {
protected:
    explicit TradeStatement(std::string_view title);

    virtual StatementRows rowsOf(const Period& period) = 0;

    /// The columns up to the prices, and those of the values. `trade` words their headings: "sprzedaży", "zakupu".
    void addLineColumns(const std::string& trade);
    void addValueColumns(const std::string& trade);
    /// By the dates, the customer, the representative and the goods.
    void addLineCriteria();
    /// Adds the last column and the buttons.
    void finishSetUp();

private:
    /// Cancelling the first dialog closes the still empty window.
    void utworz(bool first);
    void przygotuj(const Period& period);

    std::string plainTitle_;
};

/// Sold lines with their cost, profit, markup and margin.
class RaportSprzedazy : public TradeStatement {
public:
    RaportSprzedazy() : TradeStatement("Zestawienie sprzedaży") {}

private:
    bool init() override;
    StatementRows rowsOf(const Period& period) override;
};

/// Lines received from suppliers.
class RaportZakupow : public TradeStatement {
public:
    RaportZakupow() : TradeStatement("Zestawienie zakupów") {}

private:
    bool init() override;
    StatementRows rowsOf(const Period& period) override { return purchaseRows(period); }
};

}  // namespace sp
