#pragma once

#include <QFont>
#include <QLineF>
#include <QPageLayout>
#include <QRectF>

#include "platform/ui/printout.h"

class QPagedPaintDevice;
class QPainter;

namespace sp::print {

/// Pages are measured in tenths of a point, whatever they are painted on, so they break alike everywhere.
constexpr double unitsPerInch = 720;

struct Page {
    struct Run {
        QPointF baseline;
        QString text;
        int font = 0;
    };

    std::vector<QRectF> shades;
    std::vector<QLineF> rules;
    std::vector<QLineF> dottedRules;
    std::vector<Run> runs;
};

/// A printout broken into pages.
struct Pages {
    QPageLayout layout;
    std::vector<QFont> fonts;
    std::vector<Page> pages;

    int count() const { return static_cast<int>(pages.size()); }
    QSizeF size() const;
    /// The painter's unit must be the page's.
    void paint(QPainter& painter, int page) const;
    /// Sheets that the device has been set up for; false when it could not be written.
    [[nodiscard]] bool print(QPagedPaintDevice& device, const std::vector<int>& chosen) const;
    std::string pdf(std::string_view title) const;
};

Pages paginate(const Printout& printout);

}  // namespace sp::print
