// Breaks a printout's blocks into pages.

#include <deque>
#include <numeric>

#include "platform/ui/qt/print_pages.h"
#include "platform/ui/qt/print_typeface.h"

namespace sp::print {
namespace {

constexpr double millimetre = unitsPerInch / 25.4;
constexpr double margin = 13 * millimetre;
constexpr double footerHeight = 6 * millimetre;
constexpr double boxSpacing = 5 * millimetre;
constexpr double roomToSign = 16 * millimetre;
constexpr int footerSize = 70;
constexpr int smallestComfortableSize = 65;

// In widths of the font size: the padding on either side of a cell, the longest word that is kept whole, how wide a
// wrapping column should be to read well, and the room in a column that is filled in by hand.
constexpr double cellPadding = 0.35;
constexpr double longestWord = 14;
constexpr double comfortableText = 17;
constexpr double roomToWrite = 7;

using Lines = std::vector<QString>;

QString printable(const std::string& text) {
    QString result = QString::fromStdString(text);
    if (text.find_first_of("\r\t") != std::string::npos) {
        result.replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ');
    }
    return result;
}

QPageLayout sheet(Paper paper, QPageLayout::Orientation orientation) {
    if (paper == Paper::Envelope) return {QPageSize(QPageSize::DLE), QPageLayout::Landscape, {}};
    return {QPageSize(QPageSize::A4), orientation, {}};
}

class Typefaces {
public:
    int find(int size, bool bold) {
        const auto [place, added] = known_.try_emplace({size, bold}, static_cast<int>(faces_.size()));
        if (added) faces_.emplace_back(size, bold);
        return place->second;
    }
    const Typeface& operator[](int index) const { return faces_[index]; }
    std::vector<QFont> fonts() const {
        std::vector<QFont> all;
        all.reserve(faces_.size());
        for (const Typeface& face : faces_) all.push_back(face.font());
        return all;
    }

private:
    std::map<std::pair<int, bool>, int> known_;
    std::deque<Typeface> faces_;
};

/// What a table's columns ask for, in widths of the font size, so that it holds for any size.
class ColumnNeeds {
public:
    ColumnNeeds(const Table& table, Typefaces& faces) : needs_(table.columns.size()) {
        constexpr int size = 100;
        const Typeface& plain = faces[faces.find(size, false)];
        const Typeface& bold = faces[faces.find(size, true)];
        for (size_t column = 0; column < needs_.size(); ++column) {
            Typeface::Extent cells;
            for (const Table::Row& row : table.rows) {
                if (column >= row.cells.size()) continue;
                const auto cell = (row.total ? bold : plain).extent(printable(row.cells[column]));
                cells = {std::max(cells.line, cell.line), std::max(cells.word, cell.word)};
            }
            const auto heading = bold.extent(printable(table.columns[column].heading));
            const bool wraps = table.columns[column].align == Align::Left;
            const double least = std::max(heading.word, wraps ? std::min(cells.word, longestWord * size) : cells.line);
            const double most = std::max(least, cells.line == 0 && !wraps ? roomToWrite * size : cells.line);
            // Letter widths do not scale quite evenly.
            const auto padded = [](double width) { return width / size * 1.02 + 2 * cellPadding; };
            needs_[column] = {padded(least), padded(most), padded(std::max(most, heading.line)), wraps};
        }
    }

    /// The table's width when no column that can wrap is wider than the cap.
    double width(double cap) const {
        double sum = 0;
        for (const Need& need : needs_) sum += need.cappedAt(cap);
        return sum;
    }

    /// The wanted size, or a smaller one when the table would be cramped or would not fit at all.
    int fontSize(int wanted, double room) const {
        const double comfortable = std::max<double>(room / width(comfortableText), smallestComfortableSize);
        return std::max(1, static_cast<int>(std::min({static_cast<double>(wanted), comfortable, room / width(0)})));
    }

