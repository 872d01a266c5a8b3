#include "orders/order_lines_grid.h"

#include "data/document_fields.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "lines/line_views.h"
#include "suite/business/document_values.h"

namespace sp {
namespace {

/// A cell of the line; none on the blank row.
template <class Read>
auto ofLine(Read read) {
    return [read = std::move(read)](const NumberedLine& shown) { return shown.row ? Cell(read(*shown.row)) : Cell(); };
}

template <class T>
auto stored(const Field<T>& field) {
    return ofLine([field](const Row& line) { return line[field]; });
}

}  // namespace

OrderLinesGrid::OrderLinesGrid() {
    using namespace line;
    const auto discounted =
        ofLine([](const Row& line) { return FunkcjeSpichrzu::cenaPoRabacie(line[CENA], line[RABAT]); });
    const auto rate = ofLine(
        [this](const Row& line) { return FunkcjeSpichrzu::stawkaVAT(line[STAWKAVAT], dDataVat_, nTypTransakcji_); });
    const auto value = ofLine([](const Row& line) { return FunkcjeSpichrzu::wartosc(line); });
    setColumns({
        {"Lp", 3, &NumberedLine::number, {.frozen = true}},
        {"Spi", 3, stored(SPICHRZ)},
        {"Indeks", 16, stored(INDEX)},
        {"Cena", 11, stored(CENA), {.decimals = settings().SpichrzIMPP}},
        {"Rabat", 6, stored(RABAT)},
        {"Cena z rabatem", 11, discounted, {.decimals = settings().SpichrzIMPP}},
        {"Ilość", 10, stored(ILOSC), {.decimals = settings().IloscIMPP}},
        {"JM", 5, stored(JM)},
        {"Wartość", 13, value},
        {"Stawka VAT", 7, rate, {.right = true}},
        {"Nazwa", 30, stored(NAZWA)},
    });
    showColumn("Stawka VAT", oFirma().CzyWVAT);
    setRows({NumberedLine()});
}

void OrderLinesGrid::aktualizuj(const DocumentKey& key) {
    std::vector<NumberedLine> lines;
    if (key.number != 0 && key.year != 0) {
        if (const std::optional<Row> header = findHeader(key)) followHeader(*header);
        for (Row& row : linesOf(key).all()) lines.push_back({std::move(row), static_cast<int>(lines.size()) + 1});
    }
    if (lines.empty()) lines.emplace_back();

    const bool positionGone = position() >= std::ssize(lines);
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

std::optional<Row> OrderLinesGrid::currentLine() const {
    const std::optional<NumberedLine> shown = current();
    return shown ? shown->row : std::nullopt;
}

}  // namespace sp
