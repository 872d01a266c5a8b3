#pragma once

// What goes on paper. A printout is described here as blocks; the framework breaks it into pages for the preview, the
// printer and PDF files alike.
//
// A preview is a dialog titled "Podgląd wydruku – <title>", with "Drukuj", "Zapisz PDF" and "Zamknij". Previewing
// WAITS until the user has closed it, like a question, so a finishing chain simply goes on afterwards. Never preview
// inside a transaction.

#include <variant>

#include "platform/ui/grid.h"

namespace sp {

namespace print {

enum class Style { Normal, Small, Bold, Heading, Title };
enum class Align { Left, Center, Right };

/// A paragraph. It wraps, keeps its line breaks and runs on over pages; an empty one takes no room.
struct Text {
    std::string text;
    Style style = Style::Normal;
    Align align = Align::Left;
};

struct Box {
    /// On a shaded band; without one the box is bare text.
    std::string title;
    std::vector<Text> lines;
    /// Its share of the width.
    int weight = 1;
};

/// Boxes side by side, kept on one page.
struct Boxes {
    std::vector<Box> boxes;
};

/// A table whose headings repeat on every page. Columns are as wide as their texts ask; when the page is too narrow,
/// texts wrap and then the letters shrink. Nothing is ever cut off.
struct Table {
    struct Column {
        std::string heading;
        /// A right-aligned column holds figures, which never wrap.
        Align align = Align::Left;
    };
    struct Row {
        std::vector<std::string> cells;
        /// A total: bold and shaded.
        bool total = false;
    };

    /// Stays on one page with the first row.
    std::string caption;
    std::vector<Column> columns;
    std::vector<Row> rows;
    /// Only as wide as it needs and against the right margin, as the sums under an invoice's lines.
    bool compact = false;
};

struct Gap {
    int millimetres = 3;
};

/// Dotted lines side by side, each over its caption.
struct Signatures {
    std::vector<std::string> captions;
};

using Block = std::variant<Text, Boxes, Table, Gap, Signatures>;

enum class Paper {
    Portrait,
    /// A4, turned to landscape when a table is too wide for portrait.
    Fitted,
    /// DL, without a footer.
    Envelope,
};

/// Pages that are numbered together: one list, or one document among many.
struct Section {
    /// At the foot of every page, beside "Strona 1 z 3".
    std::string footer;
    std::vector<Block> blocks;
    /// In points.
    int fontSize = 9;
};

}  // namespace print

struct Printout {
    /// Names the preview and the print job.
    std::string title;
    std::vector<print::Section> sections;
    print::Paper paper = print::Paper::Portrait;
    /// What the printer dialog proposes.
    int copies = 1;
    /// Without the extension; by default the title.
    std::string fileName;

    /// A name that any file system takes, ending in ".pdf": what saving a PDF and printing to a file propose.
    std::string pdfName() const;
};

void preview(const Printout& printout);
/// The bytes of a PDF file.
std::string renderPdf(const Printout& printout);

/// The one layout of lists: the title, lines that say what was chosen (period, warehouse, filter), the rows under
/// repeated headings, the totals and page numbers. An empty cell is room to write in.
Printout listPrintout(std::string_view title, std::vector<std::string> subtitleLines, GridContents contents);
void previewList(std::string_view title, std::vector<std::string> subtitleLines, GridContents contents);

/// Gives the line at the head of every list: whose list it is.
void setListLetterhead(std::function<std::string()> letterhead);

}  // namespace sp