    std::vector<double> widths(int size, double room, bool compact) const {
        const double available = room / size;
        double low = 0;
        double high = available;
        while (high - low > 0.001) (width((low + high) / 2) <= available ? low : high) = (low + high) / 2;

        // What is left first unfolds the headings and airs every column, then goes to the texts.
        double spare = std::max(0.0, available - width(low));
        std::vector<double> result;
        std::vector<double> wishes;
        std::vector<double> shares;
        for (const Need& need : needs_) {
            result.push_back(need.cappedAt(low));
            wishes.push_back(need.unfolded + 1 - result.back());
            shares.push_back(need.wraps ? need.most * need.most : 0.01);
        }
        const auto grant = [&](const std::vector<double>& claims, double amount) {
            const double claimed = std::accumulate(claims.begin(), claims.end(), 0.0);
            for (size_t column = 0; column < result.size(); ++column)
                result[column] += amount * claims[column] / claimed;
            spare -= amount;
        };
        grant(wishes, std::min(spare, std::accumulate(wishes.begin(), wishes.end(), 0.0)));
        if (!compact) grant(shares, spare);
        for (double& width : result) width *= size;
        return result;
    }

private:
    struct Need {
        double least = 0;
        double most = 0;
        double unfolded = 0;
        bool wraps = false;

        double cappedAt(double cap) const { return std::clamp(cap, least, most); }
    };
    std::vector<Need> needs_;
};

class Layout {
public:
    explicit Layout(const Printout& printout) {
        result_.layout = sheet(printout.paper, QPageLayout::Portrait);
        for (const Section& section : printout.sections) {
            for (const Block& block : section.blocks) {
                const auto* table = std::get_if<Table>(&block);
                if (!table) continue;
                const ColumnNeeds& needs = needs_.try_emplace(table, *table, faces_).first->second;
                if (printout.paper == Paper::Fitted && needs.width(comfortableText) * section.fontSize * 10 > room()) {
                    result_.layout = sheet(printout.paper, QPageLayout::Landscape);
                }
            }
        }
        bottom_ = result_.size().height() - margin - footerHeight;

        for (const Section& section : printout.sections) {
            const int firstPage = result_.count();
            size_ = section.fontSize * 10;
            newPage();
            for (const Block& block : section.blocks) std::visit([this](const auto& each) { add(each); }, block);
            if (printout.paper != Paper::Envelope) addFooters(section.footer, firstPage);
        }
        if (result_.pages.empty()) newPage();
        result_.fonts = faces_.fonts();
    }

    Pages take() { return std::move(result_); }

private:
    /// A table's columns as they stand on the page.
    struct Grid {
        const Table& table;
        int size = 0;
        std::vector<double> edges;

        double padding() const { return size * cellPadding; }
    };
    struct GridRow {
        std::vector<Lines> cells;
        int font = 0;
        size_t lines = 1;
        bool shaded = false;
        bool heading = false;
    };

    double room() const { return result_.size().width() - 2 * margin; }
    Page& page() { return result_.pages.back(); }

    void newPage() {
        result_.pages.emplace_back();
        y_ = margin;
    }
    void makeRoom(double height) {
        if (y_ + height > bottom_ && y_ > margin) newPage();
    }

    int font(Style style) {
        switch (style) {
            case Style::Small: return faces_.find(size_ * 85 / 100, false);
            case Style::Bold: return faces_.find(size_, true);
            case Style::Heading: return faces_.find(size_ * 125 / 100, true);
            case Style::Title: return faces_.find(size_ * 165 / 100, true);
            case Style::Normal: break;
        }
        return faces_.find(size_, false);
    }

    void write(Page& page, const QString& line, int font, Align align, double left, double width, double top) {
        if (line.isEmpty()) return;
        const Typeface& face = faces_[font];
        if (align != Align::Left) left += (width - face.width(line)) / (align == Align::Center ? 2 : 1);
        page.runs.push_back({{left, top + face.ascent()}, line, font});
    }

    void add(const Gap& gap) {
        if (y_ > margin) y_ += gap.millimetres * millimetre;
    }

