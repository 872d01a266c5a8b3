// The preview of a printout, from which it is printed or saved.

#include <QAbstractScrollArea>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include "platform/files/file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/print_pages.h"
#include "platform/ui/qt/window_impl.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"

namespace sp {
namespace {

/// The pages one below another. Only those on show are painted.
class PagesView : public QAbstractScrollArea {
public:
    explicit PagesView(std::shared_ptr<const print::Pages> pages) : pages_(std::move(pages)) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        verticalScrollBar()->setSingleStep(40);
        horizontalScrollBar()->setSingleStep(40);
    }

    void zoomBy(double factor) {
        // Repeated steps stop at the limits: 2.5 times 1.25 would be 3.125 and becomes 3.0.
        zoom_ = std::clamp(zoom_ * factor, 0.4, 3.0);
        fitScrollBars();
    }

protected:
    // The sheet's size follows the width of the viewport, so each resize works it out again.
    void resizeEvent(QResizeEvent*) override { fitScrollBars(); }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Home) return verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
        if (event->key() == Qt::Key_End) return verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
        QAbstractScrollArea::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
        painter.setRenderHint(QPainter::Antialiasing);
        const int scrolled = verticalScrollBar()->value();
        // A narrow sheet is centred and a wide one keeps the gap, before the sideways scroll is
        // taken off. In a viewport of 1000 pixels a sheet of 700 starts at 150, and one of 1200 at
        // 12.
        const int left = std::max(gap, (viewport()->width() - sheet_.width()) / 2) - horizontalScrollBar()->value();
        const double scale = sheet_.width() / pages_->size().width();
        // Starts at the page that the top edge of the view falls in. With a pitch of 812 and a
        // scroll of 1700 that is page 2, whose top lies at 12 + 1624 - 1700 = -64.
        for (int page = scrolled / pitch(); page < pages_->count(); ++page) {
            const int top = gap + page * pitch() - scrolled;
            if (top > viewport()->height()) break;
            // The page before left its shift and scale on the painter, while the white sheet is
            // placed in viewport pixels.
            painter.resetTransform();
            painter.fillRect(QRect({left, top}, sheet_), Qt::white);
            painter.translate(left, top);
            painter.scale(scale, scale);
            pages_->paint(painter, page);
        }
    }

