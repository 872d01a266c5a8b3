#pragma once

#include "data/keys.h"
#include "platform/ui/grid.h"

namespace sp {

/// The read-only grid of the lines of one order or offer: the body of its entry window and the lower pane of its
/// register. Prices are shown as stored; the headings say whether they are net or gross. Without lines, or without a
/// document, it shows a single empty row.
class OrderLinesGrid : public Przegladarka<Row> {
public:
    /// Reads the lines, keeping the position if there is still such a row. The empty key leaves the headings as they
    /// were.
    void aktualizuj(const DocumentKey& key);
    /// For a register's current header.
    void follow(const std::optional<Row>& header);
    /// As it was when last read.
    std::optional<Row> currentLine() const { return current(); }

protected:
    OrderLinesGrid();

private:
    void followHeader(const Row& header);

    Date dDataVat_;
    int nTypTransakcji_ = 0;
};

class PrzegladarkaZamowienia : public OrderLinesGrid {
public:
    PrzegladarkaZamowienia() { rememberLayout("PrzegladarkaZamowienia"); }
};

}  // namespace sp
