#pragma once

#include <array>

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

    Document& open(const Symbol& symbol, const Row& customer);
    void book(Document& document);
    int lineCount();
    const Row& customer();
    const Row& supplier();
    std::vector<Row>& warehouse();
    Row& inStock(std::vector<Row>& goods);
    Decimal upTo(const Row& goods, int most);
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
};

}  // namespace sp::demo
