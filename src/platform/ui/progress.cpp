/*
 * Shows the progress of running work as a card with a text and a bar. Each zrob adds to the count
 * and paints only if the deadline has passed; painting sets the next deadline, so frequent small
 * steps stay cheap. Work with a total of 0 is painted at once, from the constructor.
 */
#include <QtWidgets>

#include "platform/ui/dialogs.h"
#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/edge.h"

namespace sp {

/// A card laid over the topmost window. Being no window of the desktop's, it never takes the focus.
struct OknoPostepu::Impl {
    /// Work that ends sooner shows no bar. In milliseconds, as is the next.
    static constexpr int firstPaint = 200;
    static constexpr int paintInterval = 100;
    static constexpr int barSteps = 1000;

    // The parent window may have deleted the card already; the QPointer is then null and the
    // delete does nothing.
    ~Impl() { delete card; }

    void build(QWidget* parent) {
        delete card;
        card = new QFrame(parent);
        card->setFrameStyle(QFrame::Box | QFrame::Plain);
        card->setAutoFillBackground(true);
        card->setCursor(Qt::WaitCursor);
        label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        bar = new QProgressBar;
        // A range of 0 to 0 makes Qt show a busy indicator, for work of unknown length.
        bar->setRange(0, total > 0 ? barSteps : 0);
        auto* layout = new QVBoxLayout(card);
        layout->setContentsMargins(16, 14, 16, 14);
        layout->addWidget(label);
        layout->addWidget(bar);
    }

    void paint() {
        // Renewed before the early return, so that without a visible window the check is not
        // repeated at every step.
        due.setRemainingTime(paintInterval);
        QWidget* parent = qt::mainWindow() ? qt::boxParent() : nullptr;
        if (!parent || !parent->isVisible()) return;
        // A new card is needed when another window has come to the top, or when the old one took
        // the card with it.
        if (!card || card->parentWidget() != parent) build(parent);
        label->setText(text);
        // Scaled to 1000 steps because the bar takes an int: 250 of 2000 gives 125. Steps beyond
        // the total leave the bar full.
        if (total > 0) bar->setValue(static_cast<int>(std::min(done, total) * barSteps / total));
        const int width = std::min(qt::pixels(360), parent->width() - 10);
        // The label wraps, so the height depends on the width and on the text set above.
        QRect place(0, 0, width, card->heightForWidth(width));
        place.moveCenter(parent->rect().center());
        card->setGeometry(place);
        card->show();
        card->raise();
        qt::paintOnly();
    }

    std::int64_t total = 0;
    std::int64_t done = 0;
    QString text;
    QDeadlineTimer due{firstPaint};
    QPointer<QFrame> card;
    QLabel* label = nullptr;
    QProgressBar* bar = nullptr;
};

OknoPostepu::OknoPostepu(std::int64_t total, std::string_view text) : impl_(std::make_unique<Impl>()) {
    impl_->total = total;
    impl_->text = qt::toQt(text);
    // Work of unknown length may never take a step.
    if (total == 0) impl_->paint();
}

OknoPostepu::~OknoPostepu() = default;

void OknoPostepu::zrob(std::int64_t steps) {
    impl_->done += steps;
    if (impl_->due.hasExpired()) impl_->paint();
}

}  // namespace sp
