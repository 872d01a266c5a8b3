/*
 * Paints pages that are already laid out, with one routine for screen, printer and PDF. Positions
 * are in units of 720 to the inch, so whoever calls paint scales the painter first. Printing walks
 * a list of zero-based page indexes, and the PDF is the same walk over all pages into memory.
 */
#include "platform/ui/qt/print_pages.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <numeric>

#include "platform/values/failure.h"

namespace sp::print {

QSizeF Pages::size() const {
    return layout.fullRect(QPageLayout::Inch).size() * unitsPerInch;
}

void Pages::paint(QPainter& painter, int page) const {
    const Page& shown = pages[page];
    for (const QRectF& shade : shown.shades) painter.fillRect(shade, QColor(234, 234, 234));
    painter.setPen(QPen(QColor(120, 120, 120), 4));
    painter.drawLines(shown.rules.data(), static_cast<int>(shown.rules.size()));
    painter.setPen(QPen(Qt::black, 5, Qt::DotLine));
    painter.drawLines(shown.dottedRules.data(), static_cast<int>(shown.dottedRules.size()));

    painter.setPen(Qt::black);
    int font = -1;
    for (const Page::Run& run : shown.runs) {
        // No run has font -1, so the first one sets its font; later runs set it only on a change.
        if (run.font != font) painter.setFont(fonts[font = run.font]);
        painter.drawText(run.baseline, run.text);
    }
}

bool Pages::print(QPagedPaintDevice& device, const std::vector<int>& chosen) const {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The smaller ratio fits both ways without distortion: 0.8 across and 0.9 down give 0.8.
    const double scale = std::min(device.width() / size().width(), device.height() / size().height());
    painter.scale(scale, scale);
    bool first = true;
    for (const int page : chosen) {
        // begin() has already opened the first sheet, so newPage() comes only between pages.
        if (!std::exchange(first, false) && !device.newPage()) return false;
        paint(painter, page);
    }
    return painter.end();
}

std::string Pages::pdf(std::string_view title) const {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    writer.setCreator("Spichrz");
    writer.setResolution(static_cast<int>(unitsPerInch));
    writer.setPageLayout(layout);

    std::vector<int> all(pages.size());
    std::iota(all.begin(), all.end(), 0);
    if (!print(writer, all)) throw Failure("Nie udało się utworzyć pliku PDF.");
    // print() has ended the painter, so the buffer holds the finished document.
    return file.data().toStdString();
}

}  // namespace sp::print
