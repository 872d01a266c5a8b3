#include "platform/ui/qt/panel_impl.h"

#include <QtWidgets>

namespace sp::qt {
namespace {

constexpr int rowHeight = 20;
constexpr int tallestRow = 25;
/// What an elastic control may shrink to, in units.
constexpr int leastElasticHeight = 70;
/// Pixels between a caption and its neighbour.
constexpr int captionGap = 3;

int scaled(int units, double scale) {
    return qRound(units * scale);
}

/// A text stands in the middle of the cell's top row and takes no more room than it needs.
QRect textBox(const QWidget& label, QPoint at, int row) {
    const QSize size = label.sizeHint();
    return {QPoint(at.x(), at.y() + std::max(0, (row - label.fontMetrics().height()) / 2)), size};
}

}  // namespace

void ContainerWidget::paintEvent(QPaintEvent*) {
    if (!paint) return;
    QPainter painter(this);
    paint(painter);
}

void FieldLabel::setRequired(bool on) {
    setContentsMargins(0, 0, on ? fontMetrics().horizontalAdvance('*') + 2 : 0, 0);
    setIndent(0);
}

void FieldLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (contentsMargins().right() == 0) return;
    QPainter painter(this);
    painter.setPen(QColor(200, 0, 0));
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignTop, "*");
}

PanelImpl::PanelImpl(ControlKind kind) : Impl(kind, new ContainerWidget) {
    container().preferred = [this] { return preferredSize(); };
    container().least = [this] { return leastSize(); };
    container().resized = [this] { arrange(); };
    container().paint = [this](QPainter& painter) { paintFrame(painter); };
}

PanelImpl::~PanelImpl() {
    for (const Item& item : items_) item.control->placedIn = nullptr;
}

PanelImpl& PanelImpl::of(const Panel& panel) {
    auto* impl = dynamic_cast<PanelImpl*>(&panel.impl());
    if (!impl) throw std::logic_error("a simple field cannot hold other controls");
    return *impl;
}

void PanelImpl::put(Control::Impl& child, Rect rect) {
    if (child.placedIn != this) {
        if (child.placedIn) child.placedIn->remove(child);
        items_.push_back({&child, rect});
        child.placedIn = this;
        child.widget->setParent(widget);
        child.applyVisibility();
    }
    itemOf(child).rect = rect;
    layoutChanged();
}

void PanelImpl::remove(Control::Impl& child) {
    std::erase_if(items_, [&](const Item& item) { return item.control == &child; });
    child.placedIn = nullptr;
    delete child.labelWidget;
}

PanelImpl::Item& PanelImpl::itemOf(const Control::Impl& child) {
    return *std::ranges::find(items_, &child, &Item::control);
}

Size PanelImpl::sizeOf(const Control::Impl& child) const {
    const Rect rect = std::ranges::find(items_, &child, &Item::control)->rect;
    if (filledByOne() && givenSize().width > 0) return givenSize();
    return {rect.width, rect.height};
}

bool PanelImpl::filledByOne() const {
    return kind == ControlKind::Composite && items_.size() == 1 && !items_[0].labelX && !frameTitle;
}

Size PanelImpl::givenSize() const {
    if (placedIn) return placedIn->sizeOf(*this);
    if (!tabs || !tabs->placedIn) return design;
    const Size group = tabs->placedIn->sizeOf(*tabs);
    return {std::max(0, group.width - 4), group.height - 27};
}

Rect PanelImpl::rectOf(const Item& item) const {
    Rect rect = item.rect;
    if (item.control->oneRow()) {
        if (rect.height > tallestRow) rect = {rect.x, rect.y + rect.height - rowHeight, rect.width, rowHeight};
    } else if (item.control->kind == ControlKind::Composite || item.control->kind == ControlKind::Panel) {
        if (const auto* panel = dynamic_cast<const PanelImpl*>(item.control)) {
            const Span span = panel->extent();
            rect.height = std::max(rect.height, span.top - span.bottom);
        }
    }
    return rect;
}

PanelImpl::Span PanelImpl::extent() const {
    std::optional<Span> span;
    // Labels stand a little off the rows of their fields, so they count only where there is nothing else.
    const bool onlyLabels =
        std::ranges::all_of(items_, [](auto& item) { return item.control->kind == ControlKind::Label; });
    for (const Item& item : items_) {
        Rect rect = rectOf(item);
        if (item.control->kind == ControlKind::Label && !onlyLabels) rect.height -= 5;
        if (!span) span = {rect.y, rect.y + rect.height};
        span = {std::min(span->bottom, rect.y), std::max(span->top, rect.y + rect.height)};
    }
    return span.value_or(Span{0, rowHeight});
}

