/*
 * Builds a sheet from the book stock of a day and stores it in place of the previous one. The
 * requested sources are read in turn, and their rows all pass through wstaw into one vector in
 * memory. Totals are taken from that vector before the rows without quantity are dropped. Only
 * then does one transaction empty the table and write the new rows, so the long reading stays
 * outside it.
 */
#include "stocktaking/preparation.h"

#include <map>

#include "data/goods_tables.h"
#include "data/settings.h"
#include "goods/stock_valuation.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "suite/business/bookkeeping.h"

namespace sp {
namespace {

constexpr char progressText[] = "Trwa generowanie spisu z natury";
// They stand in the place of a warehouse's code.
constexpr char fixedAssetsCode[] = "ŚT";
constexpr char equipmentCode[] = "WYP";

/// Gathers the rows of a new sheet in memory.
class Preparation {
public:
    // The request and the progress window are kept by reference, so both must outlive this object.
    Preparation(SheetMode mode, const SheetRequest& request, OknoPostepu& progress)
        : mode_(mode), request_(request), progress_(progress) {}

    void przygotujTowaryHandloweIMaterialy();
    void przygotujSrodkiTrwale();
    void przygotujWyposazenie();

    std::vector<Row> rows;

private:
    Query takenGoods() const;
    LayerRules rulesFor(const Row& goods) const;
    void wstaw(const GoodsKey& key, const std::string& name, const StockLayer& layer);
    void przeliczWiersz(Row& row) const;

