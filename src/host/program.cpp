#include "host/program.h"

#include <iostream>

#include "host/command_line.h"
#include "host/main_window.h"
#include "host/menu.h"
#include "host/start.h"
#include "platform/files/preferences.h"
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
    // Opened once the toolkit can ask and explain, and closed after it, whose windows may hold the storage's locks.
    std::unique_ptr<OpenedFirm> firm;
    // The toolkit gets none of our arguments.
    int toolkitArguments = 1;
    Application application(toolkitArguments, argv);
    firm = openFirm(commandLine);
    if (!firm) return EXIT_FAILURE;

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
