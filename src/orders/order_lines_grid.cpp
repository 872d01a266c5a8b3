/*
 * Shows the lines of one document and adapts the headings and VAT rates to its header. A refresh
 * goes from key to header to lines: the header's date, transaction type and price basis are taken
 * over first, then the rows are replaced.
 */
#include "orders/order_lines_grid.h"

#include "data/document_fields.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "lines/line_views.h"
#include "suite/business/document_values.h"

namespace sp {

OrderLinesGrid::OrderLinesGrid() {
    using namespace line;
    const auto discounted = [](const Row& line) { return FunkcjeSpichrzu::cenaPoRabacie(line[CENA], line[RABAT]); };
    // Reads the members each time a cell is worked out, so one set of columns serves whichever
    // document followHeader() saw last.
    const auto rate = [this](const Row& line) {
        return FunkcjeSpichrzu::stawkaVAT(line[STAWKAVAT], dDataVat_, nTypTransakcji_);
    };
    setColumns({
        {"Lp", 3, rowNumber, {.frozen = true}},
        {"Spi", 3, SPICHRZ},
        {"Indeks", 16, INDEX},
        {"Cena", 11, CENA, {.decimals = settings().SpichrzIMPP}},
        {"Rabat", 6, RABAT},
        {"Cena z rabatem", 11, discounted, {.decimals = settings().SpichrzIMPP}},
        {"Ilość", 10, ILOSC, {.decimals = settings().IloscIMPP}},
        {"JM", 5, JM},
        {"Wartość", 13, [](const Row& line) { return FunkcjeSpichrzu::wartosc(line); }},
        {"Stawka VAT", 7, rate, {.right = true}},
        {"Nazwa", 30, NAZWA},
    });
    showColumn("Stawka VAT", oFirma().CzyWVAT);
    showEmptyRow();
}

void OrderLinesGrid::aktualizuj(const DocumentKey& key) {
    if (key.number == 0 || key.year == 0) return setRows({});
    // Comes before setRows(), so that the new rows are not shown with the previous document's VAT
    // date and transaction type.
    if (const std::optional<Row> header = findHeader(key)) followHeader(*header);

    std::vector<Row> lines = linesOf(key).all();
    // Worked out before the lines are moved away. Position 3 with 3 rows left is past the last
    // one, 2, and goes back to 0.
    const bool positionGone = !lines.empty() && position() >= std::ssize(lines);
    setRows(std::move(lines));
    if (positionGone) setPosition(0);
}

void OrderLinesGrid::follow(const std::optional<Row>& header) {
    aktualizuj(header ? DocumentKey::of(*header) : DocumentKey());
}

void OrderLinesGrid::followHeader(const Row& header) {
    dDataVat_ = header[header::DATA_DOK];
    nTypTransakcji_ = header[header::TYP_FAKT];

    const bool gross = header[header::CENA_BRT];
    ustawNaglowek("Cena", withBasis("Cena", gross));
    ustawNaglowek("Cena z rabatem", withBasis("Cena", gross) + "\npo rabacie");
    ustawNaglowek("Wartość", withBasis("Wartość", gross));
}

}  // namespace sp
