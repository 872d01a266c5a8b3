#pragma once

#include "offers/offer_header_editor.h"
#include "offers/offer_line_editor.h"
#include "offers/offer_lines_grid.h"
#include "orders/order_entry_window.h"

namespace sp {

/// The entry window of offers. A realised one can only be previewed:
/// `open<NowaOferta>(EntryRequest{EntryMode::Preview, key})`.
class NowaOferta : public OrderEntryWindowWith<PrzegladarkaOfert, EdycjaTowarowOferty, EdycjaNaglowkaOferty> {
public:
    explicit NowaOferta(EntryRequest request = {});

private:
    bool moznaOtworzyc(const Row& source) override;
    void TworzPola(const std::optional<Row>& source) override;
    GoodsPickerSetup pickerSetup() const override;
};

}  // namespace sp
