#pragma once

// The two grids of the production window.

#include "platform/ui/grid.h"

namespace sp {

struct ProductionRow {
    int number = 1;
    /// A row of `OBROTYT`; never stored in the blank row.
    Row line;

    bool blank() const { return line.id() == 0; }
};

/// The products of a document. Without any it shows a single blank row.
class PrzegladarkaProduktow : public Przegladarka<ProductionRow> {
public:
    PrzegladarkaProduktow();

    /// Takes all the lines of the document.
    void aktualizuj(const std::vector<Row>& lines);
    /// Nothing on the blank row.
    std::optional<Row> currentLine() const;
};

/// The substrates of all its products, line by line, with what they used shown above zero.
class PrzegladarkaSubstratow : public Przegladarka<ProductionRow> {
public:
    PrzegladarkaSubstratow();

    /// Takes all the lines of the document.
    void aktualizuj(const std::vector<Row>& lines);
};

}  // namespace sp
