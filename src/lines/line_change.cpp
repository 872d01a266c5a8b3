/*
 * Works an edited document line into the rows in memory, so that the stock, its weighted price and
 * the line's cost move together. apply runs the same pass twice, first to quantity 0 to lift the
 * line's old effect and then to the entered quantity; undo runs just the first, on input rebuilt
 * from the rows. A pass works out its movement before it writes, so one refused for lack of stock
 * changes nothing. The rows belong to the caller and must outlive the object.
 */
#include "lines/line_change.h"

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/settings.h"
#include "suite/business/vat.h"

namespace sp {
namespace {

/// Their lines keep the cost that they were inserted with.
constexpr SymbolGroup keepingCost{"KWZ", "KFA", "KFZ", "KFP", "FA", "FZ", "FP"};

/// Twins that would only repeat their fields are emptied, or they would outlive a later renaming of the line.
void restoreTextTwins(Row& corrected, const Row& correction) {
    using namespace obrotyt;
    // Both texts have to match for the twins to be emptied; if just the description differs, the
    // name is written as well.
    const bool original = correction[NAZWA_RZ] == corrected[NAZWA] && correction[OPIS_RZ] == corrected[OPIS];
    corrected[NAZWA_RZ] = original ? "" : correction[NAZWA_RZ];
    corrected[OPIS_RZ] = original ? "" : correction[OPIS_RZ];
}

}  // namespace

std::optional<std::string> LineChange::apply(const LineInput& input) {
    // Copies by value, since the passes write through the references and a first pass may succeed
    // before the second is refused.
    const Row line = line_;
    const Row item = item_;
    const std::optional<Row> corrected = corrected_ ? std::optional(*corrected_) : std::nullopt;

    // A receipt that was partly sold cannot be taken out whole; the second pass then moves only the difference.
    aktualizujWartosci(input, 0);
    // Input entered as a change is booked with its sign turned: an entered 3 becomes -3, and
    // writeCorrected takes a corrected line from 10 to 7.
    if (aktualizujWartosci(input, context_.enteredAsChange() ? -input.quantity : input.quantity)) return std::nullopt;

    // The message is built before the rows are put back, so it names the stock without the old
    // line: with 5 in stock and an old issue of 3 already lifted, it says 8.
    std::string refusal = shortage();
    line_ = line;
    item_ = item;
    if (corrected) *corrected_ = *corrected;
    return refusal;
}

std::optional<std::string> LineChange::undo() {
    // A refused pass has written nothing, so there is nothing to restore here.
    if (!aktualizujWartosci(undoingInputOf(context_, line_, item_), 0)) return shortage();
    // This has to follow the pass, because writeCorrected fills the same twins from the input.
    if (corrected_ && !line_[obrotyt::NAZWA_RZ].empty()) restoreTextTwins(*corrected_, line_);
    return std::nullopt;
}

/// One pass, to this signed quantity; false, changing nothing, when the stock does not allow it.
bool LineChange::aktualizujWartosci(const LineInput& input, Decimal quantity) {
    const Prices prices = pricesOf(input);
    // Must come before the writes below, which overwrite the booked quantity, cost and stock that
    // it reads.
    std::optional<Movement> moved = movementTo(quantity, input, prices);
    if (!moved) return false;

    if (corrected_) {
        // Goes before writeCorrected, which replaces the last price that the revaluation compares
        // with.
        if (context_.correctsPurchase()) moved->value += revalueCorrected(prices, quantity);
        writeCorrected(input, prices.line, quantity);
    }
    modyfikujPlikObrotow(input, prices.line, moved->lineCost, quantity);
    // A service moves no stock, but a document that shows sale prices still updates the prices of
    // its item, unless it is a correction.
    if (context_.goods || (context_.showsSalePrice() && !context_.correction())) writeItem(input, *moved, quantity);
    return true;
}

LineChange::Prices LineChange::pricesOf(const LineInput& input) const {
    if (!context_.enteredAsChange()) return {enteredPrice(context_, input), input.secondPrice};
    // The entry is a difference from the line's earlier price: 20 with an entered -3 gives 17.
    const Decimal price = line_[obrotyt::CENA_RZ] + enteredPrice(context_, input);
    return {price, context_.foreignReceipt() ? context_.toZloty(price) : price};
}

std::optional<Movement> LineChange::movementTo(Decimal quantity, const LineInput& input, const Prices& prices) const {
    const Stock stock{item_[towar::STAN], item_[towar::CENA_WAZ]};
    const BookedLine booked{line_[obrotyt::ILOSC], line_[obrotyt::CENA_WAZ], line_[obrotyt::RABAT_RZ]};
    // Both sides are rounded, so with 2 decimals a stock of 4.998 covers 5.00. A movement of zero
    // passes even when the stock is already negative, and neither services nor firms without stock
    // keeping are held back.
    const auto lacks = [&](Decimal taken) {
        const int decimals = context_.quantityDecimals;
        return context_.goods && oFirma().gospodarkaSpichrzowa && !taken.isZero() &&
               zaokraglij(stock.quantity, decimals) < zaokraglij(taken, decimals);
    };

    if (context_.showsSalePrice()) {
        // A receipt takes stock out when it shrinks: going from 10 to 4 needs 6 on hand.
        if (lacks(booked.quantity - quantity)) return std::nullopt;
        const Decimal discount = context_.correction() ? booked.discount : input.discount;
        return afterReceipt(stock, booked, quantity, prices.zloty, discount);
    }
    if (context_.symbol.in(symbols::issuesAndCorrections) && context_.goods) {
        // An issue works the other way round: going from 4 to 10 needs 6 more.
        if (lacks(quantity - booked.quantity)) return std::nullopt;
        return afterIssue(stock, booked, quantity, context_.correction() ? IssueCost::OfLine : IssueCost::Weighted);
    }
    // What is neither a receipt nor an issue of goods leaves the stock as it is.
    Movement moved = unmoved(stock);
    // An internal invoice keeps its price in the supplier's currency where other lines keep their cost.
    if (context_.twoCurrencies()) moved.lineCost = unitCost(quantity, input.firstPrice);
    return moved;
}

/// A new price becomes the cost of the corrected purchase. Answers what the stock gains by it.
Decimal LineChange::revalueCorrected(const Prices& prices, Decimal quantity) {
    const Decimal lastPrice = (*corrected_)[obrotyt::CENA_RZ];
    // With the price unchanged, the corrected line keeps its cost and the stock value stays.
    if (lastPrice == prices.line) return 0;

    // An internal invoice keeps its price in the supplier's currency there.
    (*corrected_)[obrotyt::CENA_WAZ] = context_.symbol == "KFW" ? context_.toCurrency(prices.zloty) : prices.zloty;
    const auto changeTo = [&](Decimal price) {
        const Decimal change = price - line_[obrotyt::CENA_RZ];
        return context_.foreignReceipt() ? context_.toZloty(change) : change;
    };
    // Prices are passed as changes from the line's CENA_RZ, for the quantity left after the
    // correction. With CENA_RZ 10, a last price of 12 and a new one of 13, the changes are 2 and
    // 3.
    return revaluation(line_[obrotyt::ILOSC_RZ] + quantity, changeTo(lastPrice), changeTo(prices.line));
}

void LineChange::writeCorrected(const LineInput& input, Decimal price, Decimal quantity) {
    Row& corrected = *corrected_;
    // Counted from the line's ILOSC_RZ and not from the corrected row, so that passes do not add
    // up: from 10, the pass to 0 writes 10 and the pass to -3 writes 7.
    corrected[obrotyt::ILOSC_RZ] = line_[obrotyt::ILOSC_RZ] + quantity;
    corrected[obrotyt::CENA_RZ] = price;
    corrected[obrotyt::STAWKA_RZ] = input.vatCode;
    corrected[obrotyt::RABAT_RZ] = line_[obrotyt::RABAT_RZ];
    corrected[obrotyt::NAZWA_RZ] = input.name;
    corrected[obrotyt::OPIS_RZ] = input.description;
}

void LineChange::modyfikujPlikObrotow(const LineInput& input, Decimal price, Decimal cost, Decimal quantity) {
    if (!context_.symbol.in(keepingCost)) line_[obrotyt::CENA_WAZ] = cost;
    line_[obrotyt::CENA] = price;
    // The next pass reads this as the booked quantity, so after the first pass the second starts
    // from 0.
    line_[obrotyt::ILOSC] = quantity;
    line_[obrotyt::STAWKAVAT] = input.vatCode;
    line_[obrotyt::RABAT] = context_.correction() ? Decimal(0) : input.discount;
    line_[obrotyt::SWW] = input.classification;
    line_[obrotyt::NAZWA] = input.name;
    line_[obrotyt::OPIS] = input.description;
    line_[obrotyt::JM] = input.unit;
    // Where the purchase price is hidden the dialog has cleared its field, and that value must not
    // replace the stored one.
    if (context_.marginSale() && !context_.hidesPurchasePrice()) line_[obrotyt::CENA_ZAK] = input.secondPrice;
    // In a correction the fields below hold the state before it, from which the corrected quantity
    // and price are counted, so they stay.
    if (context_.correction()) return;

    line_[obrotyt::ILOSC_RZ] = quantity;
    line_[obrotyt::CENA_RZ] = price;
    line_[obrotyt::STAWKA_RZ] = input.vatCode;
    line_[obrotyt::RABAT_RZ] = input.discount;
}

void LineChange::writeItem(const LineInput& input, const Movement& moved, Decimal quantity) {
    item_[towar::CENA_WAZ] = moved.weightedPrice();
    item_[towar::STAN] = context_.goods ? moved.quantity : Decimal(0);
    // A correction changes the item's stock and weighted price, but not its markup or its sale and
    // purchase prices.
    if (!context_.showsSalePrice() || context_.correction()) return;

    if (context_.markupApplies()) item_[towar::MARZA] = input.markup;
    // With SystemMarz the sale price is worked out from the markup; without it the first price is
    // taken as entered, except on a foreign receipt.
    if (settings().SystemMarz) {
        if (context_.symbol.in(symbols::applyingMarkup))
            item_[towar::CENA] = obliczCeneSprzedazySystemMarz(context_, input);
    } else if (!context_.foreignReceipt()) {
        item_[towar::CENA] = input.firstPrice;
    }
    // The quantity test keeps the first pass of apply, and undo, from setting a purchase price.
    // The item keeps it net, so a gross 123 with a VAT factor of 1.23 is stored as 100.
    if (quantity > 0 && context_.symbol.in(symbols::settingPurchasePrice)) {
        const Decimal vat = context_.gross ? StawkiVat::WartoscBrutto(input.vatCode, context_.vatDate) : Decimal(1);
        item_[towar::CENA_ZAK] = input.secondPrice / vat;
    }
}

std::string LineChange::shortage() const {
    return "Na stanie znajduje się tylko " + context_.withUnit(item_[towar::STAN]) +
           " wybranego towaru. Nie można dokonać transakcji obrotu towaru.";
}

}  // namespace sp
