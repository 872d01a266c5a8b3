/*
 * Collects the advances paid on an order and takes them off the new document in one of two ways.
 * advancesToDeduct gathers the amounts with the goods item that stands for them. deductionLines
 * turns them into negative lines, while spreadAdvance lowers the prices of existing lines instead.
 * Both first restate the VAT code from the advance's date to the document's.
 */
#include "conversion/advances.h"

#include <algorithm>
#include <iterator>

#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "goods/special_goods.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "suite/business/vat.h"

namespace sp {
namespace {

/// By how much the line's value falls when its price falls by 1.
Decimal weightOf(const DraftLine& line) {
    // A quantity of 2 at a discount of 10 weighs 1.8.
    return line.quantity * (100 - line.discount) / 100;
}

}  // namespace

std::vector<Advance> advancesInvoiced(const Row& invoice, const std::vector<Row>& lines) {
    std::vector<Advance> amounts;
    const Date date = invoice[obrotyd::DATA_FAKT];
    for (const Row& row : lines) {
        const int code = row[line::STAWKAVAT];
        const Decimal price = row[line::CENA];
        // Amounts are kept gross, so the price of a net invoice is converted as of the invoice's
        // own date.
        const Decimal gross = invoice[obrotyd::CENA_BRT] ? price : FunkcjeSpichrzu::cenaBrutto(price, code, date);
        amounts.push_back({gross, code, text::trim(invoice[obrotyd::FAKTURA]), date});
    }
    return amounts;
}

std::optional<OrderAdvances> advancesToDeduct(const DocumentKey& order, AdvanceAmounts amounts) {
    OrderAdvances advances;
    const std::vector<Row> paid = advancesOf(order).all();
    // Leaves before the item is looked up, so an order without advances raises no question about
    // it.
    if (paid.empty()) return advances;

    for (const Row& advance : paid) {
        const auto invoiceKey = DocumentKey::invoiceOf(advance);
        if (!invoiceKey) {
            niepowodzenie("Dla zaliczek do zamówienia nie zostały wprowadzone faktury zaliczkowe.");
            return std::nullopt;
        }
        const auto invoice = findHeader(*invoiceKey);
        const std::string number = invoice ? text::trim((*invoice)[obrotyd::FAKTURA]) : "";
        // An invoice that is gone or has a blank number falls back to the amount on the advance
        // itself.
        if (amounts == AdvanceAmounts::AsInvoiced && !number.empty()) {
            std::ranges::copy(advancesInvoiced(*invoice, linesOf(DocumentKey::of(*invoice)).all()),
                              std::back_inserter(advances.amounts));
        } else {
            advances.amounts.push_back(
                {advance[zaliczk::ZALICZKA], advance[zaliczk::STAWKAVAT], number, advance[zaliczk::DATA_ZAL]});
        }
    }

    const auto item = PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka);
    if (!item || item->warehouse.empty() || item->index.empty()) return std::nullopt;
    advances.item = *item;
    return advances;
}

std::vector<DraftLine> deductionLines(const OrderAdvances& advances, Date date, bool gross) {
    std::vector<DraftLine> lines;
    for (const Advance& advance : advances.amounts) {
        const int code = StawkiVat::wDacie(advance.vatCode, advance.date, date);
        lines.push_back({
            .goods = advances.item,
            .quantity = 1,
            .price = -(gross ? advance.gross : FunkcjeSpichrzu::cenaNetto(advance.gross, code, date)),
            .vatCode = code,
            .name = "Faktura zaliczkowa " + advance.invoice,
        });
    }
    return lines;
}

bool spreadAdvance(std::vector<DraftLine>& lines, const Advance& advance, Date date) {
    const int code = StawkiVat::wDacie(advance.vatCode, advance.date, date);
    std::vector<DraftLine*> bearers;
    Decimal base;
    for (DraftLine& line : lines) {
        // A line without a VAT code of its own never matches, and one of zero weight must stay out
        // because the weight is a divisor below.
        if (line.vatCode != code || weightOf(line).isZero()) continue;
        bearers.push_back(&line);
        base += zaokraglij(weightOf(line) * line.price, 4);
    }
    if (base.isZero()) return false;

    const int decimals = settings().SpichrzIMPP;
    Decimal remainder = advance.gross;
    for (DraftLine* line : bearers) {
        const Decimal weight = weightOf(*line);
        const Decimal share = zaokraglij(advance.gross * line->price * weight / base, 2);
        const Decimal cut = zaokraglij(share / weight, decimals);
        line->price -= cut;
        remainder -= cut * weight;
    }
    // With two decimals, an advance of 20 on 3 pieces at 10 and 1 piece at 30 gives shares of 10
    // and 10, cuts of 3.33 and 10, and a remainder of 0.01. The first line cannot take 0.01
    // exactly, so the second does and ends at 19.99.
    for (DraftLine* line : bearers) {
        const Decimal cut = zaokraglij(remainder / weightOf(*line), decimals);
        if (cut * weightOf(*line) != remainder) continue;
        line->price -= cut;
        break;
    }
    return true;
}

}  // namespace sp
