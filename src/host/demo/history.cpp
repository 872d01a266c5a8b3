#include "host/demo/history.h"

#include <algorithm>
#include <utility>

#include "data/codes.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/order_tables.h"
#include "host/demo/catalogue.h"
#include "suite/business/vat.h"

namespace sp::demo {
namespace {

constexpr int linesToADocument = 5;
constexpr int linesToAnOpeningBalance = 20;
constexpr std::size_t documentsToAWrite = 2000;

}  // namespace

History::History(Registers& registers, int scale)
    : registers_(registers),
      scale_(scale),
      documentCount_(2000 * scale),
      firstDay_(today().year() - 4, 1, 2),
      day_(firstDay_) {}

void History::play() {
    openingBalance();
    const std::int64_t days = today() - firstDay_;
    while (documents_ < documentCount_) {
        day_ = firstDay_ + static_cast<int>(days * (documents_ + 1) / documentCount_);
        nextDocument();
        if (books_.pending() >= documentsToAWrite) {
            lastSale_ = lastPurchase_ = {};
            books_.store();
        }
    }
    ordersAndOffers();
    books_.store();
}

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
        const Decimal price = retail ? FunkcjeSpichrzu::cenaBrutto(net, item[towar::STAWKAVAT], day_) : net;
        books_.addLine(document, item, upTo(item, retail ? 6 : 20), price, buyer[klient::RABAT]);
        if (!retail && document.lines.size() == 1) lastSale_ = {&document, &item};
    }

    const bool awaitsInvoice = !retail && today() - day_ < 14 && dice_.chance(50);
    if (awaitsInvoice) {
        document.header[obrotyd::LFAKT] = true;
        document.header[obrotyd::STAN] = posting_state::notPosted;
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
        int place = dice_.favouring(std::ssize(goods));
        for (int look = 0; look < 4; ++look) {
            const int other = dice_.favouring(std::ssize(goods));
            if (goods[other][towar::STAN] < goods[place][towar::STAN]) place = other;
        }
        Row& item = goods[place];
        const Decimal usual = salePrice(item) / (100 + markupOfGoods(place));
        const Decimal price = zaokraglij(usual * dice_.between(96, 104), 2);
        books_.addLine(document, item, 10 * dice_.between(2, 6), price);
        if (document.lines.size() == 1) lastPurchase_ = {&document, &item};
    }
    Row& header = document.header;
    header[obrotyd::LFAKT] = true;
    header[obrotyd::FAKTURA] = "FV/" + std::to_string(documents_) + "/" + std::to_string(day_.year() % 100);
    header[obrotyd::DATA_FAKT] = day_;
    book(document);
}

void History::invoice(const Symbol& symbol) {
    const bool proForma = symbol.in(symbols::proFormaInvoices);
    Document& document = open(symbol, customer());
    for (int count = std::min(lineCount(), proForma ? 9 : 3); count > 0; --count) {
        Row& item = dice_.pick(proForma ? registers_.warehouses[0] : registers_.services);
        books_.addLine(document, item, dice_.between(1, 8), salePrice(item));
    }
    books_.settle(document, proForma ? invoice_series::proForma : invoice_series::sales);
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
    Document& receipt = open("MM+", Row(klient::table));
    for (int count = lineCount(); count > 0;) {
        const int place = dice_.below(std::ssize(target));
        Row& item = registers_.warehouses[0][place];
        if (item[towar::STAN] < 1) continue;
        const Decimal quantity = upTo(item, 15);
        const Decimal cost = item[towar::CENA_WAZ];
        books_.addLine(issue, item, quantity, cost);
        books_.addLine(receipt, target[place], quantity, cost);
        --count;
    }
}

void History::production() {
    std::vector<Row>& goods = registers_.warehouses[0];
    const Registers::Norm& norm = dice_.pick(registers_.norms);
    Decimal quantity = dice_.between(2, 10);
    Decimal cost;
    for (const int substrate : norm.substrates) {
        quantity = std::min(quantity, goods[substrate][towar::STAN]);
        cost += goods[substrate][towar::CENA_WAZ];
    }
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
    const auto [corrected, goods] = std::exchange(correctable, {});
    if (!corrected || (*goods)[towar::STAN] < 1) return;
    Document& document = books_.takeBack(*corrected, day_, *goods);
    ++documents_;
    if (document.header[header::SYMBOL] == "KWZ") {
        books_.settle(document, invoice_series::salesCorrections);
    } else {
        document.header[obrotyd::LFAKT] = true;
        document.header[obrotyd::FAKTURA] = "K" + corrected->header[obrotyd::FAKTURA];
        document.header[obrotyd::DATA_FAKT] = day_;
    }
    book(document);
}

void History::ordersAndOffers() {
    const int realised = 35 * scale_;
    const std::int64_t days = today() - firstDay_ - 30;
    for (int i = 0; i < realised; ++i) {
        const Date date = firstDay_ + static_cast<int>(days * i / realised);
        order(i % 5 == 4 ? "ZD" : "ZO", date).header[header::ZREALIZ] = true;
        if (i % 3 == 0) order("OF", date).header[header::ZREALIZ] = dice_.chance(50);
    }
    const int open = 5 * scale_;
    for (int i = 0; i < open; ++i) {
        const Date date = today() - 20 + 20 * i / open;
        order("OF", date);
        Document& document = order(i % 5 == 4 ? "ZD" : "ZO", date);
        if (i % 5 > 1) continue;
        document.header[zamowd::ZAREZERW] = true;
        for (const Row& line : document.lines) {
            std::vector<Row>& goods = registers_.warehouses[0];
            Row& item = *std::ranges::find(goods, line[line::INDEX], [](const Row& row) { return row[towar::INDEX]; });
            item[towar::REZERWA] += line[line::ILOSC];
        }
    }
}

Document& History::order(const Symbol& symbol, Date date) {
    const bool purchase = symbol == "ZD";
    day_ = date;
    Document& document = books_.open(symbol, date, purchase ? supplier() : customer());
    document.header[header::TERMIN] = date + dice_.between(14, 35);
    for (int count = dice_.between(1, 9); count > 0; --count) {
        Row& item = inStock(registers_.warehouses[0]);
        books_.addLine(document, item, upTo(item, 10), purchase ? item[towar::CENA_ZAK] : salePrice(item));
    }
    return document;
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
    const int left = documentCount_ - documents_ + 1;
    const int missing = documentCount_ * linesToADocument - books_.journalLines();
    return std::max(1, missing / left + (left > 3 ? dice_.between(-3, 4) : 0));
}

const Row& History::customer() {
    return registers_.customers[dice_.favouring(std::ssize(registers_.customers) - 1)];
}

const Row& History::supplier() {
    const auto count = std::ssize(registers_.customers);
    return registers_.customers[count - 2 - dice_.below(count / 10)];
}

std::vector<Row>& History::warehouse() {
    return registers_.warehouses[dice_.chance(60) ? 0 : dice_.between(1, 2)];
}

/// Purchases outweigh sales, so a warehouse is never empty.
Row& History::inStock(std::vector<Row>& goods) {
    while (true) {
        Row& item = goods[dice_.favouring(std::ssize(goods))];
        if (item[towar::STAN] >= 1) return item;
    }
}

Decimal History::upTo(const Row& goods, int most) {
    return std::min(goods[towar::STAN], Decimal(dice_.between(1, most)));
}

/// Prices have risen a little every year.
Decimal History::salePrice(const Row& goods) const {
    return zaokraglij(goods[towar::CENA] * (100 - 4 * (today().year() - day_.year())) / 100, 2);
}

}  // namespace sp::demo
