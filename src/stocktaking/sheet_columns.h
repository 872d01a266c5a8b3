#pragma once

// How a sheet's rows look in its grid.

#include "platform/ui/grid.h"
#include "stocktaking/sheet.h"

namespace sp {

inline constexpr char sheetWarehouseColumn[] = "Spi";

std::vector<Column<Row>> sheetColumns(SheetMode mode);
/// Marks a shortage and a surplus.
RowColors differenceColors(const Row& row);

}  // namespace sp
