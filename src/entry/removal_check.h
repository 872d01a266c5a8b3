#pragma once

#include "data/keys.h"

namespace sp {

/// The first item of which these lines of `OBROTYT` brought in more, all told, than is available now.
std::optional<GoodsKey> firstItemGone(const std::vector<Row>& lines);

/// False when there is such an item, with an error that begins with `refusal` and goes on to name it.
bool goodsStillInStock(const std::vector<Row>& lines, std::string_view refusal);

}  // namespace sp
