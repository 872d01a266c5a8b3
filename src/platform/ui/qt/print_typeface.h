#pragma once

#include <QFontMetricsF>
#include <array>
#include <vector>

namespace sp::print {

/// One size and weight of the printouts' font. It adds up remembered letter widths instead of shaping each text, which
/// is what keeps a list of a hundred thousand cells quick; the font is drawn without kerning to match.
class Typeface {
public:
    Typeface(int size, bool bold);

    const QFont& font() const { return font_; }
    int size() const { return font_.pixelSize(); }
    double lineHeight() const { return size() * 1.22; }
    double ascent() const { return size() * 0.95; }

    double width(QStringView line) const;

    struct Extent {
        double line = 0;
        double word = 0;
    };
    /// The widest line and the widest word.
    Extent extent(QStringView text) const;
    /// Breaks at line ends and blanks, and inside a word only when it is wider than the room.
    std::vector<QString> wrap(const QString& text, double room) const;

private:
    double advance(QChar letter) const;

    QFont font_;
    QFontMetricsF metrics_;
    mutable std::array<double, 0x180> latin_{};
};

}  // namespace sp::print
