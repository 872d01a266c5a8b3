#include "host/start.h"

#include <iostream>

#include "data/tables.h"
#include "host/demo/demo_firm.h"
#include "host/first_start.h"
#include "module/spichrz.h"
#include "platform/files/file.h"
#include "platform/ui/dialogs.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

Connection::Options storageOf(const CommandLine& commandLine) {
    createFolder(commandLine.dataFolder);
    return {commandLine.dataFolder, commandLine.databaseUrl, allTables()};
}

/// A mistyped folder would otherwise become an empty firm. The first start in the default folder, and the
/// demonstration firm, make theirs unasked.
bool agreedToNewFolder(const CommandLine& commandLine) {
    // One that cannot be looked into counts as missing; making it then tells why.
    std::error_code unknown;
    if (!commandLine.dataFolderChosen || commandLine.demo || fs::exists(commandLine.dataFolder, unknown)) return true;
    const std::string missing = "Katalog " + commandLine.dataFolder.string() + " nie istnieje.\n";
    return pytanie(missing + (commandLine.databaseUrl.empty()
                                  ? "Czy założyć w nim nową firmę?"
                                  : "Czy założyć go na pliki firmy, której dane są na serwerze bazy danych?"),
                   Answer::No);
}

}  // namespace

OpenedFirm::OpenedFirm(const CommandLine& commandLine)
    : storage_(storageOf(commandLine)), settings_(Spichrz::inicjalizujZmienne(commandLine.dataFolder)) {
    setUpNewFirm();
    if (commandLine.demo) fillWithDemoFirm(DemoSize::Small);
    settleDefaultWarehouse();
}

std::unique_ptr<OpenedFirm> openFirm(const CommandLine& commandLine) {
    if (!agreedToNewFolder(commandLine)) return nullptr;
    try {
        return std::make_unique<OpenedFirm>(commandLine);
    } catch (const std::exception& error) {
        std::cerr << "spichrz: " << text::blankLineBreaks(error.what()) << '\n';
        niepowodzenie(error.what());
        return nullptr;
    }
}

}  // namespace sp
