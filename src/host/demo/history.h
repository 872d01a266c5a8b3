#pragma once

#include <array>

#include "conversion/advances.h"
#include "data/goods_tables.h"
#include "data/order_tables.h"

#include "host/demo/books.h"
#include "host/demo/dice.h"

namespace sp::demo {

/// What the firm trades in and with whom. The other warehouses keep the first goods of the main one.
struct Registers {
    std::array<std::vector<Row>, 3> warehouses;
    std::vector<Row> services;
    std::vector<Row> customers;
    /// Places in the main warehouse; one unit of the product takes one of each substrate.
    struct Norm {
        int product;
        std::array<int, 3> substrates;
    };
    std::vector<Norm> norms;
    /// The service on which advances are invoiced and deducted.
    Row advanceService{towar::table};
    /// Those of the orders, made as the history goes.
    std::vector<Row> advances;
};

/// Plays five years of trade through, storing the documents and leaving the registers' goods as they stand today.
class History {
public:
    History(Registers& registers, int scale);
    void play();

private:
    /// The last document of its kind that has not been corrected, and the goods of its first line.
    struct Correctable {
        Document* document = nullptr;
        Row* goods = nullptr;
    };

    void openingBalance();
    void nextDocument();
    void sale();
    void purchase();
    void invoice(const Symbol& symbol);
    void internalMove(const Symbol& symbol);
    void transfer();
    void production();
    void correction(Correctable& correctable);
    void ordersAndOffers();
    Document& order(const Symbol& symbol, Date date);

    /// A customer's order on which an advance is paid and invoiced. It is realised once its goods are in stock, with
    /// the advance deducted, and takes its number among the other orders of its year.
    struct OrderWithAdvance {
        Document order;
        const Row* customer = nullptr;
        /// Those of the order's lines.
        std::vector<Row*> goods;
        Row advance{zaliczk::table};
        /// As its invoice states them, once invoiced.
        std::vector<Advance> invoiced;
    };
    bool followOrdersWithAdvances();
    void takeOrderWithAdvance();
    void invoiceAdvance(OrderWithAdvance& taken);
    bool realise(OrderWithAdvance& taken);
    void fileOrdersTakenBy(Date date);

    Document& open(const Symbol& symbol, const Row& customer);
    void book(Document& document);
    int lineCount();
    const Row& customer();
    const Row& supplier();
    std::vector<Row>& warehouse();
    Row& inStock(std::vector<Row>& goods) { return inStock(goods, dice_); }
    Row& inStock(std::vector<Row>& goods, Dice& dice);
    Decimal upTo(const Row& goods, int most) { return upTo(goods, most, dice_); }
    Decimal upTo(const Row& goods, int most, Dice& dice);
    Decimal salePrice(const Row& goods) const;

    Registers& registers_;
    const int scale_;
    const int documentCount_;
    const Date firstDay_;
    Date day_;
    Dice dice_{2};
    Books books_;
    int documents_ = 0;
    Correctable lastSale_;
    Correctable lastPurchase_;
    /// Their own dice, which leaves the throws of the other documents as they were.
    Dice advanceDice_{5};
    std::deque<OrderWithAdvance> ordersWithAdvances_;
    std::size_t unfiledOrders_ = 0;
    std::vector<OrderWithAdvance*> inProgress_;
};

}  // namespace sp::demo
