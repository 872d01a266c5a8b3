#pragma once

#include "orders/order_entry_window.h"
#include "orders/order_header_editor.h"
#include "suite/fields/payment_fields.h"

namespace sp {

/// The entry window of customer (ZO) and supplier (ZD) orders. One that is realised or reserves its lines can only be
/// previewed: `open<NoweZamowienie>(EntryRequest{EntryMode::Preview, key})`.
class NoweZamowienie
    : public OrderEntryWindowWith<PrzegladarkaZamowienia, EdycjaTowarowZamowienia, EdycjaNaglowkaZamowienia> {
public:
    explicit NoweZamowienie(EntryRequest request = {});

    void ustawWarunki(const OrderTerms& terms) override;

private:
    bool moznaOtworzyc(const Row& source) override;
    void TworzPola(const std::optional<Row>& source) override;

    void wypelnijNaglowek(Row& header) const override;
    void wczytajNaglowek(const Row& header) override;
    void wypelnijDomyslneDaneKontrahenta(const Row& customer) override;
    void headerDeleted(const DocumentKey& key) override;
    GoodsPickerSetup pickerSetup() const override;

    PoleFormyZaplaty formaPlatnosci_;
};

}  // namespace sp
