/*
 * Sums up a finished ABC classification in two modal dialogs: a printable table of the classes and
 * a chart of the cumulative curve. Both take their figures ready-made and query nothing. The chart
 * first widens its value range to fit the points, and then turns percentages into canvas positions
 * through one mapping that zones, axes and curve share. The range must therefore be final before
 * anything is drawn, which is why the constructor settles it.
 */
#include "reports/abc_views.h"

#include <algorithm>
#include <cmath>

#include "data/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/printout.h"
#include "platform/ui/window.h"
#include "reports/cells.h"

namespace sp {
namespace {

// No value means that the column is given no background at all, which is not the same as white.
std::optional<Color> letterBackground() {
    if (Opcje().tabelaBezKoloru) return std::nullopt;
    return Color{235, 235, 235};
}

class ClassesWindow : public OknoModalne {
public:
    ClassesWindow(std::vector<AbcClass> classes, std::string scope)
        : OknoModalne("Procentowy udział klas w sprzedaży", {480, 180}), scope_(std::move(scope)) {
        grid_.setRows(std::move(classes));
    }

private:
    bool init() override {
        // Takes a pointer to a member and returns the cell function for it, so both share columns
        // are written alike.
        const auto percent = [](Decimal AbcClass::*share) {
            return [share](const AbcClass& row) { return percentText(row.*share); };
        };
        grid_.setColumns({
            {"Klasa", 1, &AbcClass::letter, {.frozen = true, .background = letterBackground()}},
            {"Liczebność", 9, &AbcClass::count},
            {"Udział liczebności", 15, percent(&AbcClass::countShare), {.right = true}},
            {"Wartość", 16, &AbcClass::value, {.summed = true}},
            {"Udział wartości", 15, percent(&AbcClass::valueShare), {.right = true}},
        });
        form().place(grid_, {10, 45, 460, 125});
        addButtons({
            {"OK", Icon::Ok, Key::None, [this] { destroy(); }},
            {"Drukuj", Icon::Print, Key::None, [this] { previewList(title(), {scope_}, grid_.contents()); }},
        });
        return true;
    }

    std::string scope_;
    Przegladarka<AbcClass> grid_;
};

class CurveWindow : public OknoModalne {
public:
    explicit CurveWindow(AbcCurve curve) : OknoModalne("Krzywa ABC", {580, 420}), curve_(std::move(curve)) {
        // Items that were returned more than sold take the curve above 100%, or below 0.
        for (const AbcCurve::Point& point : curve_.points) {
            // The range starts as 0 to 100 and can only grow. Points between -20 and 130 make it
            // -20 to 130, while points between 10 and 100 leave it as it is.
            lowest_ = std::min(lowest_, point.value.toDouble());
            highest_ = std::max(highest_, point.value.toDouble());
        }
    }

private:
    static constexpr Size chartSize{560, 350};
    /// The plot's corners, and how much wider than the figures it is.
    static constexpr Canvas::Position origin{40, 40};
    static constexpr Canvas::Position corner{550, 320};
    // Leaves room beyond the last figure: 100% of the items falls at 40 + 510 / 1.07, about 517,
    // while the axis runs on to 550.
    static constexpr double widening = 1.07;
    static constexpr int step = 10;

    bool init() override {
        chart_.text({chartSize.width / 2.0, 336}, title(), Canvas::Align::Centre);
        // The zones go in before the axes and the curve, so that the fills do not cover the lines.
        drawZone(0, curve_.endOfA, {255, 100, 100});
        drawZone(curve_.endOfA, curve_.endOfB, {100, 255, 100});
        drawZone(curve_.endOfB, 100, {100, 100, 255});
        drawAxes();
        std::vector<Canvas::Position> line;
        line.reserve(curve_.points.size());
        for (const AbcCurve::Point& point : curve_.points) {
            line.push_back(at(point.items.toDouble(), point.value.toDouble()));
        }
        chart_.line(std::move(line), {}, 2);

        form().place(chart_, {10, 55, chartSize.width, chartSize.height});
        addButtons({{"OK", Icon::Ok, Key::None, [this] { destroy(); }}});
        return true;
    }

    // Maps percentages to the canvas, with the lowest value on the horizontal axis. For a range of
    // 0 to 100, the point (50, 50) lands at about (278, 171). The range is at least 100 wide, so
    // the division is never by zero.
    Canvas::Position at(double items, double value) const {
        return {origin.x + (corner.x - origin.x) * items / (100 * widening),
                origin.y + (corner.y - origin.y) * (value - lowest_) / ((highest_ - lowest_) * widening)};
    }

    // A zone reaches from 0 to 100% of the value even when the curve leaves that range.
    // Neighbouring zones share a border, so no gap shows between them.
    void drawZone(Decimal from, Decimal to, Color color) {
        chart_.fill(at(from.toDouble(), 0), at(to.toDouble(), 100), color);
    }

    void drawAxes() {
        chart_.line({{origin.x, corner.y}, origin, {corner.x, origin.y}});
        chart_.text({corner.x, 11}, "Liczebność %", Canvas::Align::Right);
        chart_.text({8, corner.y + 12}, "Udział %");
        for (int items = 0; items <= 100; items += step) {
            const double x = at(items, 0).x;
            chart_.line({{x, origin.y}, {x, origin.y - 4}});
            chart_.text({x, origin.y - 13}, std::to_string(items), Canvas::Align::Centre);
        }
        // Fewer marks on a longer axis, so that their numbers do not run together.
        const double valueStep = step * std::ceil((highest_ - lowest_) / 200);
        // Counts in whole steps from the first multiple not below the lowest value, so the marks
        // stay on round numbers. A range of 0 to 100 gives steps of 10. A range of -30 to 230
        // gives steps of 20, marked from -20 to 220.
        for (double mark = std::ceil(lowest_ / valueStep); mark * valueStep <= highest_; ++mark) {
            const double y = at(0, mark * valueStep).y;
            chart_.line({{origin.x, y}, {origin.x - 4, y}});
            chart_.text({origin.x - 7, y}, std::to_string(std::lround(mark * valueStep)), Canvas::Align::Right);
        }
    }

    AbcCurve curve_;
    double lowest_ = 0;
    double highest_ = 100;
    Canvas chart_{chartSize};
};

}  // namespace

void showAbcClasses(std::vector<AbcClass> classes, std::string scope) {
    open<ClassesWindow>(std::move(classes), std::move(scope));
}

void showAbcCurve(AbcCurve curve) {
    open<CurveWindow>(std::move(curve));
}

}  // namespace sp
