/*
 * Ties the application's window to the module through the shared host hooks. The constructor
 * installs the hooks, the letterhead and the menu, then refreshes the title and the status bar;
 * the same refresh answers later calls from the module.
 */
#include "host/main_window.h"

#include "data/settings.h"
#include "host/menu.h"
#include "host/options_window.h"
#include "platform/storage/storage.h"
#include "platform/ui/printout.h"

namespace sp {
namespace {

std::string letterhead() {
    const CompanySettings& firm = oFirma();
    return (firm.nazwaPelna.empty() ? firm.nazwaSkrocona : firm.nazwaPelna) +
           (firm.nip.empty() ? "" : ", NIP " + firm.nip);
}

}  // namespace

MainWindow::MainWindow(Application& application) : application_(application) {
    // This hook and the next capture the object itself, so they must not outlive it; the
    // destructor empties them.
    hostHooks().refreshMainWindow = [this] { refresh(); };
    hostHooks().accountingPeriodChanged = [this] { refresh(); };
    hostHooks().closeWindows = Application::zamknijOkna;
    hostHooks().openOptions = [](std::string_view section) { open<OptionsWindow>(std::string(section)); };
    setListLetterhead(letterhead);
    application_.setMenu(mainMenu([this] { application_.quit(); }));
    refresh();
}

MainWindow::~MainWindow() {
    // Windows close while the hooks are still in place, so whatever they call on closing is still
    // answered.
    Application::zamknijOkna();
    application_.setMenu({});
    hostHooks() = {};
}

std::vector<std::string> MainWindow::status() {
    const std::string firm = oFirma().nazwaSkrocona;
    const std::string warehouse = settings().cDomyslnySpichrz;
    return {
        "Firma: " + (firm.empty() ? "wpisz jej dane w Program\\Opcje" : firm),
        "Rok księgowy: " + std::to_string(RokKsiegowy()) + " (" + MiesiacE(MiesiacKsiegowy()) + ")",
        "Spichrz: " + (warehouse.empty() ? "nie wybrano" : warehouse + " – " + settings().cDomyslnySpichrzNazwa),
        xdlIsSqlTable() ? "Dane: serwer SQL" : "Dane: pliki DBF",
    };
}

void MainWindow::refresh() {
    // Without a short name the title goes straight from the program's name to the year, with no
    // doubled dash.
    const std::string firm = oFirma().nazwaSkrocona;
    application_.setTitle(std::string(NazwaProgramu) + (firm.empty() ? "" : " – " + firm) + " – " +
                          std::to_string(RokKsiegowy()));
    application_.setStatus(status());
}

}  // namespace sp
