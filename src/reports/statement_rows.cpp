/*
 * Reads document lines and turns them into the rows of the sales, purchase and turnover reports
 * and of the short histories. Each public function picks a Rules set and the conditions;
 * documentRows or historyRows then walks the tables, and addRows makes the rows, with prices in
 * zlotys. Full reports come document by document, while histories merge documents with offers by
 * date.
 */
#include "reports/statement_rows.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/order_tables.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"

namespace sp {
namespace {

// Turnover shows these with the sign reversed, so that goods going out count as negative.
constexpr SymbolGroup outgoing{"WZ", "FA", "KWZ", "KFA", "MM-", "RW"};
constexpr SymbolGroup noTurnover{"FW", "KFW", "FP", "KFP", "WZ+", "FA+"};

/// What differs from one report to another.
struct Rules {
    std::string_view progressText;
    Pairing pairing;
    // Applies to the turnover rules, which name no conversion; sales and purchases put
    // przeliczCene in its place.
    Decimal (*toZloty)(Decimal price, Decimal rate, std::string_view currency) = Kursy::przelicz;
    SymbolGroup negated{};
    /// The header of an invoice may bear another date than its lines.
    bool datedByHeader = false;
};

const Rules sales{
    .progressText = "Trwa generowanie zestawienia sprzedaży",
    .pairing = {symbols::salesCorrections, obrotyt::RABAT_RZ},
    .toZloty = Kursy::przeliczCene,
};
const Rules purchases{
    .progressText = "Trwa generowanie zestawienia zakupów",
    .pairing = {{"KPZ"}, obrotyt::RABAT_RZ},
    .toZloty = Kursy::przeliczCene,
};
const Rules turnover{
    .progressText = "Trwa generowanie raportu obrotów",
    .pairing = {{"KWZ", "KPZ", "KFA", "KRR"}, obrotyt::RABAT},
    .negated = outgoing,
};
// Must stay below `turnover`, whose text it copies during initialization.
const Rules turnoverHistory{
    .progressText = turnover.progressText,
    .pairing = {{"KWZ", "KPZ", "KFA"}, obrotyt::RABAT},
    .negated = outgoing,
    .datedByHeader = true,
};
const Rules salesHistory{
    .progressText = "Trwa generowanie raportu sprzedaży",
    .pairing = {{"KWZ", "KFA", "KFZ"}, obrotyt::RABAT},
    .datedByHeader = true,
};

void addRows(StatementRows& rows, const Rules& rules, const SharedHeader& header, const Row& line) {
    // The chosen date also goes into the net and gross price calculations, not just into the row.
    const Date date = rules.datedByHeader ? header->date : line[obrotyt::DATA_DOK];
    // Some line tables have no CENA_WAZ column; their rows get a cost of 0.
    const Decimal unitCost = line.table().has(obrotyt::CENA_WAZ) ? line[obrotyt::CENA_WAZ] : 0;
    const auto inZloty = [&](Decimal price) { return rules.toZloty(price, header->rate, header->currency); };

    for (const LineAmount& amount : amountsOf(line, rules.pairing)) {
        // Reversing applies to both halves of a correction: a KWZ pair of -10 and 7 becomes 10 and
        // -7, a net 3 back into stock.
        const Decimal quantity = header->key.symbol.in(rules.negated) ? -amount.quantity : amount.quantity;
        const Decimal net = netPriceOf(amount, *header, date);
        const Decimal price = inZloty(net);
        // Values are rounded after multiplying: a price of 1.234 times 3 gives 3.70. The gross
        // value comes from the gross price, not from the rounded net value.
        rows.push_back({
            .header = header,
            .date = date,
            .vatCode = amount.vatCode,
            .goods = GoodsKey::of(line),
            .name = line[line::NAZWA],
            .unit = line[line::JM],
            .quantity = quantity,
            .price = price,
            .priceInCurrency = net,
            .unitCost = unitCost,
            .value = zaokraglij(price * quantity, 2),
            .grossValue = zaokraglij(inZloty(grossPriceOf(amount, *header, date)) * quantity, 2),
            .cost = zaokraglij(unitCost * quantity, 2),
        });
    }
}

/// Stable. Lines are mostly entered in order, and then their rows need not move.
template <class Key>
StatementRows sortedBy(StatementRows rows, Key key) {
    // Stability matters: the two rows of a correction have equal keys, and the state taken back
    // must stay ahead of the new one.
    if (!std::ranges::is_sorted(rows, {}, key)) std::ranges::stable_sort(rows, {}, key);
    return rows;
}

/// Document by document, in order of date.
StatementRows documentRows(const Rules& rules, const Condition& headers, const Condition& lines = {}) {
    StatementRows rows;
    // A line makes one row, or two for a correction.
    walkDocuments(from(obrotyd::table).where(headers).orderBy({obrotyd::DATA_DOK}), lines, rules.progressText,
                  [&](const SharedHeader& header, const Row& line) { addRows(rows, rules, header, line); },
                  {.expect = [&](std::int64_t count) { rows.reserve(2 * count); }});
    return sortedBy(std::move(rows), [](const StatementRow& row) { return row.header->place; });
}

StatementRows historyRows(const Rules& rules, const ReportSubject& subject, const Condition& documentLines) {
    StatementRows rows;
    const auto add = [&](const SharedHeader& header, const Row& line) {
        // Lines whose header is not stored are left out of histories.
        if (header->stored()) addRows(rows, rules, header, line);
    };
    // The item takes precedence: when a customer is given too, the rows of all customers are read,
    // and the window narrows them by its tick box. With neither, nothing is read.
    const auto read = [&](const Table& headers, const Table& lines, const Condition& counted) {
        if (subject.goods) {
            walkLines(from(lines).where(subject.goods->matches() && counted), rules.progressText, add);
        } else if (subject.customer) {
            walkDocuments(from(headers).where(header::NAZWA_SKR == *subject.customer), counted, rules.progressText,
                          add);
        }
    };
    read(obrotyd::table, obrotyt::table, documentLines);
    // Offers are read without the symbol condition, which is meant for documents.
    read(ofertad::table, ofertat::table, {});
    // On the same day documents stay ahead of offers, since they were read first and the sort is
    // stable.
    return sortedBy(std::move(rows), &StatementRow::date);
}

std::optional<Decimal> percentOf(Decimal part, Decimal whole) {
    // With a profit of 20 on a cost of 80 and a value of 100, markup is 25 and margin is 20. A
    // zero base gives no figure.
    return whole.isZero() ? std::nullopt : std::optional(100 * part / whole);
}

}  // namespace

std::optional<Decimal> StatementRow::markup() const {
    return percentOf(profit(), cost);
}

std::optional<Decimal> StatementRow::margin() const {
    return percentOf(profit(), value);
}

StatementRow totalOf(const std::vector<const StatementRow*>& rows) {
    // Just the four sums are filled in; prices, the date and the rest keep their defaults, as they
    // have no meaning for a total.
    StatementRow total;
    for (const StatementRow* row : rows) {
        total.quantity += row->quantity;
        total.value += row->value;
        total.grossValue += row->grossValue;
        total.cost += row->cost;
    }
    return total;
}

std::string ReportSubject::inTitle(std::string_view itemWord) const {
    if (goods) {
        return " dla " + std::string(itemWord) + " " + text::trim(goods->index) + " z spichrzu " +
               text::trim(goods->warehouse);
    }
    return customer ? " dla kontrahenta " + text::trim(*customer) : "";
}

StatementRows salesRows(const Period& period, const std::optional<GoodsKey>& advance) {
    return documentRows(sales, period.covers(obrotyd::DATA_DOK) && oneOf(obrotyd::SYMBOL, reportedSales),
                        otherThan(advance));
}

StatementRows purchaseRows(const Period& period) {
    return documentRows(purchases,
                        period.covers(obrotyd::DATA_DOK) && oneOf(obrotyd::SYMBOL, symbols::supplierReceipts));
}

StatementRows turnoverRows(const ReportSubject& subject) {
    // Built on the key's symbol because the same condition filters lines in one branch and headers
    // in the other.
    const Condition counted = !oneOf(document_key::SYMBOL, noTurnover);
    if (subject.goods) {
        StatementRows rows;
        // The query itself orders by the line's date, so no sort follows here.
        walkLines(from(obrotyt::table).where(subject.goods->matches() && counted).orderBy({obrotyt::DATA_DOK}),
                  turnover.progressText,
                  [&](const SharedHeader& header, const Row& line) { addRows(rows, turnover, header, line); });
        return rows;
    }
    if (subject.customer) return documentRows(turnover, obrotyd::NAZWA_SKR == *subject.customer && counted);
    return {};
}

StatementRows turnoverHistoryRows(const ReportSubject& subject) {
    return historyRows(turnoverHistory, subject, !oneOf(obrotyt::SYMBOL, noTurnover));
}

StatementRows salesHistoryRows(const ReportSubject& subject, const std::optional<GoodsKey>& advance) {
    const Condition sold = oneOf(obrotyt::SYMBOL, reportedSales);
    // The first test is needed: with no advance item and no goods in the subject, two empty
    // optionals would compare equal and bring advance invoices into a customer's sales.
    if (advance && subject.goods == advance) {
        return historyRows(salesHistory, subject, sold || oneOf(obrotyt::SYMBOL, symbols::advanceInvoices));
    }
    return historyRows(salesHistory, subject, sold && otherThan(advance));
}

}  // namespace sp