    void add(const Text& text) {
        const int face = font(text.style);
        for (const QString& line : faces_[face].wrap(printable(text.text), room())) {
            makeRoom(faces_[face].lineHeight());
            write(page(), line, face, text.align, margin, room(), y_);
            y_ += faces_[face].lineHeight();
        }
    }

    /// Answers its height.
    double drawBox(Page& page, const Box& box, double left, double width) {
        const double padding = box.title.empty() ? 0 : size_ * cellPadding;
        double y = y_;
        if (!box.title.empty()) {
            const int face = font(Style::Bold);
            const double band = faces_[face].lineHeight() + padding;
            page.shades.emplace_back(left, y, width, band);
            page.rules.emplace_back(left, y, left + width, y);
            write(page, printable(box.title), face, Align::Left, left + padding, width, y + padding / 2);
            y += band + padding;
        }
        for (const Text& text : box.lines) {
            const int face = font(text.style);
            for (const QString& line : faces_[face].wrap(printable(text.text), width - 2 * padding)) {
                write(page, line, face, text.align, left + padding, width - 2 * padding, y);
                y += faces_[face].lineHeight();
            }
        }
        return y - y_;
    }

    double drawBoxes(Page& page, const Boxes& row) {
        int weights = 0;
        for (const Box& box : row.boxes) weights += box.weight;
        const double shared = room() - boxSpacing * (static_cast<double>(row.boxes.size()) - 1);
        double left = margin;
        double height = 0;
        for (const Box& box : row.boxes) {
            const double width = shared * box.weight / weights;
            height = std::max(height, drawBox(page, box, left, width));
            left += width + boxSpacing;
        }
        return height;
    }

    void add(const Boxes& row) {
        Page trial;
        makeRoom(drawBoxes(trial, row));
        y_ += drawBoxes(page(), row);
    }

    void add(const Signatures& signatures) {
        if (signatures.captions.empty()) return;
        const int face = font(Style::Small);
        const double share = room() / static_cast<double>(signatures.captions.size());
        const double width = std::min(share - 2 * boxSpacing, 70 * millimetre);
        makeRoom(roomToSign + 2 * faces_[face].lineHeight());
        y_ += roomToSign;
        double left = margin + (share - width) / 2;
        double lowest = y_;
        for (const std::string& caption : signatures.captions) {
            page().dottedRules.emplace_back(left, y_, left + width, y_);
            double y = y_ + millimetre / 2;
            for (const QString& line : faces_[face].wrap(printable(caption), width)) {
                write(page(), line, face, Align::Center, left, width, y);
                y += faces_[face].lineHeight();
            }
            lowest = std::max(lowest, y);
            left += share;
        }
        y_ = lowest;
    }

    GridRow wrapRow(const Grid& grid, const Table::Row& source) {
        GridRow row{.font = faces_.find(grid.size, source.total), .shaded = source.total};
        for (size_t column = 0; column < std::min(source.cells.size(), grid.table.columns.size()); ++column) {
            const double width = grid.edges[column + 1] - grid.edges[column] - 2 * grid.padding();
            row.cells.push_back(faces_[row.font].wrap(printable(source.cells[column]), width));
            row.lines = std::max(row.lines, row.cells.back().size());
        }
        return row;
    }

    double height(const Grid& grid, const GridRow& row, size_t lines) const {
        return static_cast<double>(lines) * faces_[row.font].lineHeight() + grid.padding() * 1.2;
    }

    void drawRow(const Grid& grid, const GridRow& row, size_t firstLine, size_t lines) {
        const double left = grid.edges.front();
        const double right = grid.edges.back();
        const double below = y_ + height(grid, row, lines);
        if (row.shaded) page().shades.emplace_back(left, y_, right - left, below - y_);
        if (row.heading) page().rules.emplace_back(left, y_, right, y_);
        page().rules.emplace_back(left, below, right, below);
        for (const double edge : grid.edges) page().rules.emplace_back(edge, y_, edge, below);

        for (size_t column = 0; column < row.cells.size(); ++column) {
            const Lines& cell = row.cells[column];
            const Align align = row.heading ? Align::Center : grid.table.columns[column].align;
            const double width = grid.edges[column + 1] - grid.edges[column] - 2 * grid.padding();
            double top = y_ + grid.padding() * 0.6;
            for (size_t line = firstLine; line < std::min(cell.size(), firstLine + lines); ++line) {
                write(page(), cell[line], row.font, align, grid.edges[column] + grid.padding(), width, top);
                top += faces_[row.font].lineHeight();
            }
        }
        y_ = below;
    }