int PanelImpl::topEdge() const {
    if (kind == ControlKind::Composite && !frameTitle) return extent().top;
    return std::max(givenSize().height, extent().top + (tabs ? 8 : 0));
}

int PanelImpl::foldedIn(const Item& item) {
    if (item.control->kind != ControlKind::Panel) return 0;
    const auto* panel = dynamic_cast<const PanelImpl*>(item.control);
    return panel ? panel->foldedAbove(std::numeric_limits<int>::min()) : 0;
}

int PanelImpl::foldedAbove(int y) const {
    int units = 0;
    for (const Item& item : items_) units += item.rect.y >= y ? foldedIn(item) : 0;
    return units;
}

int PanelImpl::heightInUnits() const {
    const int bottom = kind == ControlKind::Composite ? extent().bottom : 0;
    return topEdge() - bottom - foldedAbove(std::numeric_limits<int>::min()) + footer();
}

bool PanelImpl::oneRow() const {
    if (kind != ControlKind::Composite || frameTitle) return false;
    if (filledByOne()) return items_[0].control->oneRow();
    const Span span = extent();
    return span.top - span.bottom <= tallestRow;
}

QWidget* PanelImpl::editor() const {
    return filledByOne() ? items_[0].control->editor() : widget.get();
}

const PanelImpl::Item* PanelImpl::elasticItem() const {
    const Item* tallest = nullptr;
    for (const Item& item : items_) {
        if (!item.control->shown || !item.control->elastic()) continue;
        if (!tallest || item.rect.height > tallest->rect.height) tallest = &item;
    }
    return tallest;
}

bool PanelImpl::elastic() const {
    return elasticItem() != nullptr;
}

int PanelImpl::contentWidth(double stretch) const {
    int width = 0;
    for (const Item& item : items_) {
        if (!item.control->shown) continue;
        const QRect cell(scaled(item.rect.x, stretch), 0, 0, 0);
        const int natural = item.rect.width > 0 ? 0 : item.control->naturalWidth(stretch);
        width = std::max({width, cell.x() + natural, scaled(item.rect.x + item.rect.width, stretch)});
    }
    return width;
}

int PanelImpl::naturalWidth(double stretch) const {
    return contentWidth(stretch) + (frameTitle ? scaled(10, stretch) : 0);
}

int PanelImpl::neededWidth() const {
    return filledByOne() ? items_[0].control->neededWidth() : 0;
}

double PanelImpl::ownStretch(double stretch) const {
    const int given = scaled(givenSize().width, stretch);
    if (kind != ControlKind::Composite || given == 0) return stretch;
    const int content = contentWidth(stretch);
    return content > given + 1 ? stretch * given / content : stretch;
}

PanelImpl::Box PanelImpl::boxOf(const Item& item, QRect cell, double stretch) const {
    const Control::Impl& child = *item.control;
    const bool natural = item.rect.width == 0;
    if (child.kind == ControlKind::Label) {
        auto& label = static_cast<QLabel&>(*child.widget);
        const int row = std::min(cell.height(), pixels(rowHeight));
        if (label.wordWrap() == natural) label.setWordWrap(!natural);
        if (oneRow()) cell.moveTop(0);
        QRect rect = textBox(label, cell.topLeft(), row);
        if (natural) return {&label, rect, &item};
        const QRect text =
            label.fontMetrics().boundingRect(QRect(0, 0, cell.width(), 0), Qt::TextWordWrap, label.text());
        rect.setSize({cell.width(), std::max(text.height(), label.heightForWidth(cell.width()))});
        if (rect.bottom() > cell.bottom()) rect.moveTop(std::max(cell.top(), cell.bottom() - rect.height()));
        const bool tooTall = rect.height() > std::max(cell.height(), label.fontMetrics().height() + 2);
        return {&label, rect, &item, tooTall || text.width() > cell.width()};
    }
    if (natural) cell.setWidth(child.naturalWidth(stretch));
    // A check box has no edge to keep to, so it may run on into free room.
    if (child.kind == ControlKind::Check) cell.setWidth(child.neededWidth());
    if (item.centred) cell.moveLeft((scaled(givenSize().width, stretch) - cell.width()) / 2);
    return {child.widget, cell, &item, child.neededWidth() > cell.width()};
}

