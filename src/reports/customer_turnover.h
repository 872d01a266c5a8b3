#pragma once

#include "data/symbol.h"
#include "reports/period.h"
#include "reports/report.h"

namespace sp {

enum class TurnoverKind { None, Other, Sales, Purchases };

/// A customer's documents of one kind and currency. Values stay in that currency.
struct CustomerTurnoverRow {
    std::string customer;
    std::string representative;
    TurnoverKind kind = TurnoverKind::None;
    Symbol symbol;
    std::string currency;
    int documents = 0;
    Decimal net;
    Decimal gross;
};

struct CustomerTurnoverScope {
    Period period;
    /// Whether each symbol, and each representative, gets rows of its own.
    bool bySymbol = true;
    bool byRepresentative = false;
};

/// From the headers alone; joined documents do not count.
std::vector<CustomerTurnoverRow> customerTurnoverRows(const CustomerTurnoverScope& scope);

/// How many documents each customer has, and what they are worth.
class RaportPodsumowaniaObrotowKontrachentow : public Report<CustomerTurnoverRow> {
public:
    RaportPodsumowaniaObrotowKontrachentow();

private:
    bool init() override;
    void addColumns();
    void addCriteria();
    /// Cancelling the first dialog closes the still empty window.
    void utworz(bool first);
    void przygotuj(const CustomerTurnoverScope& scope);

    CustomerTurnoverScope scope_;
};

}  // namespace sp
