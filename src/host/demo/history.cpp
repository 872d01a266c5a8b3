/*
 * Plays the trade of the firm from the opening balances until a set number of documents is
 * reached, and then adds orders and offers. Each turn moves the day forward and first serves an
 * order whose advance or realisation is due; otherwise the kind of document is drawn by lot.
 * Quantities depend on the stock in the registers and sale prices on the current day, so both must
 * be up to date before a line is added. A document is counted as it is opened, and the lines still
 * missing are shared out over those that remain.
 */
#include "host/demo/history.h"

#include <algorithm>
#include <utility>

#include "data/codes.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/order_tables.h"
#include "host/demo/catalogue.h"
#include "invoices/advance_invoice.h"
#include "suite/business/document_values.h"
#include "suite/business/vat.h"

namespace sp::demo {
namespace {

// An average over the whole history, not a limit: 10,000 lines for the 2,000 documents of scale 1.
constexpr int linesToADocument = 5;
constexpr int linesToAnOpeningBalance = 20;
constexpr std::size_t documentsToAWrite = 2000;

}  // namespace

// The opening balances are dated 2 January, four years back, because they are made before the day
// first moves. They count towards the number of documents.
History::History(Registers& registers, int scale)
    : registers_(registers),
      scale_(scale),
      documentCount_(2000 * scale),
      firstDay_(today().year() - 4, 1, 2),
      day_(firstDay_) {}

void History::play() {
    openingBalance();
    const std::int64_t days = today() - firstDay_;
    // A turn may add nothing, when a production or a correction finds nothing to work on; the loop
    // then simply draws again.
    while (documents_ < documentCount_) {
        // The one added makes the last document fall on today. At scale 1, with 999 documents
        // made, the next one falls halfway, at 1000 / 2000 of the days.
        day_ = firstDay_ + static_cast<int>(days * (documents_ + 1) / documentCount_);
        if (!followOrdersWithAdvances()) nextDocument();
        if (books_.pending() >= documentsToAWrite) {
            // Both point into documents held by the books, so they are dropped before those are
            // written out.
            lastSale_ = lastPurchase_ = {};
            books_.store();
        }
    }
    // Has to follow the loop, as it sets the day back to the beginning and draws goods from the
    // final stock.
    ordersAndOffers();
    books_.store();
}

// Each warehouse begins a document of its own, and so does every twenty-first line: the 120, 40
// and 30 goods of scale 1 take 6, 2 and 2 documents. Each item receives 40 to 200, in tens.
void History::openingBalance() {
    for (std::vector<Row>& goods : registers_.warehouses) {
        Document* document = nullptr;
        for (Row& item : goods) {
            if (!document || document->lines.size() == linesToAnOpeningBalance)
                document = &open("BO", Row(klient::table));
            books_.addLine(*document, item, 10 * dice_.between(4, 20), item[towar::CENA_ZAK]);
        }
    }
}

// The limits are cumulative percentages: 68 in a hundred are sales, 16 purchases, 5 service
// invoices, 1 a pro forma, 4 internal moves, 2 transfers, 1 a production and 3 corrections, two of
// them of a sale.
void History::nextDocument() {
    // The last ones are sales, which can make the number of lines come out even.
    const int roll = documentCount_ - documents_ > 3 ? dice_.below(100) : 0;
    if (roll < 68) return sale();
    if (roll < 84) return purchase();
    if (roll < 89) return invoice("FA");
    if (roll < 90) return invoice("FP");
    if (roll < 93) return internalMove("RW");
    if (roll < 94) return internalMove("PW");
    if (roll < 96) return transfer();
    if (roll < 97) return production();
    correction(roll < 99 ? lastSale_ : lastPurchase_);
}

void History::sale() {
    const bool retail = dice_.chance(35);
    const Row& buyer = retail ? registers_.customers.back() : customer();
    Document& document = open("WZ", buyer);
    document.header[header::CENA_BRT] = retail;
    std::vector<Row>& goods = warehouse();
    for (int count = lineCount(); count > 0; --count) {
        Row& item = inStock(goods);
        const Decimal net = salePrice(item);
        // A retail document is marked as having gross prices, so its lines need the gross price of
        // the day, while other buyers get the net one.
        const Decimal price = retail ? FunkcjeSpichrzu::cenaBrutto(net, item[towar::STAWKAVAT], day_) : net;
        books_.addLine(document, item, upTo(item, retail ? 6 : 20), price, buyer[klient::RABAT]);
        // Only the first line of a sale that is not retail can be corrected later.
        if (!retail && document.lines.size() == 1) lastSale_ = {&document, &item};
    }

    // Half of the other sales of the last fortnight are left without an invoice, so that there is
    // something to invoice.
    const bool awaitsInvoice = !retail && today() - day_ < 14 && dice_.chance(50);
    if (awaitsInvoice) {
        document.header[obrotyd::LFAKT] = true;
        document.header[obrotyd::STAN] = posting_state::notPosted;
        // This sale was never settled, so no correction may refer to it.
        lastSale_ = {};
    } else {
        if (retail) {
            books_.printReceipt(document);
        } else {
            books_.settle(document, invoice_series::sales);
        }
        book(document);
    }
}

void History::purchase() {
    Document& document = open("PZ", supplier());
    std::vector<Row>& goods = warehouse();
    for (int count = lineCount(); count > 0; --count) {
        // Of five draws the goods with the lowest stock win, which sends purchases where sales
        // have emptied the shelves.
        int place = dice_.favouring(std::ssize(goods));
        for (int look = 0; look < 4; ++look) {
            const int other = dice_.favouring(std::ssize(goods));
            if (goods[other][towar::STAN] < goods[place][towar::STAN]) place = other;
        }
        Row& item = goods[place];
        // This is a hundredth of the usual purchase price, so that the percentage below can
        // multiply it directly. A sale price of 125 with a markup of 25 gives 1, and the purchase
        // price then lies between 96 and 104.
        const Decimal usual = salePrice(item) / (100 + markupOfGoods(place));
        const Decimal price = zaokraglij(usual * dice_.between(96, 104), 2);
        books_.addLine(document, item, 10 * dice_.between(2, 6), price);
        if (document.lines.size() == 1) lastPurchase_ = {&document, &item};
    }
    Row& header = document.header;
    header[obrotyd::LFAKT] = true;
    // The running count of documents keeps these numbers distinct.
    header[obrotyd::FAKTURA] = "FV/" + std::to_string(documents_) + "/" + std::to_string(day_.year() % 100);
    header[obrotyd::DATA_FAKT] = day_;
    book(document);
}

void History::invoice(const Symbol& symbol) {
    const bool proForma = symbol.in(symbols::proFormaInvoices);
    Document& document = open(symbol, customer());
    // Lines cut off by these limits are not lost: lineCount() spreads them over later documents.
    for (int count = std::min(lineCount(), proForma ? 9 : 3); count > 0; --count) {
        Row& item = dice_.pick(proForma ? registers_.warehouses[0] : registers_.services);
        books_.addLine(document, item, dice_.between(1, 8), salePrice(item));
    }
    books_.settle(document, proForma ? invoice_series::proForma : invoice_series::sales);
    // A pro forma is settled but never marked for posting.
    if (!proForma) book(document);
}

void History::internalMove(const Symbol& symbol) {
    Document& document = open(symbol, Row(klient::table));
    std::vector<Row>& goods = warehouse();
    for (int count = lineCount(); count > 0; --count) {
        Row& item = inStock(goods);
        books_.addLine(document, item, upTo(item, 4), item[towar::CENA_WAZ]);
    }
}

void History::transfer() {
    std::vector<Row>& target = registers_.warehouses[dice_.between(1, 2)];
    Document& issue = open("MM-", Row(klient::table));
    // Both references are used together below, so opening the second document must not move the
    // first.
    Document& receipt = open("MM+", Row(klient::table));
    for (int count = lineCount(); count > 0;) {
        // Drawn from the smaller target warehouse, so the place is valid in the first one too and
        // means the same goods there.
        const int place = dice_.below(std::ssize(target));
        Row& item = registers_.warehouses[0][place];
        if (item[towar::STAN] < 1) continue;
        const Decimal quantity = upTo(item, 15);
        // Read before either line is added, so that issue and receipt carry the same cost.
        const Decimal cost = item[towar::CENA_WAZ];
        books_.addLine(issue, item, quantity, cost);
        books_.addLine(receipt, target[place], quantity, cost);
        // Only a transferred item counts; a draw that met empty stock is repeated.
        --count;
    }
}

void History::production() {
    std::vector<Row>& goods = registers_.warehouses[0];
    const Registers::Norm& norm = dice_.pick(registers_.norms);
    Decimal quantity = dice_.between(2, 10);
    Decimal cost;
    for (const int substrate : norm.substrates) {
        // The scarcest substrate sets the limit: 7 drawn with stocks of 12, 5 and 30 makes 5. The
        // cost of one product is the sum of the costs of its substrates.
        quantity = std::min(quantity, goods[substrate][towar::STAN]);
        cost += goods[substrate][towar::CENA_WAZ];
    }
    // Leaves before a document is opened, so none is counted.
    if (quantity < 1) return;

    // In a production the twin of the quantity is the factor of the norm.
    Document& document = open("PR", Row(klient::table));
    books_.addLine(document, goods[norm.product], quantity, cost)[obrotyt::ILOSC_RZ] = 1;
    for (const int substrate : norm.substrates) {
        books_.addLine(document, goods[substrate], -quantity, goods[substrate][towar::CENA_WAZ])[obrotyt::ILOSC_RZ] =
            -1;
    }
}

void History::correction(Correctable& correctable) {
    // The exchange empties the slot, so a document is corrected at most once, and a slot is used
    // up even when the goods turn out to be short.
    const auto [corrected, goods] = std::exchange(correctable, {});
    if (!corrected || (*goods)[towar::STAN] < 1) return;
    Document& document = books_.takeBack(*corrected, day_, *goods);
    // Counted by hand, because takeBack() makes the document without going through open().
    ++documents_;
    if (document.header[header::SYMBOL] == "KWZ") {
        books_.settle(document, invoice_series::salesCorrections);
    } else {
        document.header[obrotyd::LFAKT] = true;
        // A purchase invoice FV/123/24 is corrected by KFV/123/24.
        document.header[obrotyd::FAKTURA] = "K" + corrected->header[obrotyd::FAKTURA];
        document.header[obrotyd::DATA_FAKT] = day_;
    }
    book(document);
}

void History::ordersAndOffers() {
    const int realised = 35 * scale_;
    // Realised orders end about 30 days ago and open ones begin 20 days ago, so dates only rise
    // and orders with advances can be filed between them in order.
    const std::int64_t days = today() - firstDay_ - 30;
    for (int i = 0; i < realised; ++i) {
        const Date date = firstDay_ + static_cast<int>(days * i / realised);
        fileOrdersTakenBy(date);
        order(i % 5 == 4 ? "ZD" : "ZO", date).header[header::ZREALIZ] = true;
        if (i % 3 == 0) order("OF", date).header[header::ZREALIZ] = dice_.chance(50);
    }
    const int open = 5 * scale_;
    for (int i = 0; i < open; ++i) {
        // The five open orders of scale 1 fall 20, 16, 12, 8 and 4 days ago.
        const Date date = today() - 20 + 20 * i / open;
        fileOrdersTakenBy(date);
        order("OF", date);
        Document& document = order(i % 5 == 4 ? "ZD" : "ZO", date);
        // Two in five reserve their goods. Supplier orders, those with remainder 4, never do.
        if (i % 5 > 1) continue;
        document.header[zamowd::ZAREZERW] = true;
        for (const Row& line : document.lines) {
            std::vector<Row>& goods = registers_.warehouses[0];
            // Dereferenced without a check, because order() takes goods from this same warehouse
            // only.
            Row& item = *std::ranges::find(goods, line[line::INDEX], [](const Row& row) { return row[towar::INDEX]; });
            item[towar::REZERWA] += line[line::ILOSC];
        }
    }
    // Files the drafts younger than the last open order.
    fileOrdersTakenBy(today());
}

Document& History::order(const Symbol& symbol, Date date) {
    const bool purchase = symbol == "ZD";
    // Sale prices depend on this day, so it is set before any line. The order goes to the books
    // directly and leaves the count of documents alone.
    day_ = date;
    Document& document = books_.open(symbol, date, purchase ? supplier() : customer());
    document.header[header::TERMIN] = date + dice_.between(14, 35);
    for (int count = dice_.between(1, 9); count > 0; --count) {
        Row& item = inStock(registers_.warehouses[0]);
        books_.addLine(document, item, upTo(item, 10), purchase ? item[towar::CENA_ZAK] : salePrice(item));
    }
    return document;
}

/// Takes the document's turn when an advance is due to be invoiced or an order to be realised, and may take a new
/// order. The last documents are left to the sales that make the lines come out even.
bool History::followOrdersWithAdvances() {
    if (documentCount_ - documents_ <= 3) return false;
    for (auto place = inProgress_.begin(); place != inProgress_.end(); ++place) {
        OrderWithAdvance& taken = **place;
        // An order goes through two stages: until its advance is invoiced it cannot be realised,
        // however late it is.
        if (taken.invoiced.empty()) {
            if (taken.advance[zaliczk::DATA_ZAL] > day_) continue;
            invoiceAdvance(taken);
            return true;
        }
        // An order short of goods stays in the list and is tried again on a later turn, while the
        // search goes on to the next one.
        if (taken.order.header[header::TERMIN] <= day_ && realise(taken)) {
            inProgress_.erase(place);
            return true;
        }
    }
    // Orders lately taken are still in progress, so there are a few more of them.
    if (advanceDice_.chance(today() - day_ < 30 ? 20 : 2)) takeOrderWithAdvance();
    // Taking an order uses up no document, so the turn passes to nextDocument().
    return false;
}

void History::takeOrderWithAdvance() {
    // Every draw here uses these separate dice, so taking an order leaves the sequence of the main
    // ones untouched.
    Dice& dice = advanceDice_;
    const Row& buyer = registers_.customers[dice.favouring(std::ssize(registers_.customers) - 1)];
    OrderWithAdvance& taken = ordersWithAdvances_.emplace_back(OrderWithAdvance{books_.draft("ZO", day_, buyer)});
    // The list keeps addresses, so the container of orders must not move its elements as it grows.
    inProgress_.push_back(&taken);
    taken.customer = &buyer;
    Row& header = taken.order.header;
    header[header::TERMIN] = day_ + dice.between(14, 35);
    for (int count = dice.between(2, 6); count > 0; --count) {
        Row& item = inStock(registers_.warehouses[0], dice);
        // Kept in step with the lines of the order, as realise() pairs the two by place.
        taken.goods.push_back(&item);
        books_.addLine(taken.order, item, upTo(item, 30, dice), salePrice(item));
    }

    using namespace zaliczk;
    Row& advance = taken.advance;
    const Decimal gross = FunkcjeSpichrzu::sumyDokumentu(header, taken.order.lines).gross;
    advance[DATA_ZAL] = day_ + dice.between(1, 7);
    advance[STAWKAVAT] = vat_code::standard;
    // A share in whole złote, which its invoice at net prices states to the grosz.
    Decimal amount = zaokraglij(gross * dice.between(2, 5) / 10, 0);
    // Tells what is left of the amount after going to net and back. At 23 percent 105 becomes
    // 85.37 net and returns as 105.01, so 106 is tried, which gives 86.18 and 106.00.
    const auto invoiced = [&] {
        const Date paid = advance[DATA_ZAL];
        return FunkcjeSpichrzu::cenaBrutto(FunkcjeSpichrzu::cenaNetto(amount, vat_code::standard, paid),
                                           vat_code::standard, paid);
    };
    while (invoiced() != amount) amount += 1;
    advance[ZALICZKA] = amount;
    advance[ZAPLATA] = buyer[klient::ZAPLATA];
}

/// On the day that it is paid, paid in full, as the invoice of an advance is by default.
void History::invoiceAdvance(OrderWithAdvance& taken) {
    using namespace obrotyd;
    Row& advance = taken.advance;
    // The planned date gives way to the day of the turn that really invoices the advance, which
    // may be later.
    advance[zaliczk::DATA_ZAL] = day_;
    Document& invoice = open("FZ", *taken.customer);
    invoice.header[TERMIN] = day_;
    invoice.header[ZAPLATA] = advance[zaliczk::ZAPLATA];
    Row& line = books_.addLine(invoice, registers_.advanceService, 1, advanceInvoicePrice(advance, false));
    // The rate comes from the advance and has to be in place before the invoice is settled.
    line[obrotyt::STAWKAVAT] = line[obrotyt::STAWKA_RZ] = advance[zaliczk::STAWKAVAT];
    books_.settle(invoice, invoice_series::advance);
    book(invoice);
    DocumentKey::of(invoice.header).writeAsInvoice(advance);
    // A filled list also marks the order as ready to be realised.
    taken.invoiced = advancesInvoiced(invoice.header, invoice.lines);
}

/// As the module realises an order into an invoiced issue, with a negative line for the advance. False, doing nothing,
/// while any of the goods is short.
bool History::realise(OrderWithAdvance& taken) {
    const std::vector<Row>& ordered = taken.order.lines;
    // All lines are checked before the sale is opened, so a shortage leaves no half-made document
    // behind.
    for (std::size_t place = 0; place < ordered.size(); ++place) {
        if ((*taken.goods[place])[towar::STAN] < ordered[place][line::ILOSC]) return false;
    }
    Document& sale = open("WZ", *taken.customer);
    for (std::size_t place = 0; place < ordered.size(); ++place) {
        // The customer pays the prices agreed in the order, not those of the day of the sale.
        books_.addLine(sale, *taken.goods[place], ordered[place][line::ILOSC], ordered[place][line::CENA]);
    }
    const OrderAdvances advances{taken.invoiced, GoodsKey::of(registers_.advanceService)};
    for (const DraftLine& deducted : deductionLines(advances, day_, sale.header[header::CENA_BRT])) {
        Row& line = books_.addLine(sale, registers_.advanceService, deducted.quantity, deducted.price);
        line[obrotyt::NAZWA] = deducted.name.value_or(line[obrotyt::NAZWA]);
        line[obrotyt::STAWKAVAT] = line[obrotyt::STAWKA_RZ] = deducted.vatCode.value_or(line[obrotyt::STAWKAVAT]);
    }
    books_.settle(sale, invoice_series::sales);
    book(sale);
    taken.order.header[header::ZREALIZ] = true;
    return true;
}

/// Numbers the orders with advances taken by that day among the others, and stores their advances.
void History::fileOrdersTakenBy(Date date) {
    for (; unfiledOrders_ < ordersWithAdvances_.size(); ++unfiledOrders_) {
        OrderWithAdvance& taken = ordersWithAdvances_[unfiledOrders_];
        // Orders are taken on days that never go back, so the first one that is too late ends the
        // search; the next call resumes there.
        if (taken.order.header[header::DATA_DOK] > date) return;
        // The draft is moved away, so this may happen only after the loop in play(), where
        // realise() still reads it.
        const Document& filed = books_.file(std::move(taken.order));
        // An advance is entered when it is paid.
        if (taken.invoiced.empty()) continue;
        // The order has its number only once it is filed, so its key is written to the advance
        // here.
        DocumentKey::of(filed.header).writeTo(taken.advance);
        registers_.advances.push_back(std::move(taken.advance));
    }
}

Document& History::open(const Symbol& symbol, const Row& customer) {
    ++documents_;
    return books_.open(symbol, day_, customer);
}

/// It waits for the accountant, who posts it later.
void History::book(Document& document) {
    document.header[obrotyd::STAN] = posting_state::notPosted;
}

/// About the average that is still needed, and for the last document exactly what is missing.
int History::lineCount() {
    // The document being filled is already counted, hence the one added. In the small firm the
    // first after the opening has 9810 / 1990 = 4 lines on average, varied to between 1 and 8.
    const int left = documentCount_ - documents_ + 1;
    const int missing = documentCount_ * linesToADocument - books_.journalLines();
    return std::max(1, missing / left + (left > 3 ? dice_.between(-3, 4) : 0));
}

const Row& History::customer() {
    return registers_.customers[dice_.favouring(std::ssize(registers_.customers) - 1)];
}

const Row& History::supplier() {
    const auto count = std::ssize(registers_.customers);
    // Suppliers are the last tenth before the retail customer: with 50 customers, places 44 to 48.
    return registers_.customers[count - 2 - dice_.below(count / 10)];
}

std::vector<Row>& History::warehouse() {
    return registers_.warehouses[dice_.chance(60) ? 0 : dice_.between(1, 2)];
}

/// Purchases outweigh sales, so a warehouse is never empty.
Row& History::inStock(std::vector<Row>& goods, Dice& dice) {
    while (true) {
        // The loop ends only if something in the warehouse has a stock of at least 1.
        Row& item = goods[dice.favouring(std::ssize(goods))];
        if (item[towar::STAN] >= 1) return item;
    }
}

Decimal History::upTo(const Row& goods, int most, Dice& dice) {
    return std::min(goods[towar::STAN], Decimal(dice.between(1, most)));
}

/// Prices have risen a little every year.
Decimal History::salePrice(const Row& goods) const {
    // Takes off 4 percent of the present price for each year back: 50.00 now was 42.00 four years
    // ago.
    return zaokraglij(goods[towar::CENA] * (100 - 4 * (today().year() - day_.year())) / 100, 2);
}

}  // namespace sp::demo
