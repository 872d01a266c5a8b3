#pragma once

#include "platform/ui/application.h"

namespace sp {

/// Gives the main window its menu, keeps the firm, the accounting period and the warehouse on show, and answers what
/// the module asks of its host, for as long as it lives.
class MainWindow {
public:
    explicit MainWindow(Application& application);
    MainWindow(const MainWindow&) = delete;
    ~MainWindow();

    /// The panes of the status bar.
    static std::vector<std::string> status();

private:
    void refresh();

    Application& application_;
};

}  // namespace sp
