/*
 * Starts Qt, builds the main window with its MDI area, menus and status bar, and runs the event
 * loop until that window closes. Events pass through `Toolkit::notify`, which may use up a key
 * press, a mouse press or a menu request before the widget gets it. The toolkit must exist before
 * the first widget and outlive the last. Leaving goes through the main window's close event, which
 * asks the open windows first and ends the loop only when all of them have closed.
 */
#include "platform/ui/application.h"

#include <QtWidgets>

#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/keyboard.h"
#include "platform/values/failure.h"

namespace sp {
namespace {

constexpr const char* noDisplay = "Brak ekranu graficznego: nie można połączyć się z pulpitem (zmienna DISPLAY).";

/// Lets the framework see input before the widgets do.
class Toolkit : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        // Objects that are no widgets get events here too, so the type is checked before the cast.
        // Answering true ends the event's journey.
        if (receiver->isWidgetType() && intercept(static_cast<QWidget*>(receiver), *event)) return true;
        return QApplication::notify(receiver, event);
    }

private:
    static bool intercept(QWidget* widget, const QEvent& event) {
        switch (event.type()) {
            case QEvent::KeyPress: return qt::routeKey(widget, static_cast<const QKeyEvent&>(event));
            // Held keys are released on every press, even one that goes no further because
            // `dismissPopUp` answers true.
            case QEvent::MouseButtonPress: qt::releaseHeldKeys(); return qt::dismissPopUp(widget);
            case QEvent::ContextMenu: return offerMenu(widget);
            default: return false;
        }
    }

    static bool offerMenu(const QWidget* widget) {
        if (!widget->isEnabled() || qobject_cast<const QHeaderView*>(widget->parentWidget())) return false;
        // The nearest control with a menu wins: a click on one without a menu climbs through its
        // parents until one has it, and Qt handles the event if none does.
        for (const Control::Impl* control = Control::Impl::of(widget); control; control = control->parent()) {
            if (!control->control->onMenu) continue;
            control->fire(control->control->onMenu);
            return true;
        }
        return false;
    }
};

/// Asks each window to close, as its close box would; false when one stays open.
bool closeWindowsPolitely() {
    // Taken once, as closing windows may change the stack while the loop runs.
    const std::vector<Window*> open = qt::windowStack();
    return qt::handle(nullptr,
                      [&open] {
                          for (auto window = open.rbegin(); window != open.rend(); ++window) {
                              // A window may have gone along with an earlier one, so it is checked
                              // before being asked. One still open afterwards ends the walk, and
                              // those not yet reached are not asked.
                              if (!(*window)->closed()) (*window)->anuluj();
                              if (!(*window)->closed()) return;
                          }
                      }) &&
           std::ranges::all_of(open, &Window::closed);
}

class MainWindow : public QMainWindow {
    void closeEvent(QCloseEvent* event) override {
        event->setAccepted(closeWindowsPolitely());
        if (!event->isAccepted()) return;
        qt::closeAllWindows();
        // Needed because the constructor of `Application` turns off quitting with the last window;
        // without it the loop in `run` would go on.
        QCoreApplication::exit();
    }
};

/// The toolkit aborts when it cannot reach the display, after several lines of its own.
void reportStartFailure(QtMsgType type, const QMessageLogContext&, const QString&) {
    // Lesser messages are dropped while this handler is installed, which is only during the
    // toolkit's construction.
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", noDisplay);
    std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<Toolkit> startToolkit(int& argc, char** argv) {
    const auto names = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    // Throws only when all three are empty: QT_QPA_PLATFORM=offscreen alone is enough to start
    // without a display.
    if (std::ranges::all_of(names, qEnvironmentVariableIsEmpty)) throw Failure(noDisplay);
    const QtMessageHandler usual = qInstallMessageHandler(reportStartFailure);
    auto toolkit = std::make_unique<Toolkit>(argc, argv);
    // Put back at once, or any later fatal message would be reported as a missing display.
    qInstallMessageHandler(usual);
    return toolkit;
}

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        switch (hint) {
            // Zero turns each of these off: combo boxes drop a plain list, disabled text has no
            // etched shadow and dialog buttons carry no icons.
            case SH_ComboBox_Popup:
            case SH_EtchDisabledText:
            case SH_DialogButtonBox_ButtonsHaveIcons: return 0;
            case SH_DialogButtonLayout: return QDialogButtonBox::WinLayout;
            default: return QProxyStyle::styleHint(hint, option, widget, answer);
        }
    }
};

/// Light whatever the desktop's theme, since lists colour their rows; a disabled field stays easy to read.
void applyLook() {
    QApplication::setStyle(new Style);
    QApplication::setFont(QFont("Liberation Sans", 9));
    QPalette palette(QColor(239, 239, 239), QColor(239, 239, 239));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(246, 248, 250));
    palette.setColor(QPalette::Mid, QColor(184, 184, 184));
    palette.setColor(QPalette::Dark, QColor(159, 159, 159));
    palette.setColor(QPalette::Highlight, QColor(48, 120, 190));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(239, 239, 239));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(50, 50, 50));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(100, 100, 100));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(239, 239, 239));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(50, 50, 50));
    QApplication::setPalette(palette);
    // Combo boxes that cannot be edited draw their value as button text. For them alone it is
    // darkened from 150 to 50, so a disabled value reads like that of any other disabled field.
    // This must follow the general palette, from which it differs in this one colour.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(50, 50, 50));
    QApplication::setPalette(palette, "QComboBox");

    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    QIcon::setThemeName("breeze");
    QApplication::setWindowIcon(qt::toQt(Icon::Goods));
}

