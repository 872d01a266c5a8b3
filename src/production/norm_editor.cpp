/*
 * Edits the production norm of one product: the substrates it needs, their quantities and a
 * description. The product is chosen in the band at the top and becomes fixed when the user starts
 * adding a substrate or when a stored norm is loaded. From then on zablokowane_ is true, and the
 * grid shows what the norms functions hold for produkt(). Changes go to the storage first and the
 * grid is then reloaded from it, so the window keeps no substrate list of its own.
 */
#include "production/norm_editor.h"

#include "data/goods_tables.h"
#include "data/production_tables.h"
#include "data/settings.h"
#include "goods/goods_editor.h"
#include "lines/goods_picker.h"
#include "platform/ui/printout.h"
#include "production/norm_quantity_dialog.h"
#include "production/norms.h"
#include "suite/business/document_texts.h"

namespace sp {
namespace {

/// The goods, without the services, of the warehouse in that field.
PolePrzegladarki::Source productsOf(const PoleSpichrzu& warehouse) {
    using namespace towar;
    // The rows are queried with the warehouse the field holds at the time of the call, so a
    // changed warehouse is followed. The field is captured by reference and must outlive the
    // source.
    return {
        .title = "Towary",
        .rows = [&warehouse] { return from(table).where(SPICHRZ == warehouse.pobierzDana() && TOWAR == true); },
        .key = INDEX,
        .columns = {{"Spichrz", 4, SPICHRZ}, {"Indeks", 20, INDEX}, {"Nazwa", 25, NAZWA}},
        .edit =
            [](const Row& goods) {
                // A row with id 0 is not stored yet, so it opens the editor for new goods.
                return goods.id() == 0 ? EdycjaTowarow::nowyTowar() : EdycjaTowarow::edytuj(GoodsKey::of(goods));
            },
    };
}

}  // namespace

// towar_ is given a reference to spichrz_, which is declared before it and so already constructed.
EdycjaNormyProdukcji::EdycjaNormyProdukcji()
    : Plan("Wprowadzanie norm produkcji", {630, 500}), towar_(productsOf(spichrz_)), opis_(produkt::OPIS.width) {}

bool EdycjaNormyProdukcji::init() {
    zbiornik_.place("Spichrz", 90, spichrz_, {150, 40, 60});
    zbiornik_.place("Towar", 240, towar_, {290, 40, 240}).wymagane();
    zbiornik_.place("Opis", 90, opis_, {150, 10, 380});
    spichrz_.ustawDana(settings().cDomyslnySpichrz);
    // An index belongs to one warehouse, so changing the warehouse clears the chosen product.
    spichrz_.bZmiana = [this] { towar_.ustawDana(""); };
    opis_.bZmiana = [this] { zmienOpis(); };
    setBand(zbiornik_, 70);

    setGrid(przegladarka_);
    przegladarka_.itemSelected = [this] { edycja(); };
    addButtons({
        {"Nowy", Icon::New, Key::F2, [this] { nowy(); }},
        {"Edytuj", Icon::Edit, Key::F4, [this] { edycja(); }},
        {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }},
        {"Usuń", Icon::Delete, Key::F8, [this] { usun(); }},
    });
    towar_.setInputFocus();
    return true;
}

void EdycjaNormyProdukcji::ustawProdukt(const GoodsKey& product) {
    const std::optional<Row> norm = norms::find(product);
    if (!norm) return;
    // The warehouse goes first: should setting it run bZmiana, the index would be cleared, and is
    // filled in only afterwards.
    spichrz_.ustawDana(product.warehouse);
    towar_.ustawDana(product.index);
    handledDescription_ = (*norm)[produkt::OPIS];
    opis_.ustawDana(handledDescription_);
    fixProduct();
    aktualizuj();
}

// Picks up what was stored while another window had the focus, such as a quantity from
// NormQuantityDialog, which is opened without a callback.
void EdycjaNormyProdukcji::focusRegained() {
    aktualizuj();
}

void EdycjaNormyProdukcji::aktualizuj() {
    // Until the product is fixed, a default key is passed, so a product that is merely selected
    // does not bring up its norm.
    przegladarka_.aktualizuj(zablokowane_ ? produkt() : GoodsKey());
}

