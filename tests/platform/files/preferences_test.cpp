/*
 * Writes preferences with awkward keys and values, drops them from memory and opens the same file
 * again to see which of them come back.
 */
#include "platform/files/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace sp {
namespace {

TEST(Preferences, AnyTextSurvivesARestart) {
    const auto folder = std::filesystem::temp_directory_path() / ("spichrz-preferences-" + std::to_string(getpid()));
    const std::string file = folder / "stanowisko.txt";
    const std::string question = "Czy \"na pewno\"?\r\n[a=b]";

    // The folder does not exist yet, and nothing in the test creates it.
    preferences::open(file);
    preferences::set(question, "C:\\żółć\n");
    preferences::set("puste", "");
    preferences::set("okno/1", "x");
    preferences::removeAll("okno/");
    // Forgets what is in memory, so the values found after the next open() must come from the
    // file.
    preferences::reset();
    EXPECT_EQ(preferences::get(question), std::nullopt);

    preferences::open(file);
    EXPECT_EQ(preferences::get(question), "C:\\żółć\n");
    EXPECT_EQ(preferences::get("puste"), "");
    EXPECT_EQ(preferences::get("okno/1"), std::nullopt);

    preferences::reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sp
