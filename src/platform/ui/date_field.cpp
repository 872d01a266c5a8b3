#include <QtWidgets>

#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/field_impl.h"
#include "platform/ui/qt/window_impl.h"

namespace sp {
namespace {

using qt::implOf;

/// "7.3.2025", "07032025", "7.3.25", "070325", "2025-03-07", or a day and a month of `usualYear`.
std::optional<Date> parseTyped(const QString& text, int usualYear) {
    static const QRegularExpression separators("[^0-9]+");
    QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (parts.isEmpty()) return Date();
    if (const QString digits = parts[0]; parts.size() == 1 && digits.size() >= 4) {
        parts = {digits.left(2), digits.mid(2, 2)};
        if (digits.size() > 4) parts << digits.mid(4);
    }
    if (parts.size() == 2) parts << QString::number(usualYear);
    if (parts.size() != 3) return std::nullopt;
    if (parts[0].size() == 4) parts.swapItemsAt(0, 2);
    const int year = parts[2].toInt() + (parts[2].size() == 2 ? 2000 : 0);
    if (year < 1900 || year > 2999 || parts[0].size() > 2 || parts[1].size() > 2) return std::nullopt;
    const Date date(year, parts[1].toInt(), parts[0].toInt());
    return date.empty() ? std::nullopt : std::optional(date);
}

struct DateImpl : qt::LineImpl {
    DateImpl() : LineImpl(qt::ControlKind::Date), button(qt::fieldButton(Icon::Calendar, "…")) {
        line->setValidator(new QRegularExpressionValidator(QRegularExpression("[-0-9.,/ ]{0,10}"), line));
        button->setToolTip("Kalendarz");
        append(button);
        QObject::connect(button, &QToolButton::clicked, [this] { fire([this] { showCalendar(); }); });
    }

    std::optional<Date> typed() const {
        if (line->text() == qt::toQt(date.toString())) return date;
        return parseTyped(line->text(), (date.empty() ? today() : date).year());
    }

    void set(Date value) {
        date = value;
        display(qt::toQt(date.toString()));
    }

    bool commit() override {
        const Date before = date;
        const std::optional<Date> entered = typed();
        set(entered.value_or(before));
        if (!entered) QApplication::beep();
        if (date != before) changed();
        return entered.has_value();
    }

    void showCalendar() {
        control->setInputFocus();
        auto* calendar = new QCalendarWidget(widget);
        calendar->setWindowFlags(Qt::Popup);
        calendar->setAttribute(Qt::WA_DeleteOnClose);
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        const Date start = date.empty() ? today() : date;
        calendar->setSelectedDate({start.year(), start.month(), start.day()});
        const auto pick = [this, calendar](QDate day) {
            calendar->close();
            const Date chosen(day.year(), day.month(), day.day());
            if (chosen == date) return;
            set(chosen);
            later([this, alive = widget] {
                if (alive) picked();
            });
        };
        QObject::connect(calendar, &QCalendarWidget::clicked, pick);
        QObject::connect(calendar, &QCalendarWidget::activated, pick);
        calendar->adjustSize();
        const QRect screen = widget->screen()->availableGeometry();
        QPoint at = widget->mapToGlobal(QPoint(0, widget->height()));
        if (at.y() + calendar->height() > screen.bottom()) at.ry() -= calendar->height() + widget->height();
        calendar->move(std::min(at.x(), screen.right() - calendar->width()), at.y());
        calendar->show();
        calendar->setFocus();
    }

    int neededWidth() const override { return widthOfDigits(9) + button->minimumWidth(); }
    int naturalWidth(double) const override { return neededWidth() + 1; }

    QToolButton* button;
    Date date;
};

}  // namespace

PoleDaty::PoleDaty() : Pole(std::make_unique<DateImpl>()) {
    ustawDana(today());
}

void PoleDaty::ustawDana(Date date) {
    implOf<DateImpl>(*this).set(date);
}

Date PoleDaty::pobierzDana() const {
    const auto& field = implOf<DateImpl>(*this);
    return field.typed().value_or(field.date);
}

void PoleDaty::focusPart(Part part) {
    setInputFocus();
    if (pobierzDana().empty()) return;
    implOf<DateImpl>(*this).line->setSelection(3 * static_cast<int>(part), part == Part::Year ? 4 : 2);
}

bool PoleDaty::brakWartosci() const {
    return pobierzDana().empty();
}

}  // namespace sp
