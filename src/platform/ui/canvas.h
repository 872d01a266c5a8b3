#pragma once

#include "platform/ui/control.h"

namespace sp {

/// A white surface for a chart. It keeps what was drawn, in units from its bottom-left corner, and scales it to the
/// rectangle that it gets.
class Canvas : public Control {
public:
    struct Position {
        double x = 0;
        double y = 0;
    };
    /// Where a text stands to its position; it is always centred vertically.
    enum class Align { Left, Centre, Right };

    explicit Canvas(Size size);

    /// Joins the points in order.
    void line(std::vector<Position> points, Color color = {}, double width = 1);
    void fill(Position corner, Position opposite, Color color);
    void text(Position at, std::string_view text, Align align = Align::Left, Color color = {});
};

}  // namespace sp
