#pragma once

// The fixture of a test that goes through the program's main window and its menus, on a firm that the test builds.
// Only the tests of the host and of the whole system link the host.

#include "host/main_window.h"
#include "support/firm.h"

namespace sp::test {

class MainWindowTest : public FirmTest {
protected:
    void SetUp() override {
        FirmTest::SetUp();
        act([this] { mainWindow_.emplace(application()); });
    }
    void TearDown() override {
        FirmTest::TearDown();
        act([this] { mainWindow_.reset(); });
    }

private:
    std::optional<MainWindow> mainWindow_;
};

}  // namespace sp::test
