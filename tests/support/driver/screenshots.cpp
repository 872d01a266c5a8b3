/*
 * Saves pictures of windows in the folder that SPICHRZ_SCREENSHOTS names, and saves none when it
 * is unset or empty. Each new title is photographed once, together with its tab pages;
 * photographInUse then keeps the latest picture of that window, which is saved after it closes if
 * it differs from the first.
 */
#include "support/driver/screenshots.h"

#include <QDir>
#include <QRegularExpression>

#include "support/driver/layout_check.h"

namespace sp::test {
namespace {

struct Sitting {
    std::weak_ptr<Window> window;
    QImage first;
    QImage last;
};

/// By title; only the first window of each is followed.
std::map<std::string, Sitting> sittings;

const QString& folder() {
    // Read once; a later change of the variable has no effect.
    static const QString path = qEnvironmentVariable("SPICHRZ_SCREENSHOTS");
    return path;
}

QImage pictureOf(const Window& window) {
    return window.impl().frame->grab().toImage();
}

void save(const QImage& picture, std::string_view name) {
    static const QRegularExpression unfit(R"([/\\:*?"<>|])");
    QDir().mkpath(folder());
    // A title "In/Out" becomes "In_Out.png". The name is cut to 100 characters before the ending
    // is added, so the ending survives.
    const QString path = QDir(folder()).filePath(qt::toQt(name).replace(unfit, "_").left(100) + ".png");
    EXPECT_TRUE(picture.save(path)) << "Cannot write " << qt::fromQt(path);
}

}  // namespace

void photograph(const Window& window, std::string_view name) {
    if (!folder().isEmpty()) save(pictureOf(window), name);
}

void photographNewWindows() {
    if (folder().isEmpty()) return;
    for (Window* window : qt::windowStack()) {
        const std::string title = titleOf(*window);
        if (sittings.contains(title)) continue;
        sittings[title] = {window->weak_from_this(), pictureOf(*window)};
        save(sittings[title].first, title.empty() ? "untitled" : title);
        for (const auto& [name, page] : pagesBehind(*window)) save(page->grab().toImage(), title + " - " + name);
    }
    for (auto& [title, sitting] : sittings) {
        if (const auto window = sitting.window.lock(); window && !window->closed()) continue;
        if (!sitting.last.isNull() && sitting.last != sitting.first) save(sitting.last, title + " (used)");
        // The emptied entry stays under its title, so later windows of that title are skipped, and
        // the null picture prevents a second save.
        sitting = {};
    }
}

void photographInUse(Window& window) {
    const auto sitting = sittings.find(titleOf(window));
    // Another window may bear the same title, so the window itself is compared too.
    if (sitting != sittings.end() && sitting->second.window.lock().get() == &window) {
        sitting->second.last = pictureOf(window);
    }
}

}  // namespace sp::test
