/*
 * Turns the program's arguments into a CommandLine and finds the folder where the data lies. parse
 * sorts the options into switches, which take no value, and options with exactly one value, and
 * writes straight into the result through two maps of pointers. The data folder is settled last,
 * from --data or else through userFolder. Input that cannot be used ends in a Failure.
 */
#include "host/command_line.h"

#include <cstdlib>
#include <map>

#include "platform/values/failure.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

fs::path defaultDataFolder() {
    if (const auto folder = userFolder("XDG_DATA_HOME", ".local/share")) return *folder;
    throw Failure("Nie można ustalić katalogu domowego. Podaj katalog danych opcją --data.");
}

[[noreturn]] void refuse(const std::string& reason) {
    throw Failure(reason + " Opis opcji: spichrz --help");
}

}  // namespace

std::optional<fs::path> userFolder(const char* xdgVariable, const char* underHome) {
    const char* chosen = std::getenv(xdgVariable);
    // A relative or empty variable counts as unset, and HOME is tried next. With HOME=/home/jan
    // and ".local/share" the result is /home/jan/.local/share/spichrz.
    if (chosen != nullptr && fs::path(chosen).is_absolute()) return fs::path(chosen) / "spichrz";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / underHome / "spichrz";
    return std::nullopt;
}

CommandLine CommandLine::parse(const std::vector<std::string>& arguments) {
    CommandLine result;
    std::string folder;
    const std::map<std::string, bool*> switches = {{"--demo", &result.demo}, {"--help", &result.help}};
    const std::map<std::string, std::string*> values = {
        {"--data", &folder}, {"--database", &result.databaseUrl}, {"--open", &result.windowClass}};

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only the position is named, because the stray text may be a URL with a password in it.
        if (!argument.starts_with('-')) refuse("Argument nr " + std::to_string(i + 1) + " nie jest opcją.");
        if (switches.contains(argument)) {
            *switches.at(argument) = true;
            continue;
        }
        // Without an equals sign find gives npos, and substr then takes the whole argument as the
        // option.
        const std::size_t equals = argument.find('=');
        const std::string option = argument.substr(0, equals);
        if (switches.contains(option)) refuse("Opcja " + option + " nie przyjmuje wartości.");
        if (!values.contains(option)) refuse("Nieznana opcja " + option + ".");

        std::string& value = *values.at(option);
        // A value still empty means that the option has not come yet, which holds because an empty
        // value is refused below.
        if (!value.empty()) refuse("Opcję " + option + " podano więcej niż raz.");
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
            // The value is the next argument, which the loop then skips. A following "--demo" is
            // not taken as a value, so "--data --demo" is refused.
            value = arguments[++i];
        }
        if (value.empty()) refuse("Opcja " + option + " wymaga wartości.");
    }
    result.dataFolderChosen = !folder.empty();
    // Help needs no folder, so it works for a user without a home too.
    if (!result.help) result.dataFolder = fs::absolute(folder.empty() ? defaultDataFolder() : fs::path(folder));
    return result;
}

std::string CommandLine::usage() {
    return R"(Spichrz: gospodarka spichrzowa i sprzedaż.

Użycie: spichrz [OPCJE]

  --data KATALOG   katalog danych firmy, domyślnie $XDG_DATA_HOME/spichrz,
                   czyli ~/.local/share/spichrz; katalog, którego nie ma,
                   zakłada po zapytaniu (domyślny i z --demo bez pytania)
  --database URL   tabele na serwerze PostgreSQL, np. postgresql://biuro@serwer/firma;
                   zdjęcia i pliki pozostają w katalogu danych, a hasło podaje się
                   w pliku ~/.pgpass lub w zmiennej PGPASSWORD
  --demo           wypełnia pustą firmę przykładowymi danymi; firmy, w której
                   coś już wpisano, nie zmienia
  --open KLASA     otwiera od razu wskazane okno, np. PlanFaktur
  --help           wypisuje ten opis
)";
}

}  // namespace sp
