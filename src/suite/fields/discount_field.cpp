/*
 * Sets up a percentage field that accepts negatives; its `refusal` answers a message for values
 * that `discountAllowed` rejects, or nothing.
 */
#include "suite/fields/discount_field.h"

#include "suite/business/document_values.h"

namespace sp {

PoleRabatu::PoleRabatu() : PoleZlotowki({.digits = 3, .negative = true, .unit = "%"}) {
    refusal = [](Decimal typed) -> std::optional<std::string> {
        if (discountAllowed(typed)) return std::nullopt;
        return std::string(discountAboveWhole);
    };
}

}  // namespace sp
