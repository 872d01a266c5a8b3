#pragma once

#include "platform/ui/dialogs.h"

namespace sp {

/// The toolkit and the main window, for as long as it lives. Throws `Failure` when there is no display.
class Application {
public:
    Application(int& argc, char** argv);
    Application(const Application&) = delete;
    ~Application();

    struct MenuEntry {
        /// The menu, any submenus, then the caption; an empty caption is a separator. In each, '~' goes before the
        /// letter that picks it from the keyboard: Alt with it for a menu of the bar, the letter alone inside a menu.
        std::vector<std::string> path;
        Action action;
    };

    void setMenu(std::vector<MenuEntry> entries);
    void setTitle(std::string_view title);
    /// The panes of the status bar.
    void setStatus(const std::vector<std::string>& panes);
    void show();
    /// Handles events until the main window closes.
    int run();
    void quit();

    /// Closes every window and dialog at once, without asking, also in the middle of an operation.
    static void zamknijOkna();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sp
