/*
 * Reads, inserts and changes the groups of lines that make up a production document. The sign of
 * the factor in ILOSC_RZ tells a product from a substrate, and the order of the lines tells which
 * product a substrate belongs to. insertProduct writes a group with its factors and prices;
 * setProducedQuantity later moves the quantities by those factors. findShortage is a separate
 * check that the caller makes first, under the substrates' locks.
 */
#include "production/product_lines.h"

#include <algorithm>

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/production_tables.h"
#include "data/settings.h"
#include "entry/line_insertion.h"
#include "platform/ui/dialogs.h"
#include "production/norms.h"
#include "stock/stock_transaction.h"
#include "suite/business/prices.h"
#include "suite/business/stock.h"

namespace sp {
namespace {

using obrotyt::ILOSC;
using obrotyt::ILOSC_RZ;
using EmptyLine = TransakcjaTowaru::EmptyLine;

Decimal rounded(Decimal quantity) {
    return zaokraglij(quantity, settings().ProdukcjaIMPP);
}

/// Goods go into a product at what they cost, a service at what it would be sold for.
Decimal substratePrice(const Row& goods, const std::string& customer) {
    return goods[towar::TOWAR] ? goods[towar::CENA_WAZ]
                               : FunkcjeSpichrzu::preferowanaCenaCached(customer, std::nullopt, goods);
}

// Runs a transaction on the line that sets its price and exempt VAT but no quantity. Keep is
// needed because a freshly inserted line has the quantity 0 and would otherwise count as empty.
void fixPrice(const Row& line, Decimal price) {
    TransakcjaTowaru pricing(line);
    pricing.stawkaVAT = vat_code::exempt;
    pricing.cenaZakupu = price;
    pricing.force = true;
    pricing.wykonajOrThrow(EmptyLine::Keep);
}

void moveStock(const Row& line, Decimal quantity, EmptyLine emptyLine) {
    TransakcjaTowaru move(line);
    // The stock must move by exactly what the line stores, or removing the line would not give the same back.
    move.ilosc = rounded(quantity);
    // Hands the line's own price back to the transaction, so that a change of quantity keeps the
    // price fixed at insertion.
    move.cenaZakupu = move.cena();
    move.force = true;
    move.wykonajOrThrow(emptyLine);
}

}  // namespace

bool isProductLine(const Row& line) {
    // A factor of 0 makes a line neither a product nor a substrate.
    return line[ILOSC_RZ] > 0;
}

bool isSubstrateLine(const Row& line) {
    return line[ILOSC_RZ] < 0;
}

std::vector<Row> ProductLines::all() const {
    std::vector<Row> lines{product};
    lines.insert(lines.end(), substrates.begin(), substrates.end());
    return lines;
}

std::vector<ProductLines> productsOf(const DocumentKey& document) {
    std::vector<ProductLines> products;
    // Factors 1, -2, -0.5, 1, -3 give two products, with two substrates and one. A line with the
    // factor 0 ends the group, and substrates after it, or before the first product, are left out.
    bool withinProduct = false;
    for (const Row& line : linesOf(document).rows()) {
        if (withinProduct && isSubstrateLine(line)) {
            products.back().substrates.push_back(line);
            continue;
        }
        withinProduct = isProductLine(line);
        if (withinProduct) products.push_back({line, {}});
    }
    return products;
}

ProductLines readProduct(const Row& productLine) {
    for (ProductLines& lines : productsOf(DocumentKey::of(productLine))) {
        if (lines.product.id() == productLine.id()) return std::move(lines);
    }
    throw Failure("Produkt został w międzyczasie usunięty z dokumentu.");
}

std::vector<GoodsKey> itemsOfNorm(const GoodsKey& product) {
    std::vector<GoodsKey> items{product};
    for (const Row& row : norms::substratesOf(product).rows()) items.push_back(GoodsKey::substrateOf(row));
    return items;
}

Row insertProduct(const Row& header, const GoodsKey& product) {
    Transaction step;
    WstawTowar insertion(DocumentKey::of(header));
    // The product goes in first, since its substrates must follow it. The 1 is its factor, not a
    // quantity.
    const Row productLine = insertion.wstawOrThrow(product, 1);
    const std::vector<Row> substrates =
        norms::substratesOf(product).orderBy({normyp::SU_SPICHRZ, normyp::SU_INDEX}).all();
    OknoPostepu progress(std::ssize(substrates), "Trwa wstawianie substratów produktu do dokumentu");
    Decimal cost;
    for (const Row& norm : substrates) {
        const GoodsKey substrate = GoodsKey::substrateOf(norm);
        const std::optional<Row> goods = findGoods(substrate);
        if (!goods) continue;
        const Decimal price = substratePrice(*goods, header[obrotyd::NAZWA_SKR]);
        // The factor is the norm's quantity negated: 2 per unit is stored as -2.
        fixPrice(insertion.wstawOrThrow(substrate, -norm[normyp::ILOSC]), price);
        // Cost of one unit: 2 at 3.00 and 0.5 at 4.00 make 8.00.
        cost += price * norm[normyp::ILOSC];
        progress.zrob();
    }
    // The product's price waits until the loop has added up the substrates.
    fixPrice(productLine, cost);
    step.commit();
    return productLine;
}

std::optional<Shortage> findShortage(const ProductLines& lines, Decimal quantity) {
    struct Supply {
        GoodsKey goods;
        Decimal factor;
        Decimal left;
    };
    // Only the difference is drawn from stock, as the present quantity has already been taken.
    const Decimal change = quantity - lines.product[ILOSC];
    std::vector<Supply> supplies;
    for (const Row& line : lines.substrates) {
        const GoodsKey goods = GoodsKey::of(line);
        auto supply = std::ranges::find(supplies, goods, &Supply::goods);
        if (supply == supplies.end())
            supply = supplies.insert(supply, {goods, line[ILOSC_RZ], FunkcjeSpichrzu::dostepnyStan(goods)});
        // The factor is negative, so making more lowers what is left: 10 available, factor -2,
        // from 3 to 10 units gives 10 - 14 = -4.
        supply->left = rounded(supply->left + line[ILOSC_RZ] * change);
    }

    std::optional<Shortage> worst;
    for (const Supply& supply : supplies) {
        if (supply.left >= 0) continue;
        // Both numbers are negative, so the quotient is the number of units too many: 10 - (-4 /
        // -2) = 8. Going from 3 to 8 uses just the 10 available.
        const Decimal possible = quantity - supply.left / supply.factor;
        // The smallest quantity wins, compared after rounding; on a tie the earlier substrate
        // stays.
        if (!worst || rounded(possible) < rounded(worst->possible)) worst = Shortage{supply.goods, possible};
    }
    return worst;
}

void setProducedQuantity(const ProductLines& lines, Decimal quantity) {
    const bool removal = quantity.isZero();
    const EmptyLine emptyLine = removal ? EmptyLine::Remove : EmptyLine::Keep;
    // Quantities move by the difference: a substrate at -6 with the factor -2 goes to -10 when the
    // product goes from 3 to 5.
    const Decimal change = quantity - lines.product[ILOSC];

    Transaction step;
    moveStock(lines.product, quantity, emptyLine);
    for (const Row& line : lines.substrates) {
        // A stored quantity is rounded, so working it back to nothing could leave a remainder, and the line with it.
        moveStock(line, removal ? Decimal(0) : line[ILOSC] + line[ILOSC_RZ] * change, emptyLine);
    }
    step.commit();
}

void discardIfUnproduced(const Row& productLine) {
    Transaction step;
    const std::optional<Row> stored = reread(productLine);
    // The stored line is checked, not the caller's copy. One that has been deleted or has a
    // quantity ends the call with nothing changed.
    if (!stored || !(*stored)[ILOSC].isZero()) return;
    for (const Row& line : readProduct(*stored).all()) remove(line);
    step.commit();
}

}  // namespace sp
