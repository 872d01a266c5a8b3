/*
 * Lists the norms of the current warehouse and, beneath, the substrates of the marked one. The
 * title doubles as the record of which warehouse is loaded: followWarehouse compares it with the
 * current name and sets the query again only when they differ. It runs at the start and whenever
 * the window regains focus. Edits go to a separate editor window, deletions to the norms
 * functions.
 */
#include "production/norm_register.h"

#include "core/default_warehouse.h"
#include "data/production_tables.h"
#include "lines/current_warehouse.h"
#include "production/norm_editor.h"
#include "production/norms.h"
#include "suite/business/document_texts.h"

namespace sp {

NormyProdukcji::NormyProdukcji() : PlanPodwojny("Normy produkcji", {650, 500}) {}

bool NormyProdukcji::init() {
    przegladarka_.setColumns({
        {"Indeks", 30, produkt::PR_INDEX, {.frozen = true}},
        {"Nazwa", 25, [](const Row& norm) { return FunkcjeSpichrzu::nazwaTowaru(GoodsKey::productOf(norm)); }},
        {"Opis", 50, produkt::OPIS},
    });
    przegladarka_.itemSelected = [this] { edycja(); };
    utworzZakladke(substraty_);
    addButtons({
        {"Nowy", Icon::New, Key::F2, [] { open<EdycjaNormyProdukcji>(); }},
        {"Edytuj", Icon::Edit, Key::F4, [this] { edycja(); }},
        {"Usuń", Icon::Delete, Key::F8, przegladarka_.onCurrent([this](const Row& norm) { usun(norm); })},
        {"Spichrz", Icon::Warehouse, Key::F9, [] { ZmienSpichrz(); }},
    });
    followWarehouse();
    return true;
}

void NormyProdukcji::focusRegained() {
    followWarehouse();
}

void NormyProdukcji::followWarehouse() {
    const std::string wanted = "Normy produkcji [" + currentWarehouseName() + "]";
    // Without this return each regained focus would set the query anew.
    if (title() == wanted) return;
    setTitle(wanted);
    przegladarka_.setQuery(norms::ofCurrentWarehouse());
}

void NormyProdukcji::aktualizujPrzegladarkeDodatkowa(const std::optional<Row>& current) {
    // With no norm marked an empty key is passed, so the lower grid is updated then too.
    substraty_.aktualizuj(current ? GoodsKey::productOf(*current) : GoodsKey());
}

void NormyProdukcji::edycja() {
    const std::optional<Row> norm = przegladarka_.current();
    const auto editor = build<EdycjaNormyProdukcji>();
    if (!editor) return;
    // With no row marked the editor still opens, without a product set.
    if (norm) editor->ustawProdukt(GoodsKey::productOf(*norm));
    editor->show();
}

void NormyProdukcji::usun(const Row& norm) {
    if (!pytanie("Czy jesteś pewien, że chcesz usunąć wybraną normę produkcji?") || closed()) return;
    norms::removeWhole(GoodsKey::productOf(norm));
    // The norm is deleted along with its substrates, so the grid has to be read again.
    przegladarka_.refreshAll();
}

}  // namespace sp