    SheetMode mode_;
    const SheetRequest& request_;
    OknoPostepu& progress_;
};

/// Goods that a deleted warehouse left behind are on no sheet of all warehouses.
Query Preparation::takenGoods() const {
    using namespace towar;
    std::vector<std::string> warehouses = {request_.parameters.warehouse};
    if (request_.parameters.allWarehouses) {
        for (const Row& warehouse : from(spichrz::table).rows()) warehouses.push_back(warehouse[spichrz::SPICHRZ]);
    }
    // Only the columns that the key, rulesFor and wstaw read are fetched; a rule that needs
    // another one must have it added here.
    return from(table)
        .where(TOWAR == true && oneOf(SPICHRZ, warehouses))
        .only({SPICHRZ, INDEX, NAZWA, CENA, CENA_ZAK, CENA_WAZ, STAWKAVAT});
}

LayerRules Preparation::rulesFor(const Row& goods) const {
    // With the purchase basis neither price branch applies: fixedPrice stays unset, and
    // stockLayers is left to price the layers.
    LayerRules rules{.lastPurchasePrice = goods[towar::CENA_ZAK], .preventNegative = request_.preventNegative};
    if (request_.parameters.basis == price_basis::sale) rules.fixedPrice = goods[towar::CENA];
    if (request_.parameters.basis == price_basis::weighted) rules.fixedPrice = goods[towar::CENA_WAZ];
    if (mode_ == SheetMode::VatList) rules.itemVatCode = goods[towar::STAWKAVAT];
    return rules;
}

void Preparation::przygotujTowaryHandloweIMaterialy() {
    const SheetParameters& asked = request_.parameters;
    // One instance serves the whole loop. Its callback reports 0 steps, because the progress total
    // counts records of the source tables and not what is read here.
    const StockOnDay day(asked.date, asked.allWarehouses ? std::nullopt : std::optional(asked.warehouse),
                         [this] { progress_.zrob(0); });
    for (const Row& goods : takenGoods().rows()) {
        std::vector<StockLayer> layers = stockLayers(day.stock(goods), day.receipts(goods), rulesFor(goods));
        // An item that the books lack may still be found on the shelf.
        if (layers.empty() && mode_ == SheetMode::Stocktaking) layers.emplace_back();
        // Each layer becomes a row of its own, so one item can fill several rows with different
        // prices.
        for (const StockLayer& layer : layers) wstaw(GoodsKey::of(goods), goods[towar::NAZWA], layer);
        progress_.zrob();
    }
}

void Preparation::przygotujSrodkiTrwale() {
    using namespace srodki;
    struct Alike {
        std::string name;
        int count = 0;
    };
    // Assets that share NR_INWEN and full initial value merge into one row: two at 1000 and one at
    // 1200 under the same number give a row of 2 and a row of 1. The row takes the name of the
    // last asset read.
    std::map<std::pair<std::string, Decimal>, Alike> assets;
    for (const Row& asset : from(table).where(DATA_LIK == Date()).rows()) {
        const Decimal price = FunkcjeAmortyzacji::wartoscPoczatkowaPelna(asset[NR_INWEN], asset[WART_POCZ]);
        Alike& alike = assets[{asset[NR_INWEN], price}];
        alike.name = asset[NAZWA];
        ++alike.count;
        progress_.zrob();
    }
    for (const auto& [key, alike] : assets) {
        wstaw({fixedAssetsCode, key.first}, alike.name, {key.second, vat_code::standard, alike.count});
    }
}

void Preparation::przygotujWyposazenie() {
    using namespace wyposaz;
    for (const Row& item : from(table).where(DATA_LIK == Date()).rows()) {
        // The record's id stands in for an index, so each piece has its own key and equal pieces
        // are not merged as fixed assets are.
        wstaw({equipmentCode, std::to_string(item.id())}, item[NAZWA], {item[CENA], vat_code::standard, 1});
        progress_.zrob();
    }
}

void Preparation::wstaw(const GoodsKey& key, const std::string& name, const StockLayer& layer) {
    using namespace sheet;
    // This reference holds only until the next row is added to the vector, so nothing below may
    // add one.
    Row& row = rows.emplace_back(sheetTable(mode_));
    key.writeTo(row);
    row[NAZWA] = name;
    row[ILOSC] = layer.quantity;
    row[CENA] = layer.price;
    row[DATA] = request_.parameters.date;
    row[KATEGORIA] = request_.parameters.basis;
    row[WSZYS_M] = request_.parameters.allWarehouses;
    if (mode_ == SheetMode::Stocktaking) {
        row[ILOSC_S] = layer.quantity;
        row[CENA_S] = layer.price;
    } else if (mode_ == SheetMode::VatList) {
        row[STAWKAVAT] = layer.vatCode;
        // Comes last, since it reads the quantity, price and VAT code set above.
        przeliczWiersz(row);
    }
}

/// In whole grosze, however few decimals prices have.
void Preparation::przeliczWiersz(Row& row) const {
    // Net is rounded first and the VAT is taken from the rounded figure: 3 at 1.234 is 3.702, so
    // VAT is counted on 3.70.
    row[sheet::NETTO] = bookValue(row);
    row[sheet::VAT] = StawkiVat::vatOf(row[sheet::NETTO], false, row[sheet::STAWKAVAT]);
}

// Counts whole tables without the filters of the loops, which makes it an upper bound on the steps
// they report.
std::int64_t recordsToRead(const SheetRequest& request) {
    return (request.goods ? from(towar::table).count() : 0) + (request.fixedAssets ? from(srodki::table).count() : 0) +
           (request.equipment ? from(wyposaz::table).count() : 0);
}

}  // namespace

SheetTotals prepareSheet(SheetMode mode, const SheetRequest& request) {
    OknoPostepu progress(recordsToRead(request), progressText);
    Preparation preparation(mode, request, progress);
    if (request.goods) preparation.przygotujTowaryHandloweIMaterialy();
    if (request.fixedAssets) preparation.przygotujSrodkiTrwale();
    if (request.equipment) preparation.przygotujWyposazenie();

    SheetTotals totals;
    // The totals must be taken before the rows are erased: with 2 decimals, 0.004 at 100 is
    // dropped as 0.00 but still adds 0.40. A stocktaking keeps such rows, as something may yet be
    // counted there, and its totals stay at their initial values.
    if (mode != SheetMode::Stocktaking) {
        for (const Row& row : preparation.rows) totals.add(row);
        std::erase_if(preparation.rows, [decimals = settings().IloscIMPP](const Row& row) {
            return zaokraglij(row[sheet::ILOSC], decimals).isZero();
        });
    }

    Transaction step;
    removeAll(from(sheetTable(mode)));
    appendAll(preparation.rows);
    step.commit();
    return totals;
}

}  // namespace sp