void speakPolish() {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(qApp);
    // Without Qt's Polish file the program still starts; only Qt's own texts stay untranslated.
    if (translator->load("qtbase_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

QMenu* submenu(QWidget& parent, const std::string& caption) {
    const QString title = qt::markedCaption(caption);
    // An existing menu of that title is used again, so entries whose paths begin alike end up in
    // one menu.
    for (const QAction* action : parent.actions()) {
        if (action->menu() && action->text() == title) return action->menu();
    }
    auto* menu = new QMenu(title, &parent);
    parent.addAction(menu->menuAction());
    return menu;
}

void listWindows(QMenu& menu) {
    menu.clear();
    std::vector<Window*> windows = qt::windowStack();
    // Ordered by serial and not by stacking, so bringing a window to the front does not change the
    // numbers of the others.
    std::ranges::sort(windows, {}, [](const Window* window) { return window->impl().serial; });
    menu.addAction("&Zamknij wszystkie", [] { closeWindowsPolitely(); })->setEnabled(!windows.empty());
    menu.addSeparator();
    // The first nine are picked by their number, as there is no telling which letters their titles have.
    constexpr std::size_t numbered = 9;
    for (std::size_t index = 0; index < windows.size(); ++index) {
        Window* window = windows[index];
        // Index 0 gets "&1 " and index 8 "&9 "; from the tenth window on there is no number.
        const QString number = index < numbered ? QString("&%1 ").arg(index + 1) : QString();
        QAction* entry = menu.addAction(number + qt::literalCaption(window->title()),
                                        Action(window->guarded([window] { window->bringToFront(); })));
        entry->setCheckable(true);
        entry->setChecked(window == qt::topWindow());
    }
}

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the main
// window goes while the toolkit still lives. The labels in `panes` belong to the status bar.
struct Application::Impl {
    std::unique_ptr<Toolkit> toolkit;
    std::unique_ptr<MainWindow> window;
    std::vector<QLabel*> panes;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    impl_->toolkit = startToolkit(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();
    speakPolish();

    impl_->window = std::make_unique<MainWindow>();
    // The main window takes ownership of the area in `setCentralWidget`.
    auto* area = new QMdiArea;
    area->setBackground(QColor(200, 208, 217));
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    impl_->window->setCentralWidget(area);
    impl_->window->setContextMenuPolicy(Qt::NoContextMenu);
    impl_->window->resize(1366, 740);
    qt::attachDesktop(impl_->window.get(), area);
    // Even an empty menu gets the list of windows, so the bar is complete before the caller sets
    // its own entries.
    setMenu({});
}

Application::~Application() {
    qt::closeAllWindows();
    qt::shutDownEdge();
    // Cuts all connections from the area's signals, so that its destruction along with the main
    // window calls nothing that relies on the desktop detached below.
    impl_->window->centralWidget()->disconnect();
    qt::attachDesktop(nullptr, nullptr);
}

void Application::setMenu(std::vector<MenuEntry> entries) {
    QMenuBar& bar = *impl_->window->menuBar();
    // Deleted later, since the call may come from an item of one of these menus. Clearing the bar
    // takes away their actions, by which `submenu` searches, so a dying menu is not found again.
    // Only direct children are listed: nested menus go with their parents.
    for (QMenu* old : bar.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    bar.clear();
    for (MenuEntry& entry : entries) {
        QWidget* menu = &bar;
        // All parts but the last are menus: of three, two are found or made and the third becomes
        // the item. A path must have at least one part, as `back` is called on it.
        for (std::size_t level = 0; level + 1 < entry.path.size(); ++level) menu = submenu(*menu, entry.path[level]);
        auto* item = new QAction(qt::markedCaption(entry.path.back()), menu);
        item->setSeparator(entry.path.back().empty());
        QObject::connect(item, &QAction::triggered,
                         [action = std::move(entry.action)] { qt::handle(nullptr, action); });
        menu->addAction(item);
    }
    QMenu* windows = submenu(bar, "~Okna");
    // The list is built afresh each time the menu opens, so opening or closing a window need not
    // touch it.
    QObject::connect(windows, &QMenu::aboutToShow, [windows] { listWindows(*windows); });
}

void Application::setTitle(std::string_view title) {
    impl_->window->setWindowTitle(qt::toQt(title));
}

void Application::setStatus(const std::vector<std::string>& panes) {
    // The list is emptied before the old labels are deleted; a deleted label leaves the status bar
    // by itself.
    qDeleteAll(std::exchange(impl_->panes, {}));
    for (const std::string& text : panes) {
        auto* pane = new QLabel(qt::toQt(text));
        // Otherwise Qt could take a text with angle brackets for markup.
        pane->setTextFormat(Qt::PlainText);
        pane->setContentsMargins(6, 0, 12, 0);
        impl_->window->statusBar()->addWidget(pane);
        impl_->panes.push_back(pane);
    }
}

void Application::show() {
    QMainWindow& window = *impl_->window;
    if (QGuiApplication::platformName() == "offscreen") return window.show();
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
}

int Application::run() {
    if (!impl_->window->isVisible()) show();
    return QApplication::exec();
}

void Application::quit() {
    // Takes the same way as the close box, so a window that stays open keeps the program running.
    later([this] { impl_->window->close(); });
}

void Application::zamknijOkna() {
    qt::closeAllWindows();
}

}  // namespace sp
