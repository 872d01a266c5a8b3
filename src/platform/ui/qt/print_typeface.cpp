/*
 * Measures and breaks text by adding up the widths of single letters. Measuring a line, finding
 * the widest word and wrapping all go through one lookup that remembers the widths of low code
 * points. The sums take no account of neighbouring letters, so the font is set up without kerning
 * or shaping.
 */
#include "platform/ui/qt/print_typeface.h"

#include <QStringList>

namespace sp::print {
namespace {

QFont printFont(int size, bool bold) {
    QFont font;
    font.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans"});
    // Pixels here are the painter's units, so the size does not depend on the device's resolution.
    font.setPixelSize(size);
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace

Typeface::Typeface(int size, bool bold) : font_(printFont(size, bold)), metrics_(font_) {}

double Typeface::advance(QChar letter) const {
    if (letter.unicode() >= latin_.size()) return metrics_.horizontalAdvance(letter);
    double& known = latin_[letter.unicode()];
    // Zero marks a width not measured yet; a letter that really has no width is just measured
    // again.
    if (known == 0) known = metrics_.horizontalAdvance(letter);
    return known;
}

double Typeface::width(QStringView line) const {
    double sum = 0;
    for (const QChar letter : line) sum += advance(letter);
    return sum;
}

Typeface::Extent Typeface::extent(QStringView text) const {
    Extent widest;
    Extent running;
    for (const QChar letter : text) {
        if (letter == '\n') {
            running = {};
            continue;
        }
        const double step = advance(letter);
        running.line += step;
        running.word = letter == ' ' ? 0 : running.word + step;
        widest = {std::max(widest.line, running.line), std::max(widest.word, running.word)};
    }
    return widest;
}

std::vector<QString> Typeface::wrap(const QString& text, double room) const {
    std::vector<QString> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        qsizetype lastBlank = -1;
        double used = 0;
        for (; end < text.size() && text[end] != '\n'; ++end) {
            if (text[end] == ' ') lastBlank = end;
            used += advance(text[end]);
            // The first letter is taken even when it is wider than the room, so each turn moves
            // forward.
            if (used > room && end > start) break;
        }
        const bool overflows = end < text.size() && text[end] != '\n';
        const bool insideWord = overflows && lastBlank <= start;
        if (overflows && !insideWord) end = lastBlank;
        lines.push_back(text.mid(start, end - start));
        // A blank or line end is skipped, a split word loses nothing: with letters one unit wide
        // and room 5, "ab cdefg" gives "ab" and "cdefg", "abcdefg" gives "abcde" and "fg".
        start = insideWord ? end : end + 1;
    }
    return lines;
}

}  // namespace sp::print