bool EdycjaNormyProdukcji::zablokuj() {
    // Further substrates of a fixed product skip the checks; otherwise the norm begun by the first
    // one would be refused as already defined.
    if (zablokowane_) return true;
    if (spichrz_.brakWartosci())
        return nieprawidlowePole("Proszę wybrać spichrz dla którego wprowadzana jest norma produkcji.", spichrz_);
    if (towar_.brakWartosci())
        return nieprawidlowePole("Proszę wybrać towar dla którego wprowadzana jest norma produkcji.", towar_);
    if (norms::find(produkt()))
        return nieprawidlowePole("Dla wybranego towaru zdefiniowano już normy produkcji.", towar_);
    fixProduct();
    return true;
}

void EdycjaNormyProdukcji::fixProduct() {
    zablokowane_ = true;
    przegladarka_.setInputFocus();
    spichrz_.disable();
    towar_.disable();
}

void EdycjaNormyProdukcji::odblokuj() {
    // The reload comes first because hasSubstrates answers for the last load. With substrates
    // present the product stays fixed.
    aktualizuj();
    if (przegladarka_.hasSubstrates()) return;
    zablokowane_ = false;
    towar_.enable();
}

void EdycjaNormyProdukcji::nowy() {
    // The product is fixed before the picker opens, so the substrate chosen there is added to the
    // product that was checked.
    if (!zablokuj()) return;
    using enum PickerColumn;
    using enum PickerButton;
    open<OknoWyboruTowaru>(GoodsPickerSetup{
        .layoutKey = "EdycjaNormyProdukcjiWybierzTowar",
        .symbol = "PR",
        .modal = true,
        .columns = {Index, Name, WeightedPrice, Available, Unit, Reserved, Ean, Vat},
        .buttons = {New, Clone, Edit, Search, All, Reservations, Warehouse},
        .chosen = guarded([this](const GoodsKey& substrate) { wstawTowar(substrate); }),
        .cancelled = guarded([this] { odblokuj(); }),
    });
}

void EdycjaNormyProdukcji::wstawTowar(const GoodsKey& substrate) {
    // The description goes along with the substrate, which is how text typed before the norm
    // existed gets stored. A false result means a duplicate, and nothing is reloaded.
    if (!norms::addSubstrate(produkt(), substrate, opis_.pobierzDana())) {
        niepowodzenie("Wybrany towar jest już substratem w wprowadzanej normie.");
        return;
    }
    aktualizuj();
    // Finds the new row after the reload and goes straight to entering its quantity.
    if (przegladarka_.seek([&](const NormRow& row) { return row.substrate == substrate; })) edycja();
}

void EdycjaNormyProdukcji::edycja() {
    const std::optional<NormRow> row = przegladarka_.current();
    if (zablokowane_ && row) open<NormQuantityDialog>(produkt(), row->substrate, row->quantity);
}

void EdycjaNormyProdukcji::usun() {
    const std::optional<NormRow> row = przegladarka_.current();
    // hasSubstrates rules out the blank row of an empty grid. The window may be closed while the
    // question is open, hence the check after it.
    if (!przegladarka_.hasSubstrates() || !row || !pytanie("Czy chcesz usunąć pozycję?") || closed()) return;
    // A true result closes the window; otherwise the remaining substrates are reloaded.
    if (norms::removeSubstrate(produkt(), row->substrate)) return destroy();
    aktualizuj();
}

void EdycjaNormyProdukcji::zmienOpis() {
    // Recorded even when there is no norm to update yet; wstawTowar reads the text from the field
    // itself.
    handledDescription_ = opis_.pobierzDana();
    if (!zablokowane_) return;
    if (const std::optional<Row> norm = norms::find(produkt()))
        update(*norm, [this](Row& row) { row[produkt::OPIS] = handledDescription_; });
}

void EdycjaNormyProdukcji::anuluj() {
    // The user may close the window without having left the field.
    if (opis_.pobierzDana() != handledDescription_) zmienOpis();
    destroy();
}

void EdycjaNormyProdukcji::drukuj() {
    const GoodsKey product = produkt();
    std::vector<std::string> subtitle = {"Spichrz: " + product.warehouse,
                                         "Produkt: " + product.index + " " + FunkcjeSpichrzu::nazwaTowaru(product)};
    if (!opis_.brakWartosci()) subtitle.push_back("Opis: " + opis_.pobierzDana());
    GridContents contents = przegladarka_.contents();
    // An empty norm still has one blank row in the grid, which must not be printed.
    if (!przegladarka_.hasSubstrates()) contents.rows.clear();
    previewList("Norma produkcji", std::move(subtitle), std::move(contents));
}

}  // namespace sp
