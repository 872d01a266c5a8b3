/*
 * Turns settings and row values into the column formats, texts and colours that reports share,
 * reading the settings anew at each call.
 */
#include "reports/cells.h"

#include "data/settings.h"
#include "platform/values/text.h"

namespace sp {

// Takes the larger of the two settings: with 2 and 4, quantities show 4 decimals.
int reportedQuantityDecimals() {
    return std::max(settings().IloscIMPP, settings().ProdukcjaIMPP);
}

ColumnOptions quantityColumn() {
    return {.decimals = reportedQuantityDecimals()};
}

ColumnOptions priceColumn() {
    return {.decimals = settings().SpichrzIMPP};
}

std::string percentText(std::optional<Decimal> percent) {
    return percent ? percent->fixed(2, ',') + "%" : "Brak";
}

Date invoiceDateOf(const StatementRow& row) {
    return text::blank(row.invoice()) ? Date() : row.header->invoiceDate;
}

RowColors totalRowColors() {
    return {.background = Opcje().tabelaBezKoloru ? Color{255, 255, 255} : Color{91, 192, 222}};
}

std::string defaultWarehouseInWords() {
    return "Spichrz " + text::trim(settings().cDomyslnySpichrz) + " " + settings().cDomyslnySpichrzNazwa;
}

}  // namespace sp