private:
    static constexpr int gap = 12;

    int pitch() const { return sheet_.height() + gap; }

    /// At zoom 1 a page is as wide as the view.
    void fitScrollBars() {
        // The position is kept in pages, not pixels, so that a zoom or resize leaves the same spot
        // at the top: 1218 at a pitch of 812 is 1.5 pages, which at a pitch of 1012 becomes 1518.
        // At the first call the sheet is still empty and the pitch is the gap alone, so the
        // divisor is not zero.
        const double place = static_cast<double>(verticalScrollBar()->value()) / pitch();
        // The floor of 100 keeps the width positive in a very narrow view.
        const double width = std::max(100, viewport()->width() - 2 * gap) * zoom_;
        sheet_ = (pages_->size() * (width / pages_->size().width())).toSize();
        horizontalScrollBar()->setRange(0, std::max(0, sheet_.width() + 2 * gap - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        verticalScrollBar()->setRange(0, std::max(0, pages_->count() * pitch() + gap - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        // Must follow setRange, since a scroll bar cuts its value to the range it has at that
        // moment.
        verticalScrollBar()->setValue(static_cast<int>(place * pitch()));
        viewport()->update();
    }

    std::shared_ptr<const print::Pages> pages_;
    QSize sheet_{0, 0};
    double zoom_ = 1;
};

class PagesControl : public Control {
public:
    explicit PagesControl(std::shared_ptr<const print::Pages> pages)
        : Control(std::make_unique<Elastic>(qt::ControlKind::Picture, new PagesView(std::move(pages)))) {}

    // The cast holds because the constructor puts a PagesView into the Impl and nothing here
    // replaces it.
    PagesView& view() const { return static_cast<PagesView&>(*impl().widget); }

private:
    struct Elastic : Impl {
        using Impl::Impl;
        bool oneRow() const override { return false; }
        bool elastic() const override { return true; }
    };
};

// Breaks the printout into pages once, when it is built. The view, the PDF and the printer all
// take that same result, so what is shown is broken just as what comes out.
class PreviewDialog : public OknoModalne {
public:
    explicit PreviewDialog(const Printout& printout)
        : OknoModalne("Podgląd wydruku – " + printout.title, {800, 560}),
          printout_(printout),
          pages_(std::make_shared<print::Pages>(print::paginate(printout))),
          sheets_(pages_) {}

private:
    bool init() override {
        constexpr double zoomStep = 1.25;
        form().place(sheets_, {5, 45, 790, 510});
        addButtons({
            {"Drukuj", Icon::Print, Key::F5, [this] { print(); }},
            {"Zapisz PDF", Icon::Save, Key::F2, [this] { savePdf(); }},
            {"Powiększ", Icon::Add, Key::None, [this] { sheets_.view().zoomBy(zoomStep); }},
            {"Pomniejsz", Icon::Remove, Key::None, [this] { sheets_.view().zoomBy(1 / zoomStep); }},
            {"Zamknij", Icon::Close, Key::None, [this] { destroy(); }},
        });
        // Home, End and the scrolling keys then work from the start, without a click on the pages.
        sheets_.setInputFocus();
        return true;
    }

    void savePdf() {
        auto path = chooseFileToSave({"Zapisz PDF", {"Pliki PDF (*.pdf)"}, printout_.pdfName()});
        // An empty path means that no file was chosen. The dialog may also have been closed while
        // the choice was open.
        if (!path || closed()) return;
        // "raport" becomes "raport.pdf", but not when a file of that longer name exists: the user
        // picked the shorter name, and the other file is left as it is.
        if (!text::lower(*path).ends_with(".pdf") && !std::filesystem::exists(*path + ".pdf")) *path += ".pdf";
        const OknoOczekiwania waiting("Trwa zapisywanie pliku PDF");
        writeFile(*path, pages_->pdf(printout_.title));
    }

    /// In the order of printing, with the copies that the printer cannot make itself.
    std::vector<int> chosenPages(const QPrinter& printer) const {
        // Only a page range with numbers in it narrows the choice; any other setting prints
        // everything.
        const bool all = printer.printRange() != QPrinter::PageRange || printer.pageRanges().isEmpty();
        std::vector<int> chosen;
        // A printer that makes copies itself gets one pass. Otherwise whole sets follow one
        // another: two copies of three pages give 0 1 2 0 1 2, and last page first turns that into
        // 2 1 0 2 1 0. The range counts from 1, the indexes from 0.
        for (int copy = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copy > 0; --copy) {
            for (int page = 0; page < pages_->count(); ++page) {
                if (all || printer.pageRanges().contains(page + 1)) chosen.push_back(page);
            }
        }
        if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(chosen);
        return chosen;
    }

    void print() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(qt::toQt(printout_.title));
        // The device then measures the whole sheet, as Pages::size() does, so the scale in
        // Pages::print compares like with like.
        printer.setFullPage(true);
        printer.setPageSize(pages_->layout.pageSize());
        printer.setPageOrientation(pages_->layout.orientation());
        // A printout that asks for no copies, or for a negative number, still starts the dialog at
        // one.
        printer.setCopyCount(std::max(1, printout_.copies));
        // Without a printer it prints to a file, and the dialog would propose one named after the title, whose "/"
        // ("Faktura VAT 1/2025") stands for a folder that is not there. A printer stays chosen: a name ending in
        // ".pdf" would turn it to a file.
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            printer.setOutputFileName(QDir(QDir::homePath()).filePath(qt::toQt(printout_.pdfName())));
        }
        {
            // The block destroys the dialog and the loop guard before the pages are sent; the
            // choices made stay in the printer object.
            QPrintDialog dialog(&printer, impl().frame);
            dialog.setMinMax(1, pages_->count());
            const qt::NestedLoop loop(qt::NestedLoop::ForBox);
            if (dialog.exec() != QDialog::Accepted) return;
        }
        const std::vector<int> chosen = chosenPages(printer);
        // Happens when the range misses the document, such as page 9 of 3. Stopping here keeps a
        // job from being started, which would put out a blank sheet.
        if (chosen.empty()) throw Failure("Wydruk nie ma stron o podanych numerach.");
        const OknoOczekiwania waiting("Trwa drukowanie");
        // The printer's state is asked too, as a job can fail without newPage() or end() returning
        // false.
        if (!pages_->print(printer, chosen) || printer.printerState() == QPrinter::Error) {
            throw Failure("Nie udało się przekazać wydruku do drukarki.");
        }
    }

    /// Outlives the dialog's actions, since `preview` waits.
    const Printout& printout_;
    std::shared_ptr<const print::Pages> pages_;
    // Built from pages_, so it must stay declared after it.
    PagesControl sheets_;
};

}  // namespace

void preview(const Printout& printout) {
    build<PreviewDialog>(printout)->wait();
}

}  // namespace sp
