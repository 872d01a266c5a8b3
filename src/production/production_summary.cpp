/*
 * Adds up the product or substrate lines of the documents it is given and shows a row for each
 * item and price. sumUp groups the lines in a map and then sorts the groups for display. The sums
 * are made once, when the window opens, and are not updated while it stays open. The columns that
 * name an item are left blank on rows that repeat the item above.
 */
#include "production/production_summary.h"

#include <algorithm>
#include <map>

#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/search_window.h"
#include "platform/values/text.h"

namespace sp {
namespace {

using Side = ProductionSummary::Side;

bool itemComesFirst(const ProductionSum& a, const ProductionSum& b) {
    // The index matters only within the same warehouse. Price is left out on purpose of the order,
    // as the stable sort below relies on it.
    const int warehouses = text::compare(a.goods.warehouse, b.goods.warehouse);
    return (warehouses != 0 ? warehouses : text::compare(a.goods.index, b.goods.index)) < 0;
}

/// By item, and within an item by price.
std::vector<ProductionSum> sumUp(const Query& headers, Side side) {
    using namespace obrotyt;
    const bool products = side == Side::Products;
    const Query lines = from(table)
                            .where(linkedTo(headers, byDocumentKey()) && (products ? ILOSC_RZ > 0 : ILOSC_RZ < 0))
                            .only({SPICHRZ, INDEX, ILOSC, CENA, NAZWA, JM});
    OknoPostepu progress(lines.count(), "Trwa sumowanie niezbędnych danych.");
    // Price is part of the key: 5 and 3 at 2.00 and 4 at 2.50 give two rows, 8 and 4.
    std::map<std::pair<GoodsKey, Decimal>, ProductionSum> sums;
    for (const Row& line : lines.rows()) {
        const GoodsKey goods = GoodsKey::of(line);
        ProductionSum& sum = sums[{goods, line[CENA]}];
        // A group's first line starts from an empty sum. Substrate quantities are stored negative,
        // so -3 and -2 add up to 5. The name and unit are those of the last line read.
        sum = {goods, line[CENA], sum.quantity + (products ? line[ILOSC] : -line[ILOSC]), line[NAZWA], line[JM]};
        progress.zrob();
    }

    std::vector<ProductionSum> rows;
    rows.reserve(sums.size());
    for (auto& entry : sums) rows.push_back(std::move(entry.second));
    // The map hands over each item's rows by rising price, and a stable sort keeps them so while
    // it orders the items.
    std::ranges::stable_sort(rows, itemComesFirst);
    return rows;
}

const std::string& warehouseOf(const ProductionSum& sum) {
    return sum.goods.warehouse;
}

const std::string& indexOf(const ProductionSum& sum) {
    return sum.goods.index;
}

/// An item is named on its first row only.
auto oncePerItem(auto read) {
    return [read](const ProductionSum& sum, const ProductionSum* above) {
        // The first row has none above it and so is always named. Since std::invoke makes the
        // call, read may be a function or a pointer to a member.
        return above && above->goods == sum.goods ? std::string() : std::invoke(read, sum);
    };
}

}  // namespace

ProductionSummary::ProductionSummary(const Query& headers, Side side)
    : OknoModalne(std::string("Posumowanie produkcji") +
                      (side == Side::Products ? " [wyprodukowane produkty]" : " [zużyte materiały]"),
                  {660, 500}),
      headers_(headers),
      side_(side) {}

bool ProductionSummary::init() {
    przegladarka_.setColumns({
        {"Spi", 3, oncePerItem(warehouseOf), {.frozen = true}},
        {"Indeks", 20, oncePerItem(indexOf), {.frozen = true}},
        {"Nazwa", 45, oncePerItem(&ProductionSum::name)},
        {"Cena", 12, &ProductionSum::price, {.decimals = settings().SpichrzIMPP}},
        {"Ilość", 12, &ProductionSum::quantity, {.decimals = settings().IloscIMPP}},
        {"JM", 10, &ProductionSum::unit},
        {"Wartość", 14, [](const ProductionSum& sum) { return sum.price * sum.quantity; }},
    });
    przegladarka_.setRows(sumUp(headers_, side_));
    form().place(przegladarka_, {5, 45, 650, 445}).setInputFocus();
    addButtons({
        {"Wyszukaj", Icon::Search, Key::F7,
         [this] {
             // The search reads the index and name from the row itself, so rows whose cells are
             // left blank can be found too.
             OknoSzukania::open(przegladarka_, {{"Indeks", indexOf}, {"Opis", &ProductionSum::name}});
         }},
        {"Zamknij", Icon::Close, Key::Escape, [this] { destroy(); }},
    });
    return true;
}

}  // namespace sp
