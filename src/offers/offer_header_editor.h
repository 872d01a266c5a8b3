#pragma once

#include "orders/order_header_editor.h"

namespace sp {

/// The dialog that changes the header of a stored offer: `open<EdycjaNaglowkaOferty>(header)`.
class EdycjaNaglowkaOferty : public OrderHeaderEditor {
public:
    explicit EdycjaNaglowkaOferty(const Row& header);

private:
    void TworzPola() override;
    bool dateBoundToYear() const override;
};

}  // namespace sp