    Grid placeColumns(const Table& table) const {
        const ColumnNeeds& needs = needs_.at(&table);
        Grid grid{table, needs.fontSize(size_ * 95 / 100, room())};
        const std::vector<double> widths = needs.widths(grid.size, room(), table.compact);
        grid.edges = {margin + room() - std::accumulate(widths.begin(), widths.end(), 0.0)};
        for (const double width : widths) grid.edges.push_back(grid.edges.back() + width);
        return grid;
    }

    void add(const Table& table) {
        if (table.columns.empty()) return;
        const Grid grid = placeColumns(table);
        Table::Row headings{.total = true};
        for (const Table::Column& column : table.columns) headings.cells.push_back(column.heading);
        GridRow heading = wrapRow(grid, headings);
        heading.heading = true;
        const double headingHeight = height(grid, heading, heading.lines);
        const double plainRow = height(grid, heading, 1);
        const double wholePage = bottom_ - margin - headingHeight;

        const int captionFont = font(Style::Bold);
        const double captionHeight = table.caption.empty() ? 0 : faces_[captionFont].lineHeight() + millimetre / 2;
        const double rowsKept = table.compact ? static_cast<double>(table.rows.size()) : 3;
        makeRoom(captionHeight + headingHeight + rowsKept * plainRow);
        write(page(), printable(table.caption), captionFont, Align::Left, grid.edges.front(), room(), y_);
        y_ += captionHeight;
        drawRow(grid, heading, 0, heading.lines);

        const auto turnPage = [&] {
            newPage();
            drawRow(grid, heading, 0, heading.lines);
        };
        for (size_t index = 0; index < table.rows.size(); ++index) {
            const GridRow row = wrapRow(grid, table.rows[index]);
            // A total never stands alone on a page.
            const bool beforeTotal = index + 1 < table.rows.size() && table.rows[index + 1].total;
            const double needed = height(grid, row, row.lines) + (beforeTotal ? plainRow : 0);
            if (y_ + needed > bottom_ && needed <= wholePage) turnPage();

            // Only a row that is taller than a page is split.
            for (size_t done = 0; done < row.lines;) {
                if (done > 0 || y_ + plainRow > bottom_) turnPage();
                size_t lines = row.lines - done;
                while (lines > 1 && y_ + height(grid, row, lines) > bottom_) --lines;
                drawRow(grid, row, done, lines);
                done += lines;
            }
        }
    }

    void addFooters(const std::string& footer, int firstPage) {
        const int face = faces_.find(footerSize, false);
        const double rule = bottom_ + footerHeight / 2;
        const Lines lines = faces_[face].wrap(printable(footer), room() - 30 * millimetre);
        for (int index = firstPage; index < result_.count(); ++index) {
            Page& page = result_.pages[index];
            page.rules.emplace_back(margin, rule, margin + room(), rule);
            if (!lines.empty()) write(page, lines.front(), face, Align::Left, margin, room(), rule + millimetre);
            const QString number =
                QString("Strona %1 z %2").arg(index - firstPage + 1).arg(result_.count() - firstPage);
            write(page, number, face, Align::Right, margin, room(), rule + millimetre);
        }
    }

    Pages result_;
    Typefaces faces_;
    std::map<const Table*, ColumnNeeds> needs_;
    double bottom_ = 0;
    double y_ = 0;
    int size_ = 0;
};

}  // namespace

Pages paginate(const Printout& printout) {
    return Layout(printout).take();
}

}  // namespace sp::print