std::vector<PanelImpl::Box> PanelImpl::boxes(double stretch, double scale) const {
    std::vector<Box> result;
    const int top = topEdge();
    for (const Item& item : items_) {
        if (!item.control->shown || item.control->collapsed) continue;
        Rect rect = rectOf(item);
        rect.height -= foldedIn(item);
        const int below = top - rect.y - foldedAbove(rect.y);
        const int y = scaled(below - rect.height, scale);
        const int x = scaled(rect.x, stretch);
        const int height = rect.height == rowHeight ? scaled(rowHeight, scale) : scaled(below, scale) - y;
        result.push_back(boxOf(item, {x, y, scaled(rect.x + rect.width, stretch) - x, height}, stretch));
        if (QLabel* label = item.control->labelWidget; label && item.labelX) {
            const QPoint at(scaled(*item.labelX, stretch), y);
            QRect box = textBox(*label, at, height > pixels(tallestRow) ? pixels(rowHeight) : height);
            if (box.height() > height) box.moveTop(y + (height - box.height()) / 2);
            result.push_back({label, box, &item});
        }
    }
    return result;
}

int PanelImpl::misfits(double stretch) const {
    if (filledByOne()) return 0;
    const std::vector<Box> all = boxes(ownStretch(stretch), unitScale());
    const int width = scaled(givenSize().width, stretch);
    int count = 0;
    for (const Box& box : all) {
        const bool caption = qobject_cast<QLabel*>(box.widget) || qobject_cast<QCheckBox*>(box.widget);
        const int gap = caption && box.rect.width() > 12 ? captionGap : 0;
        count += box.clipped;
        count += box.rect.left() < 0 || (width > 0 && box.rect.right() > width);
        // Rounding may make rows touch by a pixel.
        const QRect inner = box.rect.adjusted(0, 1, 0, -1);
        for (const Box& other : all) {
            if (&other == &box || other.rect.left() < box.rect.left()) continue;
            count += inner.intersects(other.rect) + inner.adjusted(0, 0, gap, 0).intersects(other.rect);
        }
    }
    return count;
}

void PanelImpl::arrange() {
    if (filledByOne()) {
        items_[0].control->widget->setGeometry(widget->rect());
        return;
    }
    const Item* stretchy = elasticItem();
    widget->setSizePolicy(QSizePolicy::Preferred, stretchy ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    const QSize preferred = preferredSize();
    const QSize spare = widget->size().expandedTo(leastSize()) - preferred;
    // A tab page may get a little less than its rows were laid out for.
    const double squeeze = tabs && !stretchy ? std::clamp(1.0 * widget->height() / preferred.height(), 0.9, 1.0) : 1.0;
    const double across = ownStretch(stretch());

    for (Box& box : boxes(across, unitScale() * squeeze)) {
        const Rect rect = rectOf(*box.item);
        if (box.item->centred) box.rect.translate(spare.width() / 2, 0);
        if (stretchy) {
            const Rect pivot = stretchy->rect;
            const int right = pivot.x + pivot.width;
            const bool grows = box.widget == box.item->control->widget && box.item->control->elastic();
            const bool beside = rect.y + rect.height > pivot.y && rect.y < pivot.y + pivot.height;
            if (rect.y + rect.height / 2 < pivot.y) box.rect.translate(0, spare.height());
            if (beside && rect.x >= right && !box.item->centred) box.rect.translate(spare.width(), 0);
            if (grows && beside) box.rect.setHeight(box.rect.height() + spare.height());
            if (grows && rect.x < right && rect.x + rect.width >= right)
                box.rect.setWidth(box.rect.width() + spare.width());
        }
        box.widget->setGeometry(box.rect);
    }
}

QSize PanelImpl::preferredSize() const {
    const int given = scaled(givenSize().width, stretch());
    const bool squeezed = kind == ControlKind::Composite && given > 0;
    return {squeezed ? given : std::max(given, contentWidth(stretch())), pixels(heightInUnits())};
}

QSize PanelImpl::leastSize() const {
    const Item* stretchy = elasticItem();
    const int slack = stretchy && stretchy->control->kind != ControlKind::Tabs
                          ? std::max(0, stretchy->rect.height - leastElasticHeight)
                          : 0;
    return preferredSize() - QSize(0, pixels(slack));
}

void PanelImpl::paintFrame(QPainter& painter) const {
    if (!frameTitle) return;
    const QFontMetrics metrics = widget->fontMetrics();
    const bool titled = !frameTitle->isEmpty();
    const QRect title(8, 0, titled ? metrics.horizontalAdvance(*frameTitle) + 8 : 0, metrics.height());
    painter.setPen(widget->palette().color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignCenter, *frameTitle);
    painter.setClipRegion(QRegion(widget->rect()) - title);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(widget->palette().color(QPalette::Mid));
    painter.drawRoundedRect(QRectF(widget->rect()).adjusted(0.5, (titled ? title.height() / 2 : 0) + 0.5, -0.5, -0.5),
                            3, 3);
}

void setDesignSize(Panel& panel, Size size) {
    PanelImpl& impl = PanelImpl::of(panel);
    if (impl.placedIn) impl.placedIn->remove(impl);
    impl.design = size;
    impl.widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    impl.layoutChanged();
}

}  // namespace sp::qt
