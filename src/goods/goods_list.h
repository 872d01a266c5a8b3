#pragma once

#include "goods/goods_filter.h"
#include "goods/goods_panel.h"
#include "platform/ui/plan.h"

namespace sp {

class OknoEdycji;

/// The base of the lists that show the goods of the default warehouse under the panel of the current item. A list
/// brings its own grid, hands it to `setUp`, and adds its buttons.
class PlanNaglowkaTowaru : public Plan {
protected:
    PlanNaglowkaTowaru(std::string_view title, Size size, GoodsFilter::Scope scope);

    /// Lays out the panel and the grid; the panel follows the grid's current row.
    void setUp(Grid& grid);

    /// The current item as a row of `TOWAR`; nothing in an empty list.
    virtual std::optional<Row> currentGoods() const = 0;
    /// Narrows the grid to what `filtr_` lets through. Runs whenever the window regains the focus, and so also after
    /// the filter dialog and after a change of the default warehouse.
    virtual void aktualizujFiltr() = 0;
    /// An editor opened from here has stored this item.
    virtual void goodsSaved(const Row& /*goods*/) {}

    void UaktualnijZbiornik();
    void ustawFiltr();
    void Nowy();
    void Edycja();
    void sprzedaz();
    void obroty();
    /// Has `goodsSaved` run after the editor, if there is one, has stored its item.
    void follow(const std::shared_ptr<OknoEdycji>& editor);

    void focusRegained() override;
    bool barcode(const std::string& code) override;
    std::vector<std::string> printedSubtitle() const override { return filtr_.describe(); }

    GoodsFilter filtr_;

private:
    Panel band_;
    GoodsPanel zbiornik_;
};

}  // namespace sp
