#pragma once

#include "platform/files/preferences.h"

namespace sp {

/// The state of a goods picker's "Wszystko" button, which the workstation remembers with the picker's layout.
class ShowAllSwitch {
public:
    explicit ShowAllSwitch(const std::string& layoutKey) : key_("okno/" + layoutKey + "/Wszystkie") {}

    bool stored(bool otherwise) const {
        const auto value = preferences::get(key_);
        return value ? *value == "tak" : otherwise;
    }
    void toggle(bool& state) const {
        state = !state;
        preferences::set(key_, state ? "tak" : "nie");
    }

private:
    std::string key_;
};

}  // namespace sp
