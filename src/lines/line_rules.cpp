/*
 * Turns stored rows into what the editor's fields show, and judges what the user entered.
 * `inputOf` and `undoingInputOf` both spread the price over two fields through `setPrices`, and
 * `enteredPrice` picks the field that counts on the way back, so these two must agree on each kind
 * of document. `limitsOf` works out the bounds that `faultOf` compares with the input. The
 * functions change no stored rows, but their results also depend on the settings and the company's
 * data.
 */
#include "lines/line_rules.h"

#include <algorithm>

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "stock/stock_arithmetic.h"
#include "suite/business/currency.h"

namespace sp {
namespace {

// Their quantity may not fall below what has already left the stock, as `faultOf` checks.
constexpr SymbolGroup plainReceipts{"PZ", "BO", "PW", "MM+", "RR"};
constexpr SymbolGroup checkedIssues{"WZ", "WZ+", "RW", "MM-"};

bool internalFromSupplier(const LineContext& context) {
    return context.symbol == "FW" && context.supplierInvoice;
}

// A sale correction without a counterpart adds a new line, and so takes goods like an ordinary
// issue.
bool issuesGoods(const LineContext& context) {
    return context.symbol.in(checkedIssues) || (context.correctsSale() && !context.counterpart);
}

// The first basis is that of the purchase price and the second that of the sale price. On a
// receipt the document decides the purchase basis and the settings the sale basis. Elsewhere the
// purchase price counts as net and the document decides the sale basis.
PriceBases basesOf(const LineContext& context, const LineInput& input) {
    if (context.showsSalePrice()) return {context.gross, settings().CenyBrutto, input.vatCode, context.vatDate};
    return {false, context.gross, input.vatCode, context.vatDate};
}

/// Spreads the line's price, or its change, over the two price fields.
void setPrices(LineInput& input, const LineContext& context, Decimal price, const Row& line, const Row& item) {
    const auto set = [&](Decimal first, Decimal second) {
        input.firstPrice = zaokraglij(first, settings().SpichrzIMPP);
        input.secondPrice = zaokraglij(second, settings().SpichrzIMPP);
    };
    // A zero here means that no cost is known yet. An internal invoice then gets its first price
    // by converting the second, and a new receipt in a foreign currency opens with 0 in both
    // fields.
    const Decimal cost = line[obrotyt::CENA_WAZ];
    if (internalFromSupplier(context)) {
        set(cost.isZero() ? context.toCurrency(price) : cost, price);
    } else if (context.symbol == "KFW") {
        set(context.toCurrency(price), price);
    } else if (context.foreignReceipt() && context.correction()) {
        set(price, context.toZloty(price));
    } else if (context.foreignReceipt()) {
        set(cost.isZero() ? cost : price, cost);
    } else if (context.showsSalePrice()) {
        set(item[towar::CENA], price);
    } else {
        set(price, context.marginSale() ? line[obrotyt::CENA_ZAK] : item[towar::CENA_ZAK]);
    }
}

std::optional<std::string> correctionFault(const LineContext& context, const LineInput& input, Decimal largestReturn,
                                           Decimal priceBefore) {
    // A positive quantity is a return, so a negative one passes this test.
    if (oFirma().gospodarkaSpichrzowa && context.counterpart && input.quantity > largestReturn) {
        return (context.correctsSale() ? "Nie można dokonać większego zwrotu niż "
                                       : "Nie można dokonać większej korekty ilości niż o ") +
               largestReturn.fixed(context.quantityDecimals, ',') + " jm.";
    }
    // The change may bring the price down to 0 but not below. With 10,00 before, a change of
    // -10,00 passes and -12,00 is refused.
    if (priceBefore.abs() + enteredPrice(context, input) < 0) {
        return "Nie można dokonać większej korekty ceny niż o -" + priceBefore.fixed(settings().SpichrzIMPP, ',') +
               " " + context.currency;
    }
    return std::nullopt;
}

}  // namespace

bool LineContext::homeCurrency() const {
    return Waluta::krajowa(currency);
}

bool LineContext::foreignReceipt() const {
    return symbol.in(symbols::supplierReceipts) && !homeCurrency();
}

bool LineContext::twoCurrencies() const {
    return internalFromSupplier(*this) || symbol == "KFW" || foreignReceipt();
}

bool LineContext::showsSalePrice() const {
    return symbol.in(plainReceipts) || symbol.in({"KPZ", "KRR"});
}

bool LineContext::hidesPurchasePrice() const {
    return Opcje().ukryjCeneZakupu && (symbol.in(symbols::salesAndAdvances) || symbol.in(symbols::proFormaInvoices));
}

// With two currencies both fields hold the same price, so there is no sale price for a markup to
// set.
bool LineContext::markupApplies() const {
    return symbol.in(symbols::applyingMarkup) && settings().SystemMarz && !twoCurrencies();
}

Decimal LineContext::toZloty(Decimal price) const {
    return Kursy::przeliczCene(price, rate, currency);
}

Decimal LineContext::toCurrency(Decimal price) const {
    return Kursy::przeliczOdwrotnieCene(price, rate, currency);
}

std::string LineContext::withUnit(Decimal quantity) const {
    return quantity.fixed(quantityDecimals, ',') + (text::blank(unit) ? "" : " " + text::trim(unit));
}

// For a line entered as a change, the stored quantity is negated and the earlier price subtracted.
// A stored `ILOSC` of -2 with `CENA` 8 and `CENA_RZ` 10 shows a return of 2 and a price change of
// -2.
LineInput inputOf(const LineContext& context, const Row& line, const Row& item) {
    const bool change = context.enteredAsChange();
    // Otherwise the line opens as exempt, whatever code is stored in it.
    const bool keepsRate = oFirma().CzyWVAT || context.symbol.in(symbols::internalInvoices);
    const bool inheritedDiscount = context.correction() && !line[obrotyt::RABAT_RZ].isZero();
    LineInput input{
        .name = line[obrotyt::NAZWA],
        .description = line[obrotyt::OPIS],
        .classification = text::blank(line[obrotyt::SWW]) ? item[towar::SWW] : line[obrotyt::SWW],
        .unit = line[obrotyt::JM],
        .vatCode = keepsRate ? line[obrotyt::STAWKAVAT] : vat_code::exempt,
        .markup = item[towar::MARZA],
        .discount = line[inheritedDiscount ? obrotyt::RABAT_RZ : obrotyt::RABAT],
        .quantity = change ? -line[obrotyt::ILOSC] : line[obrotyt::ILOSC],
    };
    setPrices(input, context, line[obrotyt::CENA] - (change ? line[obrotyt::CENA_RZ] : Decimal(0)), line, item);
    return input;
}

LineInput undoingInputOf(const LineContext& context, const Row& line, const Row& item) {
    LineInput input = inputOf(context, line, item);
    input.quantity = 0;
    input.vatCode = line[obrotyt::STAWKA_RZ];
    // `inputOf` has filled the prices from `CENA`, so they are set again. In a correction entered
    // as a change, 0 stands for a price equal to `CENA_RZ`.
    setPrices(input, context, context.correction() ? Decimal(0) : line[obrotyt::CENA_RZ], line, item);
    return input;
}

// With 5 in stock and 8 reserved the answer is 0, not -3.
Decimal freeStockOf(const Row& item) {
    return std::max(item[towar::STAN] - item[towar::REZERWA], Decimal(0));
}

LineLimits limitsOf(const LineContext& context, const Row& line, const Row& item) {
    LineLimits limits{.largestReturn = line[obrotyt::ILOSC_RZ]};
    if (!context.goods) return limits;

    const Decimal free = freeStockOf(item);
    if (context.twoCurrencies() && context.symbol != "KPZ") {
        limits.available = free;
    } else {
        // The line's own effect is taken out of the stock. With 10 free, a receipt of 4 leaves 6,
        // while an issue of 4 gives 14. A purchase return is stored as a negative quantity, so one
        // of 3 gives 13. A receipt of 12 leaves -2, which means that 2 are already gone.
        limits.available = context.showsSalePrice() ? free - line[obrotyt::ILOSC] : free + line[obrotyt::ILOSC];
    }
    // What this return already took comes back before the new one is taken.
    if (context.correctsPurchase()) limits.largestReturn = std::min(limits.largestReturn, limits.available);
    return limits;
}

Decimal enteredPrice(const LineContext& context, const LineInput& input) {
    // This test comes first because a foreign receipt can also satisfy `showsSalePrice`, which
    // would pick the złoty field.
    if (context.foreignReceipt()) return input.firstPrice;
    return context.showsSalePrice() || context.twoCurrencies() ? input.secondPrice : input.firstPrice;
}

Decimal obliczCeneZRabatem(const LineContext& context, const LineInput& input) {
    // An internal invoice is discounted in the document's currency and converted afterwards. A
    // price of 200 with a discount of 10 gives 200 * 90 / 100 = 180 before conversion.
    const Decimal price = context.symbol == "FW" ? input.firstPrice : enteredPrice(context, input);
    const Decimal discounted = price * (100 - input.discount) / 100;
    return context.symbol == "FW" ? context.toZloty(discounted) : discounted;
}

Decimal obliczCeneSprzedazySystemMarz(const LineContext& context, const LineInput& input) {
    return salePriceByMarkup(input.secondPrice, input.markup, basesOf(context, input));
}

// The reverse of `obliczCeneSprzedazySystemMarz`: the same bases, but the markup is worked out
// from the two prices.
Decimal obliczMarzeWedlugCen(const LineContext& context, const LineInput& input) {
    return markupOfPrices(input.secondPrice, input.firstPrice, basesOf(context, input));
}

std::optional<std::string> faultOf(const LineContext& context, const LineInput& input, const LineLimits& limits,
                                   Decimal priceBeforeCorrection) {
    if (text::blank(input.name)) return "Proszę wypełnić pole nazwy towaru";
    // Corrections entered as a change have limits of their own and never reach the stock checks
    // below.
    if (context.enteredAsChange()) return correctionFault(context, input, limits.largestReturn, priceBeforeCorrection);
    if (!oFirma().gospodarkaSpichrzowa || context.twoCurrencies()) return std::nullopt;

    const int decimals = context.quantityDecimals;
    // Both sides are rounded to the unit's decimals, so that digits the user cannot see do not
    // cause a refusal.
    const Decimal available = zaokraglij(limits.available, decimals);
    if (issuesGoods(context) && context.goods && available < zaokraglij(input.quantity, decimals))
        return "Na stanie znajduje się tylko " + context.withUnit(available) + " wybranego towaru.";
    // If `available` is -2, a new quantity of 1 gives -1 and is refused, and the message names 2
    // as the least allowed.
    if (context.symbol.in(plainReceipts) && available + input.quantity < 0)
        return "Ilość wybranego towaru można jedynie zmienić do " + context.withUnit(-available) + ".";
    return std::nullopt;
}

// Asked because `storeLine` does not keep such a line when its quantity is 0. Lines entered as a
// change are kept even then, and get no question.
std::optional<std::string> questionAbout(const LineContext& context, const LineInput& input) {
    const bool boughtInCurrency = context.twoCurrencies() && !context.correction();
    if (!input.quantity.isZero() || !(boughtInCurrency || issuesGoods(context))) return std::nullopt;
    return std::string(boughtInCurrency ? "Podana ilość wynosi 0 i " : "Podana ilość wynosi 0 jm. i ") +
           (context.goods ? "towar nie zostanie dodany." : "usługa nie zostanie dodana.") +
           "\r\n\r\nCzy chcesz mimo to kontynuować?";
}

}  // namespace sp
