#pragma once

// Messages, questions and the other small dialogs. A message raised inside a transaction is shown after it ends; a
// question there is a programming error.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/types.h"

namespace sp {

/// Shows an error; answers false, for `return niepowodzenie(...)`.
bool niepowodzenie(std::string_view text);
void powiadomienie(std::string_view text);

enum class Answer { Yes, No, Cancel };

[[nodiscard]] bool pytanie(std::string_view text, Answer preset = Answer::Yes);
[[nodiscard]] Answer pytanieZAnulowaniem(std::string_view text);
/// Offers to remember the answer at this workstation, under `key` or else under the text.
[[nodiscard]] bool pytanieZMozliwosciaZapamietania(std::string_view text, std::string_view key = {});
void forgetRememberedAnswers();

/// While it lives, errors are gathered instead of shown: for a batch that reports once.
class GatheredErrors {
public:
    GatheredErrors();
    GatheredErrors(const GatheredErrors&) = delete;
    ~GatheredErrors();
    /// Those raised since the last call.
    std::vector<std::string> take();
};

struct MenuItem {
    /// Empty for a separator; '~' goes before the letter that picks it: "K~olejny wolny".
    std::string caption;
    Action action;
    bool enabled = true;
    bool ticked = false;
};
/// Pops up at the control that asked for it and returns at once.
void popUpMenu(std::vector<MenuItem> items);

struct FileChoice {
    std::string title;
    /// Captions with their patterns: "Pliki przesunięć (*.mm)".
    std::vector<std::string> filters;
    std::string proposedName;
    /// False when the caller asks in its own words.
    bool confirmOverwrite = true;
};
std::optional<std::string> chooseFileToOpen(const FileChoice& choice);
std::optional<std::string> chooseFileToSave(const FileChoice& choice);
/// Hands a file to the desktop's viewer.
void openWithDesktop(const std::string& path);
std::string clipboardText();

/// A progress bar for as long as it lives. It only repaints: no input or handler runs under it. Steps are cheap.
class OknoPostepu {
public:
    /// A total of 0 shows a busy bar.
    OknoPostepu(std::int64_t total, std::string_view text);
    OknoPostepu(const OknoPostepu&) = delete;
    ~OknoPostepu();
    void zrob(std::int64_t steps = 1);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class OknoOczekiwania : public OknoPostepu {
public:
    explicit OknoOczekiwania(std::string_view text) : OknoPostepu(0, text) {}
};

}  // namespace sp
