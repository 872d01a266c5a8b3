/*
 * Brings a document line to a new quantity and price and moves the stock of its item to match. The
 * caller sets inputs such as `ilosc` and `cenaZakupu` after construction, then either calls
 * `wykonaj`, which locks and saves both rows, or `applyOrThrow`, which works in memory and leaves
 * saving to the caller. Both share `apply`, which first takes the line's old effect out of the
 * stock and then puts the new one in. `lockStockOf` takes the stock locks for several items at
 * once.
 */
#include "stock/stock_transaction.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/storage/covered_row.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "stock/stock_arithmetic.h"
#include "suite/business/currency.h"
#include "suite/business/prices.h"
#include "suite/business/vat.h"

namespace sp {
namespace {

constexpr char noStockText[] = "Na stanie jest niewystarczająca ilość towaru.";
/// KFW is missing: it moves no stock, and is written like the invoice that it corrects.
constexpr SymbolGroup refusedCorrections{"KWZ", "KPZ", "KFA", "KRR", "KFZ"};

bool stockIsKept(const Row& item) {
    return item[towar::TOWAR] && oFirma().gospodarkaSpichrzowa;
}

Row storedLine(const Row& line) {
    if (auto stored = reread(line)) return std::move(*stored);
    throw Failure("Pozycja dokumentu została w międzyczasie usunięta.");
}

using Units = std::map<std::string, std::optional<Row>>;

std::optional<Row> unitRow(const std::string& unit, Units* known) {
    const auto read = [&] { return from(jm::table).where(jm::NAZWA == unit).first(); };
    if (!known) return read();
    // A unit that is not found stays in the map as an empty entry, so it too is looked up only
    // once.
    const auto [entry, added] = known->try_emplace(unit);
    if (added) entry->second = read();
    return entry->second;
}

int unitDecimals(const std::string& unit, int otherwise, Units* known) {
    // The unit's own number of decimals counts only when KONTROLA_I is set; a missing unit falls
    // back as well.
    const auto row = unitRow(unit, known);
    return row && (*row)[jm::KONTROLA_I] ? (*row)[jm::IMPP] : otherwise;
}

}  // namespace

// The stock lock has to be held before the line and the item are read, or they could change in
// between. Members are initialised in the order of their declaration in the class, so `section_`
// must be declared before `line_`, and `line_` before the members read from it.
TransakcjaTowaru::TransakcjaTowaru(const Row& line)
    : section_(lockStock(GoodsKey::of(line))),
      line_(storedLine(line)),
      symbol_(line_[obrotyt::SYMBOL]),
      header_(findHeader(DocumentKey::of(line_)).value_or(Row(obrotyd::table))),
      item_(findGoods(GoodsKey::of(line_))) {
    ilosc = line_[obrotyt::ILOSC];
    stawkaVAT = line_[obrotyt::STAWKAVAT];
    if (!item_) return;
    cenaZakupu = (*item_)[towar::CENA_ZAK];
    if (!symbol_.in(symbols::receipts))
        cenaObrotu = FunkcjeSpichrzu::preferowanaCenaCached(header_[obrotyd::NAZWA_SKR], std::nullopt, *item_);
}

// Takes the rows as they are given, without reading them again or asking for a stock lock.
// `ilosc`, `stawkaVAT` and `cenaZakupu` read the parameters before these are moved from, so they
// must be declared before `line_` and `item_`.
TransakcjaTowaru::TransakcjaTowaru(Row header, Row line, Row item)
    : ilosc(line[obrotyt::ILOSC]),
      stawkaVAT(line[obrotyt::STAWKAVAT]),
      cenaZakupu(item[towar::CENA_ZAK]),
      line_(std::move(line)),
      symbol_(line_[obrotyt::SYMBOL]),
      header_(std::move(header)),
      item_(std::move(item)) {}

Decimal TransakcjaTowaru::cena() const {
    return line_[obrotyt::CENA];
}

Decimal TransakcjaTowaru::cenaWazona() const {
    return item_ ? (*item_)[towar::CENA_WAZ] : Decimal(0);
}

TransakcjaTowaru::Outcome TransakcjaTowaru::wykonaj(EmptyLine emptyLine) {
    if (!item_) return Outcome::GoodsMissing;
    // The lock of a whole warehouse stands in for more record locks than a server has.
    const auto take = section_.item ? lock : coveredRow;
    LockedRow line = take(line_);
    LockedRow item = take(*item_);
    if (!force && !stockSuffices(item)) {
        if (pokazKomunikaty && symbol_.in(symbols::issues)) niepowodzenie(noStockText);
        return Outcome::NoStock;
    }

    // Has to be read before `apply`, which overwrites the line's quantity.
    const bool wasEmpty = line[obrotyt::ILOSC].isZero();
    const Outcome outcome = apply(line, item);

    Transaction step;
    // An applied line is judged by the quantity asked for, a refused one by the quantity that it
    // had before. The item is saved even when the line is removed, because its goods have gone
    // back to the stock.
    if (emptyLine == EmptyLine::Remove && (outcome == Outcome::Applied ? ilosc.isZero() : wasEmpty)) {
        remove(line);
    } else {
        line.save();
    }
    item.save();
    step.commit();
    if (outcome == Outcome::NoStock && pokazKomunikaty) niepowodzenie(noStockText);
    return outcome;
}

void TransakcjaTowaru::wykonajOrThrow(EmptyLine emptyLine) {
    const Outcome outcome = wykonaj(emptyLine);
    if (outcome != Outcome::Applied) throwRefusal(outcome);
}

// Changes the caller's item row in place and returns a changed copy of the line. Passing the same
// item row through several lines lets each one count from the stock that the previous one left.
Row TransakcjaTowaru::applyOrThrow(Row& item) const {
    Row line = line_;
    const Outcome outcome = force || stockSuffices(item) ? apply(line, item) : Outcome::NoStock;
    if (outcome != Outcome::Applied) throwRefusal(outcome);
    return line;
}

TransakcjaTowaru::Outcome TransakcjaTowaru::apply(Row& line, Row& item) const {
    if (!text::blank(nazwa)) line[obrotyt::NAZWA] = nazwa;
    if (symbol_.in(refusedCorrections)) return Outcome::Correction;
    // The line's old effect goes first, so that all of its new quantity is valued alike.
    aktualizujWartosci(line, item, 0);
    return aktualizujWartosci(line, item, ilosc) ? Outcome::Applied : Outcome::NoStock;
}

void TransakcjaTowaru::throwRefusal(Outcome outcome) const {
    const std::string reason = outcome == Outcome::NoStock        ? noStockText
                               : outcome == Outcome::GoodsMissing ? "Nie ma jej w kartotece towarów."
                                                                  : "Pozycje korekty wprowadza się ręcznie.";
    throw Failure("Nie można zapisać pozycji \"" + line_[obrotyt::INDEX] + "\" z spichrzu \"" +
                  line_[obrotyt::SPICHRZ] + "\". " + reason);
}

bool TransakcjaTowaru::stockSuffices(const Row& item) const {
    if (!stockIsKept(item)) return true;
    // Reserved goods are out of reach unless the line moves the reservation too: of 10 with 4
    // reserved, 6 are available, or all 10 with `zmienRezerwacje`.
    const Decimal available = item[towar::STAN] - (zmienRezerwacje ? Decimal(0) : item[towar::REZERWA]);
    if (symbol_.in(symbols::issues)) return available >= ilosc;
    // Goods may arrive however short the item is; only a substrate's negative quantity can lack stock.
    return !symbol_.in(symbols::receipts) || ilosc >= 0 || available + ilosc >= 0;
}

/// Brings the line to this quantity, in memory; false, changing nothing, when an issue exceeds the stock.
bool TransakcjaTowaru::aktualizujWartosci(Row& line, Row& item, Decimal quantity) const {
    const Stock stock{item[towar::STAN], item[towar::CENA_WAZ]};
    // Such a BO replaces the stock instead of adding to it. With 10 in stock and a BO for 7, the
    // first pass takes out all 10 and the second puts in 7.
    const bool setsStock = symbol_ == "BO" && !continuesOpeningBalance;
    const BookedLine booked{setsStock ? stock.quantity : line[obrotyt::ILOSC], line[obrotyt::CENA_WAZ], 0};
    const bool production = symbol_ == "PR";
    const bool receipt = symbol_.in(symbols::receipts);
    // An empty line that stays empty leaves both rows alone, prices included. A PR line goes on
    // even then.
    if (quantity.isZero() && booked.quantity.isZero() && !production) return true;

    Movement moved = unmoved(stock);
    if (receipt) {
        moved = afterReceipt(stock, booked, quantity, purchasePriceInZloty(), line[obrotyt::RABAT]);
    } else if (symbol_.in(symbols::issues) && item[towar::TOWAR]) {
        if (stockIsKept(item) && quantity - booked.quantity > stock.quantity) return false;
        moved = afterIssue(stock, booked, quantity);
    }

    // The line keeps the purchase price as entered, possibly in a foreign currency, while the
    // stock above was valued in złoty.
    line[obrotyt::CENA] = line[obrotyt::CENA_RZ] = receipt ? cenaZakupu : cenaObrotu;
    line[obrotyt::STAWKAVAT] = line[obrotyt::STAWKA_RZ] = stawkaVAT;
    line[obrotyt::ILOSC] = zaokraglij(quantity, iloscIMPP());
    line[obrotyt::CENA_WAZ] = moved.lineCost;
    if (!production) line[obrotyt::ILOSC_RZ] = quantity;
    // These symbols update the line only; the item's stock and prices stay as they are.
    if (symbol_.in(symbols::movingNoStock)) return true;

    const int decimals = unitDecimals(item[towar::JM], iloscIMPP(), knownUnits.get());
    const auto rounded = [&](Decimal amount) { return zaokraglij(zaokraglij(amount, iloscIMPP()), decimals); };
    // Taken before `moved.quantity` is rounded below. An issue of 3 from 10 with 4 reserved leaves
    // 7 with 1 reserved, so the 6 free ones stay free.
    const Decimal reserved = zmienRezerwacje ? moved.quantity - stock.quantity : Decimal(0);
    item[towar::REZERWA] = rounded(item[towar::REZERWA] + reserved);
    // `moved.quantity` takes the rounded figure too, so that the weighted price is the value
    // divided by the quantity really stored.
    item[towar::STAN] = moved.quantity = rounded(moved.quantity);
    item[towar::CENA_WAZ] = moved.weightedPrice();
    updatePrices(item, quantity);
    return true;
}

void TransakcjaTowaru::updatePrices(Row& item, Decimal quantity) const {
    if (symbol_.in(symbols::applyingMarkup) && settings().SystemMarz) {
        const PriceBases bases{header_[obrotyd::CENA_BRT], settings().CenyBrutto, stawkaVAT,
                               header_[obrotyd::DATA_DOK]};
        item[towar::CENA] =
            zaokraglij(salePriceByMarkup(purchasePriceInZloty(), item[towar::MARZA], bases), settings().SpichrzIMPP);
    }
    // The pass that takes the old effect out has quantity 0, so emptying or removing a line does
    // not touch the item's purchase price.
    if (quantity <= 0 || !symbol_.in(symbols::settingPurchasePrice)) return;
    // The item's purchase price is net. Internal receipts are generated at cost, whatever their header says.
    const bool gross = symbol_ == "PZ" && header_[obrotyd::CENA_BRT];
    // With a VAT factor of 1.23, a gross price of 123 is stored as 100.
    const Decimal vat = gross ? StawkiVat::WartoscBrutto(stawkaVAT, header_[obrotyd::DATA_DOK]) : Decimal(1);
    item[towar::CENA_ZAK] = purchasePriceInZloty() / vat;
}

Decimal TransakcjaTowaru::purchasePriceInZloty() const {
    if (!cenaZakupuWWalucie) return cenaZakupu;
    return Kursy::przeliczCene(cenaZakupu, header_[obrotyd::KURS], header_[obrotyd::WALUTA]);
}

int TransakcjaTowaru::iloscIMPP() const {
    return symbol_ == "PR" ? settings().ProdukcjaIMPP : settings().IloscIMPP;
}

std::vector<GoodsLock> lockStockOf(std::vector<GoodsKey> goods) {
    // In one order everywhere, so that two workstations never wait for each other.
    std::ranges::sort(goods);
    // `unique` drops only neighbouring duplicates, so it relies on the sort; an item found on
    // several lines is then locked once.
    goods.erase(std::unique(goods.begin(), goods.end()), goods.end());
    return lockStock(goods);
}

std::vector<GoodsLock> lockStockOf(const std::vector<Row>& rows) {
    std::vector<GoodsKey> goods;
    goods.reserve(rows.size());
    for (const Row& row : rows) goods.push_back(GoodsKey::of(row));
    return lockStockOf(std::move(goods));
}

}  // namespace sp
