#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sp {

/// The program's folder inside one of the user's XDG folders; nothing for a user without a home.
std::optional<std::filesystem::path> userFolder(const char* xdgVariable, const char* underHome);

/// What the program was started with.
struct CommandLine {
    /// Absolute.
    std::filesystem::path dataFolder;
    /// Named by --data rather than the default one.
    bool dataFolderChosen = false;
    /// Empty for DBF files.
    std::string databaseUrl;
    /// Empty for none.
    std::string windowClass;
    bool demo = false;
    bool help = false;

    /// The arguments after the program's name. Throws `Failure` with one line, which never repeats a URL: it may hold
    /// a password.
    static CommandLine parse(const std::vector<std::string>& arguments);
    static std::string usage();
};

}  // namespace sp
