/*
 * Translates the framework's icons, keys and design units into Qt's terms. Keys use one table,
 * searched by key for the Qt code and the shown name, and by Qt code for incoming events; the
 * first match wins, so the order of its entries matters. Lengths use one scale, worked out on
 * first use and kept while the program runs.
 */
#include "platform/ui/qt/convert.h"

#include <QGuiApplication>
#include <QScreen>

namespace sp::qt {
namespace {

const char* themeName(Icon icon) {
    // There is no default label, so a compiler can warn when a new icon has no name here. None
    // leaves the switch and gets the null pointer at the end.
    switch (icon) {
        case Icon::None: break;
        case Icon::Ok: return "dialog-ok-apply";
        case Icon::Cancel: return "dialog-cancel";
        case Icon::Close: return "dialog-close";
        case Icon::New: return "document-new";
        case Icon::Edit: return "document-edit";
        case Icon::Delete: return "edit-delete";
        case Icon::Add: return "list-add";
        case Icon::Remove: return "list-remove";
        case Icon::Clone: return "edit-copy";
        case Icon::Preview: return "document-preview";
        case Icon::Print: return "document-print";
        case Icon::Mail: return "mail-send";
        case Icon::Search: return "edit-find";
        case Icon::Filter: return "view-filter";
        case Icon::Refresh: return "view-refresh";
        case Icon::Save: return "document-save";
        case Icon::Open: return "document-open";
        case Icon::Import: return "document-import";
        case Icon::Export: return "document-export";
        case Icon::Header: return "document-properties";
        case Icon::Notes: return "view-pim-notes";
        case Icon::Invoice: return "document-edit-sign";
        case Icon::Receipt: return "view-list-text";
        case Icon::Correction: return "document-replace";
        case Icon::Post: return "view-financial-account";
        case Icon::State: return "flag";
        case Icon::Ledger: return "view-financial-list";
        case Icon::Money: return "view-currency-list";
        case Icon::Calculate: return "accessories-calculator";
        case Icon::Warehouse: return "go-home";
        case Icon::Goods: return "package";
        case Icon::Customer: return "im-user";
        case Icon::Group: return "view-list-tree";
        case Icon::Sales: return "view-statistics";
        case Icon::Turnover: return "view-history";
        case Icon::Chart: return "office-chart-line";
        case Icon::Sum: return "black_sum";
        case Icon::Reserve: return "object-locked";
        case Icon::Release: return "object-unlocked";
        case Icon::Run: return "media-playback-start";
        case Icon::Join: return "merge";
        case Icon::Mark: return "checkbox";
        case Icon::Unmark: return "edit-select-none";
        case Icon::All: return "edit-select-all";
        case Icon::Undo: return "edit-undo";
        case Icon::Clear: return "edit-clear";
        case Icon::Settings: return "configure";
        case Icon::Attachment: return "mail-attachment";
        case Icon::Photo: return "insert-image";
        case Icon::Barcode: return "view-barcode";
        case Icon::Calendar: return "view-calendar";
        case Icon::List: return "view-list-details";
        case Icon::Info: return "help-about";
    }
    return nullptr;
}

struct KeyEntry {
    Key key;
    Qt::Key code;
    const char* name;
};

// Enter stands twice, for the main key and the keypad's, so both codes are read as Key::Enter. In
// the other direction the first entry is found, and Key::Enter becomes Qt::Key_Return; swapping
// the two would change that. A key left out of the table has no Qt code or name and is not
// recognised in events.
constexpr KeyEntry keys[] = {
    {Key::F1, Qt::Key_F1, "F1"},
    {Key::F2, Qt::Key_F2, "F2"},
    {Key::F3, Qt::Key_F3, "F3"},
    {Key::F4, Qt::Key_F4, "F4"},
    {Key::F5, Qt::Key_F5, "F5"},
    {Key::F6, Qt::Key_F6, "F6"},
    {Key::F7, Qt::Key_F7, "F7"},
    {Key::F8, Qt::Key_F8, "F8"},
    {Key::F9, Qt::Key_F9, "F9"},
    {Key::F10, Qt::Key_F10, "F10"},
    {Key::F11, Qt::Key_F11, "F11"},
    {Key::F12, Qt::Key_F12, "F12"},
    {Key::Insert, Qt::Key_Insert, "Ins"},
    {Key::Delete, Qt::Key_Delete, "Del"},
    {Key::Enter, Qt::Key_Return, "Enter"},
    {Key::Enter, Qt::Key_Enter, "Enter"},
    {Key::Escape, Qt::Key_Escape, "Esc"},
    {Key::Tab, Qt::Key_Tab, "Tab"},
    {Key::Space, Qt::Key_Space, "Spacja"},
    {Key::Left, Qt::Key_Left, "←"},
    {Key::Right, Qt::Key_Right, "→"},
    {Key::Up, Qt::Key_Up, "↑"},
    {Key::Down, Qt::Key_Down, "↓"},
    {Key::PageUp, Qt::Key_PageUp, "PgUp"},
    {Key::PageDown, Qt::Key_PageDown, "PgDn"},
    {Key::Home, Qt::Key_Home, "Home"},
    {Key::End, Qt::Key_End, "End"},
};

}  // namespace

QIcon toQt(Icon icon) {
    const char* name = themeName(icon);
    // A name that the current icon theme lacks gives a null icon as well, so a button that depends
    // on its icon needs a text to fall back on, as fieldButton has.
    return name ? QIcon::fromTheme(name) : QIcon();
}

Qt::Key toQt(Key key) {
    const auto* entry = std::ranges::find(keys, key, &KeyEntry::key);
    return entry == std::end(keys) ? Qt::Key_unknown : entry->code;
}

Key keyOf(const QKeyEvent& event) {
    // With Shift, Ctrl or Alt held the event counts as no key, so Shift+F5 is not taken for F5.
    // The keypad modifier is not tested, because it comes with the keypad's Enter, which has to be
    // recognised.
    if (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return Key::None;
    const auto* entry = std::ranges::find(keys, static_cast<Qt::Key>(event.key()), &KeyEntry::code);
    // Keys outside the table, such as letters, give None.
    return entry == std::end(keys) ? Key::None : entry->key;
}

QString keyName(Key key) {
    const auto* entry = std::ranges::find(keys, key, &KeyEntry::key);
    // QString reads the name as UTF-8, which the arrows need.
    return entry == std::end(keys) ? QString() : QString(entry->name);
}

double unitScale() {
    // Needs a running QGuiApplication with a screen at the first call. The result is kept, so a
    // later change of resolution has no effect. 96 dpi gives 1.15 and 144 dpi gives 1.725; below
    // 96 dpi the scale stays at 1.15, so that nothing shrinks further.
    static const double scale = 1.15 * std::max(1.0, QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 96);
    return scale;
}

int pixels(int units) {
    // Rounds to the nearest pixel: at 1.15, 5 units are 5.75 and become 6. Parts rounded
    // separately may not add up to the whole: 3 units give 3 pixels, but 6 units give 7. Convert a
    // sum once where edges have to meet.
    return qRound(units * unitScale());
}

}  // namespace sp::qt
