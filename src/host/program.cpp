#include "host/program.h"

#include <iostream>

#include "data/tables.h"
#include "host/command_line.h"
#include "host/demo/demo_firm.h"
#include "host/first_start.h"
#include "host/main_window.h"
#include "host/menu.h"
#include "module/spichrz.h"
#include "platform/files/file.h"
#include "platform/files/preferences.h"
#include "platform/storage/connection.h"
#include "platform/ui/window.h"
#include "platform/values/failure.h"

namespace sp {
namespace {

void openPreferences() {
    const auto folder = userFolder("XDG_CONFIG_HOME", ".config");
    // Without a folder of the user's own, layouts and choices last until the program ends.
    if (!folder) return;
    std::error_code ignored;
    std::filesystem::create_directories(*folder, ignored);
    preferences::open(*folder / "stanowisko.conf");
}

int work(const CommandLine& commandLine, char** argv) {
    const WindowClass* firstWindow = findWindowClass(commandLine.windowClass);
    if (firstWindow == nullptr && !commandLine.windowClass.empty()) {
        throw Failure("Nieznana klasa okna " + commandLine.windowClass + ".");
    }

    openPreferences();
    createFolder(commandLine.dataFolder);
    const Connection connection({commandLine.dataFolder, commandLine.databaseUrl, allTables()});
    const OpenFirm firm = Spichrz::inicjalizujZmienne(commandLine.dataFolder);
    setUpNewFirm();
    if (commandLine.demo) fillWithDemoFirm(DemoSize::Small);
    settleDefaultWarehouse();

    // The toolkit gets none of our arguments. It ends before the storage, whose locks its windows may hold.
    int toolkitArguments = 1;
    Application application(toolkitArguments, argv);
    const MainWindow mainWindow(application);
    application.show();
    if (firstWindow != nullptr) later(firstWindow->open);
    return application.run();
}

}  // namespace

int runProgram(int argc, char** argv) {
    try {
        const auto commandLine = CommandLine::parse({argv + 1, argv + argc});
        if (!commandLine.help) return work(commandLine, argv);
        std::cout << CommandLine::usage();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "spichrz: " << text::blankLineBreaks(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace sp
