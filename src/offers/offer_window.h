#pragma once

#include "offers/offer_lines_grid.h"
#include "orders/order_entry_window.h"

namespace sp {

/// The entry window of offers. A realised one can only be previewed:
/// `open<NowaOferta>(EntryRequest{EntryMode::Preview, key})`.
class NowaOferta : public OrderEntryWindow {
public:
    explicit NowaOferta(EntryRequest request = {});

    void drukuj() override;

private:
    bool moznaOtworzyc(const Row& source) override;
    void TworzPola(const std::optional<Row>& source) override;
    std::shared_ptr<OknoEdycji> openHeaderEditor(const Row& header) override;
    void usunDokument(const DocumentKey& key) override;

    OrderLinesGrid& linesGrid() override { return przegladarka_; }
    std::optional<Row> currentLine() const override { return przegladarka_.currentLine(); }
    GoodsPickerSetup pickerSetup() const override;
    std::shared_ptr<EdycjaTowarowZamowienia> buildLineEditor(const Row& line,
                                                             std::optional<Decimal> proposedQuantity) override;

    PrzegladarkaOfert przegladarka_;
};

}  // namespace sp
