#pragma once

#include "data/keys.h"
#include "platform/ui/grid.h"

namespace sp {

/// A line of `OBROTYT` as the grid shows it.
struct ShownLine {
    Row row;
    std::string classification;
    std::string barcode;
};

/// The read-only grid of one document's lines: the lower pane of the registers and the body of the entry windows. Its
/// columns and headings follow the document; without lines, or without a document, it shows a single empty row. The
/// user may sort it, so a line's place is `currentIndex()`, not `position()`, and "Lp" keeps the order of entry.
class PrzegladarkaDokumentow : public Przegladarka<ShownLine> {
public:
    /// Whether the PKWiU and EAN-13 columns may be shown: in entry windows.
    enum class GoodsDetails { No, Yes };

    explicit PrzegladarkaDokumentow(GoodsDetails details = GoodsDetails::No);

    /// Reads the document's lines. The cursor keeps its row number while there are that many lines, and goes back to
    /// the first when there are fewer. The empty key leaves the columns as they were.
    void aktualizuj(const DocumentKey& key);
    /// For a register's current header.
    void follow(const std::optional<Row>& header);
    /// Sets the columns for a document that is not stored yet.
    void zmianaKolumn(const Symbol& symbol, bool gross, bool corrected = false);

    const DocumentKey& key() const { return key_; }
    /// As it was when last read.
    std::optional<Row> currentLine() const;
    bool goTo(RowId line);

private:
    std::vector<Column<ShownLine>> columns() const;
    std::vector<ShownLine> readLines() const;

    DocumentKey key_;
    bool lCenyBrutto_ = false;
    int nTypTransakcji_ = 0;
    /// A correction's rates read as on the day of the corrected document.
    Date dDataVAT_;
    bool lPokazujEAN13_;
    bool lPokazujPKWiU_;
};

}  // namespace sp
