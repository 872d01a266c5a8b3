#pragma once

#include "platform/ui/fields.h"

namespace sp {

/// Buttons that put the macros of invoice texts, such as "%faktura%", into a text field.
class PoleMakrFaktury : public Panel {
public:
    static constexpr Size size{480, 150};

    explicit PoleMakrFaktury(PoleOpisu* target = nullptr);

    void wstaw(std::string_view macro) const;

    PoleOpisu* oPole;
};

}  // namespace sp
