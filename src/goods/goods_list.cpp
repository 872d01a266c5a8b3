/*
 * Keeps a goods list, its panel and the editors opened from it in step. Marking a row or regaining
 * the focus refills the panel from currentGoods(), and an editor reports the stored item through
 * goodsSaved(). A derived list has to call setUp() before its panel can follow the grid.
 */
#include "goods/goods_list.h"

#include "data/goods_tables.h"
#include "goods/goods_editor.h"
#include "navigation/goods.h"
#include "suite/business/barcodes.h"

namespace sp {

PlanNaglowkaTowaru::PlanNaglowkaTowaru(std::string_view title, Size size, GoodsFilter::Scope scope)
    : Plan(title, size), filtr_(scope) {
    constexpr Size panel = GoodsPanel::size;
    // Centres the panel in the width less 10: a window of 800 and a panel of 750 would give (800 -
    // 10 - 750) / 2 = 20 as the left edge.
    band_.place(zbiornik_, {(size.width - 10 - panel.width) / 2, 0, panel.width, panel.height});
}

void PlanNaglowkaTowaru::setUp(Grid& grid) {
    setBand(band_, GoodsPanel::size.height);
    setGrid(grid);
    grid.itemMarked = [this] { UaktualnijZbiornik(); };
}

void PlanNaglowkaTowaru::focusRegained() {
    // Filtering comes first because it can change which row is current.
    aktualizujFiltr();
    UaktualnijZbiornik();
}

void PlanNaglowkaTowaru::UaktualnijZbiornik() {
    zbiornik_.display(currentGoods());
}

void PlanNaglowkaTowaru::ustawFiltr() {
    filtr_.ustawFiltr({});
}

void PlanNaglowkaTowaru::follow(const std::shared_ptr<OknoEdycji>& editor) {
    if (editor) editor->bNaOK = guarded([this](const Row& goods) { goodsSaved(goods); });
}

void PlanNaglowkaTowaru::Nowy() {
    follow(EdycjaTowarow::nowyTowar());
}

void PlanNaglowkaTowaru::Edycja() {
    if (const auto goods = currentGoods()) follow(EdycjaTowarow::edytuj(GoodsKey::of(*goods)));
}

bool PlanNaglowkaTowaru::barcode(const std::string& code) {
    // With no current item the code is ignored without a message.
    if (!currentGoods()) return true;
    const std::string registered = CzytnikKodowKreskowych::normalizeEmbeddedBarcode(code);
    if (const auto goods = from(towar::table).where(towar::EAN13 == registered).first()) {
        follow(EdycjaTowarow::edytuj(GoodsKey::of(*goods)));
    } else {
        niepowodzenie("Nie odnaleziono pozycji o kodzie " + registered);
    }
    return true;
}

void PlanNaglowkaTowaru::sprzedaz() {
    if (const auto goods = currentGoods()) navigation::showSalesHistory(GoodsKey::of(*goods));
}

void PlanNaglowkaTowaru::obroty() {
    if (const auto goods = currentGoods()) navigation::showTurnoverHistory(GoodsKey::of(*goods));
}

}  // namespace sp
