#pragma once

#include "data/keys.h"

namespace sp {

/// Opens the window "Zaliczki" of a customer order, or says why not. Nothing stands for an order whose header is
/// still being entered.
void zaliczki(const std::optional<DocumentKey>& order);

}  // namespace sp
