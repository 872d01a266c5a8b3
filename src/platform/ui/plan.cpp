/*
 * Builds list windows out of one vertical column: a splitter that takes the spare height, with the
 * button bar under it. The set-up methods put the main grid, a side grid or tabbed lower grids
 * into the splitter, and a band above it. The two-pane variant adds a callback on its grid that
 * passes the current row to the derived window. Marks live apart from the rows, as a set of row
 * ids: the tick column reads the set, and the marking methods change it, redraw the grid and then
 * call bZmiana.
 */
#include "platform/ui/plan.h"

#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/ui/dialogs.h"
#include "platform/ui/grid/grid_impl.h"
#include "platform/ui/printout.h"
#include "platform/ui/qt/window_impl.h"

namespace sp {

struct Plan::Parts {
    // The panel gets its size before it enters the column, and its visibility afterwards, because
    // applyVisibility does not show a widget that has no parent yet.
    void placePanel(Panel& panel, Size size, int place) const {
        qt::setDesignSize(panel, size);
        column->insertWidget(place, panel.impl().widget);
        panel.impl().applyVisibility();
        panel.impl().layoutChanged();
    }

    RamkaPrzyciskow buttons;
    Grid* grid = nullptr;
    QVBoxLayout* column = nullptr;
    QSplitter* grids = nullptr;
    QTabWidget* lowerPane = nullptr;
};

Plan::Plan(std::string_view title, Size size) : Window(title, size), parts_(std::make_unique<Parts>()) {
    auto* content = new QWidget;
    const int margin = qt::pixels(5);
    parts_->column = new QVBoxLayout(content);
    parts_->column->setContentsMargins(margin, margin, margin, margin);
    parts_->column->setSpacing(margin);
    parts_->grids = new QSplitter(Qt::Vertical);
    parts_->grids->setChildrenCollapsible(false);
    // Nothing else in the column has a stretch factor, so extra height goes to the grids and the
    // buttons keep theirs.
    parts_->column->addWidget(parts_->grids, 1);
    parts_->column->addWidget(parts_->buttons.impl().widget);
    impl().setContent(content);
}

Plan::~Plan() = default;

void Plan::setGrid(Grid& grid) {
    parts_->grid = &grid;
    // Index 0 keeps this grid first even when a lower pane is already in the splitter. Its factor
    // of 2 weighs it against the pane's 1.
    parts_->grids->insertWidget(0, grid.impl().widget);
    parts_->grids->setStretchFactor(0, 2);
    grid.impl().applyVisibility();
    grid.setInputFocus();
}

void Plan::setSideGrid(Grid& side) {
    parts_->grids->setOrientation(Qt::Horizontal);
    parts_->grids->addWidget(side.impl().widget);
    parts_->grids->setStretchFactor(parts_->grids->indexOf(side.impl().widget), 2);
    const int half = qt::pixels(impl().size.width / 2);
    // The splitter scales these numbers to its real width, so being equal matters more than their
    // value: a window of 800 units asks for 400 units each, 460 pixels at a scale of 1.15.
    parts_->grids->setSizes({half, half});
    side.impl().applyVisibility();
}

void Plan::setBand(Panel& band, int height) {
    // The 10 units are the column's left and right margins of 5. Taking the splitter's index puts
    // the band right above the grids, and a second band below the first.
    parts_->placePanel(band, {impl().size.width - 10, height}, parts_->column->indexOf(parts_->grids));
}

void Plan::utworzZakladke(Grid& lower, std::string_view title) {
    // A reference to the pointer, so that the pane made by the first call is stored and later
    // calls add their tabs to it.
    QTabWidget*& pane = parts_->lowerPane;
    if (!pane) {
        pane = new QTabWidget;
        pane->setDocumentMode(true);
        pane->tabBar()->setFocusPolicy(Qt::NoFocus);
        pane->setFocusPolicy(Qt::NoFocus);
        parts_->grids->addWidget(pane);
        parts_->grids->setStretchFactor(parts_->grids->indexOf(pane), 1);
    }
    // A page of its own, so that the grid's being shown or hidden is not the tabs' doing.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->addWidget(lower.impl().widget);
    lower.impl().applyVisibility();
    pane->addTab(page, qt::literalCaption(title));
    // A single page without a title shows no tab bar and looks like a plain grid. A second page,
    // titled or not, brings the bar back.
    pane->tabBar()->setVisible(pane->count() > 1 || !title.empty());
}

RamkaPrzyciskow& Plan::ramka() {
    return parts_->buttons;
}

void Plan::addButtons(std::vector<Button> buttons) {
    for (Button& button : buttons) ramka().dodaj(std::move(button));
}

void Plan::drukuj() {
    if (parts_->grid) previewList(title(), printedSubtitle(), parts_->grid->contents());
}

PlanPodwojny::PlanPodwojny(std::string_view title, Size size) : Plan(title, size) {
    setGrid(przegladarka_);
    // The hook is still pure virtual while this constructor runs, so it is installed as a callback
    // and not called here.
    qt::gridImpl(przegladarka_).follower = [this] { aktualizujPrzegladarkeDodatkowa(przegladarka_.current()); };
}

PlanZaznaczanie::PlanZaznaczanie(ProstaPrzegladarka& grid) : grid_(grid) {}

// Also lets the grid toggle marks, which it cannot do through this object before the column is
// made. Both lambdas keep `this`, so the object must stay at its address for as long as the grid
// may call them.
Column<Row> PlanZaznaczanie::column(std::string heading) {
    qt::gridImpl(grid_).toggleMark = [this] { toggleCurrent(); };
    return {std::move(heading), 3, [this](const Row& row) { return marked(row); }, {.id = qt::markColumnId}};
}

bool PlanZaznaczanie::marked(const Row& row) const {
    return marks_.contains(row.id());
}

void PlanZaznaczanie::mark(const Row& row, bool on) {
    // Setting a mark that is already set, or clearing an absent one, neither redraws nor notifies.
    // Clearing is not put to mayMark.
    if (on == marked(row) || (on && mayMark && !mayMark(row))) return;
    if (on) {
        marks_.insert(row.id());
    } else {
        marks_.erase(row.id());
    }
    grid_.redraw();
    if (bZmiana) bZmiana();
}

void PlanZaznaczanie::toggleCurrent() {
    if (const std::optional<Row> row = grid_.current()) mark(*row, !marked(*row));
}

void PlanZaznaczanie::markAll() {
    std::vector<std::string> refusals;
    {
        // One box for all the rows that may not be marked, not one for each.
        GatheredErrors errors;
        for (const Row& row : grid_.query().rows()) {
            // Goes round mark(), which would redraw and call bZmiana for every row. Rows already
            // marked are not put to mayMark again.
            if (!marked(row) && (!mayMark || mayMark(row))) marks_.insert(row.id());
        }
        refusals = errors.take();
    }
    grid_.redraw();
    if (bZmiana) bZmiana();
    // Three refusals show the first message with a line giving the number 3; a single one is shown
    // as it is.
    if (refusals.size() > 1) refusals[0] += "\nLiczba niezaznaczonych pozycji: " + std::to_string(refusals.size());
    if (!refusals.empty()) niepowodzenie(refusals[0]);
}

std::vector<Row> PlanZaznaczanie::rows() const {
    std::vector<Row> found;
    // Without marks the query is not read at all. Otherwise reading stops once every mark is
    // found; marks on rows that the query no longer gives are left out, and the loop then runs to
    // the end.
    if (marks_.empty()) return found;
    for (const Row& row : grid_.query().rows()) {
        if (marked(row)) found.push_back(row);
        if (found.size() == marks_.size()) break;
    }
    return found;
}

}  // namespace sp
