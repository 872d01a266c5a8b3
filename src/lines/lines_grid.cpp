/*
 * Shows the stored lines of one document, with columns and headings that depend on its symbol.
 * `aktualizuj` takes the VAT date, transaction type and price basis from the header, reads the
 * lines, and ends in `zmianaKolumn`, which shows or hides columns and renames them. The cell
 * functions built once in the constructor read the VAT date and transaction type from the grid
 * object, so those must be set before the rows are. Columns are addressed by the captions given in
 * `columns()`, even after their visible headings have changed.
 */
#include "lines/lines_grid.h"

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "lines/line_views.h"
#include "platform/values/text.h"
#include "suite/business/document_values.h"
#include "suite/business/vat.h"

namespace sp {
namespace {

// Documents that get the "po korekcie" columns once a correction of them exists.
constexpr SymbolGroup correctable{"WZ", "WZ+", "PZ", "FA", "FA+", "FZ", "RR", "FP"};
constexpr SymbolGroup headedAsCorrections{"KWZ", "KPZ", "KFA", "KFZ", "KRR", "KFP"};
// "KFP" is missing here though it is headed as a correction, so its price cell shows `CENA`
// unreduced and its discount comes from `RABAT`.
constexpr SymbolGroup showingPriceChange{"KWZ", "KPZ", "KFA", "KFZ", "KRR"};
constexpr SymbolGroup showingDiscount{"WZ", "WZ+", "FA", "FA+", "PZ", "RR", "FP"};

bool showsPriceChange(const Row& line) {
    return Symbol(line[obrotyt::SYMBOL]).in(showingPriceChange);
}

Decimal discountOf(const Row& line) {
    return line[showsPriceChange(line) ? obrotyt::RABAT_RZ : obrotyt::RABAT];
}

Cell priceCell(Decimal price) {
    return {price, settings().SpichrzIMPP};
}

// The field is captured by value, because the returned function lives on in the column after this
// call ends.
auto price(const Field<Decimal>& field) {
    return [field](const ShownLine& line) { return priceCell(line.row[field]); };
}

auto quantity(const Field<Decimal>& field) {
    return [field](const ShownLine& line) {
        return Cell(line.row[field],
                    line.row[obrotyt::SYMBOL] == "PR" ? settings().ProdukcjaIMPP : settings().IloscIMPP);
    };
}

auto words(const Field<std::string>& field) {
    return [field](const ShownLine& line) { return text::trim(text::blankLineBreaks(line.row[field])); };
}

}  // namespace

PrzegladarkaDokumentow::PrzegladarkaDokumentow(GoodsDetails details)
    : lPokazujEAN13_(details == GoodsDetails::Yes && Opcje().SpichrzPozycjePokazujEAN13),
      lPokazujPKWiU_(details == GoodsDetails::Yes && Opcje().SpichrzPozycjePokazujPKWiU) {
    setColumns(columns());
    showColumn("Opis", Opcje().SpichrzPozycjePokazujOpis);
    showColumn("Symbol PKWIU PKOB", lPokazujPKWiU_);
    showColumn("EAN-13", lPokazujEAN13_);
    showColumn("Stawka VAT", oFirma().CzyWVAT);
    showColumn("Stawka VAT PK", oFirma().CzyWVAT);
    showEmptyRow();
    firstRowWhenPlaceGone();
    rememberLayout("PrzegladarkaDokumentow");
}

std::vector<Column<ShownLine>> PrzegladarkaDokumentow::columns() const {
    using namespace obrotyt;
    // Captures `this` and not the date or type, because the columns are built before any document
    // is read; each cell then uses the values of the current document.
    const auto rate = [this](const Field<int>& field) {
        return [this, field](const ShownLine& line) {
            return FunkcjeSpichrzu::stawkaVAT(line.row[field], dDataVAT_, nTypTransakcji_);
        };
    };
    // For a price correction the cell holds the difference: `CENA` 12.00 and `CENA_RZ` 10.00 give
    // 2.00. Other lines subtract 0 and show `CENA` itself.
    const auto priceOrChange = [](const ShownLine& line) {
        return priceCell(line.row[CENA] - (showsPriceChange(line.row) ? line.row[CENA_RZ] : 0));
    };
    // Starts from the full `CENA`, not from the difference shown under "Cena", so on a correction
    // the two cells do not derive from each other.
    const auto discounted = [](const ShownLine& line) {
        return priceCell(FunkcjeSpichrzu::cenaPoRabacie(line.row[CENA], discountOf(line.row)));
    };
    return {
        {"Lp", 3, rowNumber, {.frozen = true}},
        {"Spi", 3, words(SPICHRZ)},
        {"Nazwa", 50, words(NAZWA)},
        {"Opis", 30, words(OPIS)},
        {"Cena", 11, priceOrChange},
        {"Rabat", 6, [](const ShownLine& line) { return discountOf(line.row); }},
        {"Cena z rabatem", 11, discounted},
        {"Ilość", 10, quantity(ILOSC)},
        {"JM", 5, words(JM)},
        {"Wartość", 13, [](const ShownLine& line) { return FunkcjeSpichrzu::wartosc(line.row); }},
        {"Stawka VAT", 7, rate(STAWKAVAT), {.right = true}},
        {"Indeks", 16, words(INDEX)},
        {"Cena po korekcie", 11, price(CENA_RZ)},
        {"Ilość po korekcie", 11, quantity(ILOSC_RZ)},
        {"Stawka VAT PK", 7, rate(STAWKA_RZ), {.right = true}},
        {"Cena zakupu", 11, price(CENA_WAZ)},
        {"Symbol PKWIU PKOB", 12, &ShownLine::classification},
        {"EAN-13", 13, &ShownLine::barcode},
    };
}

void PrzegladarkaDokumentow::aktualizuj(const DocumentKey& key) {
    key_ = key;
    // One missing part of the key is enough to clear the rows. `key_` is already replaced by then,
    // so `key()` answers the incomplete key.
    if (key.symbol.empty() || key.number == 0 || key.year == 0) return setRows({});

    // Today's date serves until a stored header supplies its own. Without a header, `lCenyBrutto_`
    // keeps what `zmianaKolumn` last set.
    dDataVAT_ = today();
    bool corrected = false;
    if (const auto header = findHeader(key)) {
        dDataVAT_ = (*header)[obrotyd::DATA_DOK];
        nTypTransakcji_ = (*header)[obrotyd::TYP_FAKT];
        lCenyBrutto_ = (*header)[obrotyd::CENA_BRT];
        // If the corrected document's header cannot be found, the correction's own date stays in
        // force.
        if (const auto source = DocumentKey::correctedBy(*header); source && key.symbol.in(headedAsCorrections)) {
            if (const auto row = findHeader(*source)) dDataVAT_ = (*row)[obrotyd::DATA_DOK];
        }
        corrected = key.symbol.in(correctable) && correctionsOf(key).exists();
    }
    // Comes after the header fields are set, since the rate cells depend on them.
    setRows(readLines());
    zmianaKolumn(key.symbol, lCenyBrutto_, corrected);
}

void PrzegladarkaDokumentow::follow(const std::optional<Row>& header) {
    aktualizuj(header ? DocumentKey::of(*header) : DocumentKey());
}

std::vector<ShownLine> PrzegladarkaDokumentow::readLines() const {
    std::vector<ShownLine> lines;
    for (Row& row : linesOf(key_).all()) {
        ShownLine& line = lines.emplace_back(ShownLine{std::move(row)});
        line.classification = line.row[obrotyt::SWW];
        // Goods are looked up only when they can add something: a barcode to show, or a
        // classification the line lacks while its column is on. With EAN-13 off and PKWiU on, a
        // line with its own classification costs no lookup.
        if (!lPokazujEAN13_ && !(lPokazujPKWiU_ && line.classification.empty())) continue;
        if (const auto goods = findGoods(GoodsKey::of(line.row))) {
            // The line's own classification wins over the one in the goods record. When the goods
            // are not found, the barcode stays empty.
            if (line.classification.empty()) line.classification = (*goods)[towar::SWW];
            line.barcode = (*goods)[towar::EAN13];
        }
    }
    return lines;
}

void PrzegladarkaDokumentow::zmianaKolumn(const Symbol& symbol, bool gross, bool corrected) {
    // Also for the document whose header is yet to be stored.
    lCenyBrutto_ = gross;
    // Internal invoices show VAT even in a firm that does not pay it.
    const bool vat = oFirma().CzyWVAT || symbol.in(symbols::internalInvoices);
    const bool correction = symbol.in(headedAsCorrections);
    // The second set of price, quantity and rate: "KFA" has it at once, "FA" only when `corrected`
    // is set.
    const bool twins = correction || (corrected && symbol.in(correctable));

    showColumn("Stawka VAT", vat && (correction || symbol.in(correctable)));
    showColumn("Cena po korekcie", twins);
    showColumn("Ilość po korekcie", twins);
    showColumn("Stawka VAT PK", twins && vat);
    showColumn("Rabat", symbol.in(showingDiscount));
    showColumn("Cena z rabatem", symbol.in(showingDiscount));
    showColumn("Cena zakupu", symbol.in(symbols::customerIssues));

    ustawNaglowek("Cena", correction ? "Korekta ceny o kwotę" : withBasis("Cena", gross, vat));
    ustawNaglowek("Ilość", correction ? "Korekta o ilość" : "Ilość");
    ustawNaglowek("Wartość", withBasis(correction ? "Korekta wartości" : "Wartość", gross, vat));
    ustawNaglowek("Stawka VAT", gross ? "W tym VAT" : "Stawka VAT");
    // The same field is read in two directions: on a correction `CENA_RZ` is the price before it,
    // on a corrected document the price after it. The quantity heading below follows the same
    // rule.
    ustawNaglowek("Cena po korekcie", correction ? "Cena przed korektą" : "Cena po korekcie");
    ustawNaglowek("Ilość po korekcie", correction ? "Ilość przed korektą" : "Ilość po korekcie");
    ustawNaglowek("Stawka VAT PK", gross ? "W tym VAT PK" : "Stawka VAT PK");
}

std::optional<Row> PrzegladarkaDokumentow::currentLine() const {
    // A negative index means that no line is current, as on the empty row.
    const int index = currentIndex();
    return index < 0 ? std::nullopt : std::optional(rows()[index].row);
}

bool PrzegladarkaDokumentow::goTo(RowId line) {
    return seek([line](const ShownLine& shown) { return shown.row.id() == line; });
}

}  // namespace sp
