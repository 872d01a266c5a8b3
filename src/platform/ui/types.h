#pragma once

#include <functional>
#include <string>

namespace sp {

using Action = std::function<void()>;

// Forms are laid out in the framework's units: x from the left edge, y upwards from the bottom edge.
struct Point {
    int x = 0;
    int y = 0;
};
struct Size {
    int width = 0;
    int height = 0;
};
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 20;
};

struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Color&) const = default;
};

// clang-format off
enum class Key {
    None, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert, Delete, Enter, Escape, Tab, Space, Left, Right, Up, Down, PageUp, PageDown, Home, End,
};

enum class Icon {
    None, Ok, Cancel, Close, New, Edit, Delete, Add, Remove, Clone, Preview, Print, Mail, Search, Filter, Refresh,
    Save, Open, Import, Export, Header, Notes, Invoice, Receipt, Correction, Post, State, Ledger, Money, Calculate,
    Warehouse, Goods, Customer, Group, Sales, Turnover, Chart, Sum, Reserve, Release, Run, Join, Mark, Unmark, All,
    Undo, Clear, Settings, Attachment, Photo, Barcode, Calendar, List, Info,
};
// clang-format on

/// One row of a table of buttons.
struct Button {
    std::string caption;
    Icon icon = Icon::None;
    Key key = Key::None;
    Action action;
};

}  // namespace sp
