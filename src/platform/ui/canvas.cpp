#include "platform/ui/canvas.h"

#include <QtWidgets>

#include "platform/ui/qt/control_impl.h"

namespace sp {
namespace {

class Surface : public QWidget {
public:
    explicit Surface(Size units) : units_(units) {}

    QPointF toPixels(Canvas::Position at) const {
        return {at.x * width() / units_.width, height() - at.y * height() / units_.height};
    }
    void draw(std::function<void(QPainter&)> stroke) {
        strokes_.push_back(std::move(stroke));
        update();
    }
    QSize sizeHint() const override { return {qt::pixels(units_.width), qt::pixels(units_.height)}; }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& stroke : strokes_) stroke(painter);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    Size units_;
    std::vector<std::function<void(QPainter&)>> strokes_;
};

Surface& surfaceOf(const Canvas& canvas) {
    return static_cast<Surface&>(*canvas.impl().widget);
}

}  // namespace

Canvas::Canvas(Size size) : Control(std::make_unique<Impl>(qt::ControlKind::Picture, new Surface(size))) {}

void Canvas::line(std::vector<Position> points, Color color, double width) {
    Surface& surface = surfaceOf(*this);
    surface.draw([&surface, points = std::move(points), color, width](QPainter& painter) {
        QPolygonF path;
        for (const Position point : points) path << surface.toPixels(point);
        painter.setPen(QPen(qt::toQt(color), width));
        painter.drawPolyline(path);
    });
}

void Canvas::fill(Position corner, Position opposite, Color color) {
    Surface& surface = surfaceOf(*this);
    surface.draw([&surface, corner, opposite, color](QPainter& painter) {
        painter.fillRect(QRectF(surface.toPixels(corner), surface.toPixels(opposite)).normalized(), qt::toQt(color));
    });
}

void Canvas::text(Position at, std::string_view text, Align align, Color color) {
    Surface& surface = surfaceOf(*this);
    surface.draw([&surface, at, shown = qt::toQt(text), align, color](QPainter& painter) {
        const Qt::Alignment side = align == Align::Left    ? Qt::AlignLeft
                                   : align == Align::Right ? Qt::AlignRight
                                                           : Qt::AlignHCenter;
        painter.setPen(qt::toQt(color));
        painter.drawText(QRectF(surface.toPixels(at), QSizeF(0, 0)), side | Qt::AlignVCenter | Qt::TextDontClip, shown);
    });
}

}  // namespace sp
