#pragma once

#include "orders/order_line_editor.h"

namespace sp {

/// The dialog of one line of an offer, which is priced as a line of a customer order is.
class EdycjaTowarowOferty : public EdycjaTowarowZamowienia {
public:
    using EdycjaTowarowZamowienia::EdycjaTowarowZamowienia;

private:
    /// A line just inserted stays, to be given its quantity later.
    void sectionRefused() override {}
    std::string currencyText(const std::string& code) const override { return code.empty() ? "zł" : code; }
};

}  // namespace sp
