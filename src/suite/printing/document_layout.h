#pragma once

// The one layout of documents: heading, parties, lines, sums, terms, notes, signatures.

#include "platform/ui/printout.h"
#include "suite/printing/stored_document.h"

namespace sp::printing {

/// "Data wystawienia: 07.03.2025"; one without a value is left out.
struct Fact {
    std::string label;
    std::string value;
};
std::vector<print::Text> factLines(const std::vector<Fact>& facts, print::Align align = print::Align::Left);

/// Which columns the lines have, besides the name and the quantity.
struct LineColumns {
    enum class Index { None, InName, Column };

    Index index = Index::Column;
    bool warehouse = false;
    bool unit = true;
    bool prices = true;
    /// Otherwise the price is shown with the discount taken off.
    bool discount = true;
    /// Also words the prices as net or gross.
    bool rate = false;
    bool net = false;
    bool vat = false;
    bool gross = false;
    int quantityDecimals = 3;
};

/// With a caption, the lines end in their own sum.
print::Table linesTable(const StoredDocument& document, const std::vector<Line>& lines, const LineColumns& wanted,
                        const std::string& caption = {});

class DocumentLayout {
public:
    DocumentLayout(const StoredDocument& document, std::string title, const std::vector<std::string>& subtitles,
                   const std::vector<Fact>& facts);

    /// The firm under one role and the customer under another; without a role or a name the customer is left out.
    void addParties(const std::string& firmRole, const std::string& customerRole, bool customerFirst = false);
    /// A correction's reason and its lines before and after; any other document's lines.
    void addDocumentLines(const LineColumns& columns);
    void addSums(bool perRate);
    /// The exchange rate, with the sums in złoty or only the VAT.
    void addSumsInZloty(bool vatOnly);
    void addNotes();
    void addSignatures(std::vector<std::string> captions);
    void add(print::Block block);

    print::Section take() { return std::move(section_); }

private:
    print::Table sumsTable(const DocumentTotals& totals, bool perRate) const;

    const StoredDocument& document_;
    print::Section section_;
};

}  // namespace sp::printing
