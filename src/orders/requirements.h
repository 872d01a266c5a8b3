#pragma once

// What must still be produced or bought for the open customer orders. Orders are served in the order of their
// realisation dates, from today's stock and from the supplier orders that are due by then.

#include <unordered_map>

#include "data/keys.h"

namespace sp {

/// What the plan is worked out from.
struct PlanningData {
    struct Quantity {
        GoodsKey goods;
        Decimal quantity;
    };
    struct OpenOrder {
        DocumentKey key;
        Date due;
        std::string customer;
        std::vector<Quantity> lines;
    };
    struct Goods {
        std::string name;
        std::string unit;
        /// Reservations are not taken off: the orders that made them are in the plan themselves.
        Decimal stock;
    };

    /// Customer and supplier orders together, by their dates.
    std::vector<OpenOrder> orders;
    /// What is not here, a service or a deleted item, has no stock and gets no row.
    std::unordered_map<GoodsKey, Goods> goods;
    /// The substrates of one unit of each product.
    std::unordered_map<GoodsKey, std::vector<Quantity>> norms;
};

struct PlanningOptions {
    /// Whether rows are told apart by the date, and by the customer.
    bool lDaty = true;
    bool lKontrahenci = true;
    /// Only this order gets rows; those due earlier still take their share first.
    std::optional<DocumentKey> only;
};

struct Requirement {
    enum class Source { Stock, Production, Purchase };

    Date date;
    std::string customer;
    GoodsKey goods;
    Source source = Source::Stock;
    std::string name;
    std::string unit;
    Decimal quantity;
    /// Every portion of the quantity, with the order that needs it.
    std::string requiredBy;
};

PlanningData readPlanningData();

/// Sorted by date, customer, goods and source.
std::vector<Requirement> planRequirements(const PlanningData& data, const PlanningOptions& options);

/// The decimals of the plan's quantities, among which are those of production.
int requirementDecimals();

}  // namespace sp
