/*
 * Reads a document with its lines and prepares the figures that printouts show. The constructor
 * loads the header, sorts the rows into lines, lines before a correction and substrates, moves the
 * VAT codes to those of the document's date and takes the totals from the raw rows. The remaining
 * methods derive texts, parties and amounts from that loaded state and store nothing back.
 */
#include "suite/printing/stored_document.h"

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/business/customer_data.h"
#include "suite/business/document_values.h"
#include "suite/printing/amounts.h"

namespace sp::printing {
namespace {

// Blank pieces go before the joining, so no separator is left hanging: "12" and "3" give "12/3",
// but "12" and a blank give "12".
std::string joinFilled(std::vector<std::string> pieces, std::string_view separator) {
    std::erase_if(pieces, text::blank);
    return text::join(pieces, separator);
}

// An empty country counts as Poland, which is named only if the setting asks for it; another
// country is shown as it was entered.
std::string shownCountry(const std::string& country) {
    const std::string name = text::lower(country);
    if (!name.empty() && name != "polska" && name != "pl") return country;
    return settings().SpiDrukUstawieniaBiezace.lFakturaDrukujKraj ? "Polska" : "";
}

// Works out the discounted price and the value from quantity, price and discount. It must run
// again after a change to any of the three, or the line would print stale figures.
Line valued(Line line) {
    line.discountedPrice = FunkcjeSpichrzu::cenaPoRabacie(line.price, line.discount);
    line.value = FunkcjeSpichrzu::wartosc(line.quantity, line.price, line.discount);
    return line;
}

Line lineOf(const Row& row, size_t index) {
    return valued({
        .position = static_cast<int>(index) + 1,
        .goods = GoodsKey::of(row),
        .name = row[line::NAZWA],
        .description = row[line::OPIS],
        .classification = row[line::SWW],
        .unit = row[line::JM],
        .quantity = row[line::ILOSC],
        .price = row[line::CENA],
        .discount = row[line::RABAT],
        .vatCode = row[line::STAWKAVAT],
    });
}

// A correction's row holds the change in quantity, and the _RZ column the quantity before it: 10
// before and a change of -2 give 8. The discount is replaced by the earlier one.
Line afterCorrection(const Row& row, size_t index) {
    Line line = lineOf(row, index);
    line.quantity += row[obrotyt::ILOSC_RZ];
    line.discount = row[obrotyt::RABAT_RZ];
    return valued(line);
}

// Starting from the corrected line means that an empty earlier name or description falls back to
// the present one, and that both sides share one discount.
Line beforeCorrection(const Row& row, size_t index) {
    Line line = afterCorrection(row, index);
    if (!row[obrotyt::NAZWA_RZ].empty()) line.name = row[obrotyt::NAZWA_RZ];
    if (!row[obrotyt::OPIS_RZ].empty()) line.description = row[obrotyt::OPIS_RZ];
    line.quantity = row[obrotyt::ILOSC_RZ];
    line.price = row[obrotyt::CENA_RZ];
    line.vatCode = row[obrotyt::STAWKA_RZ];
    return valued(line);
}

// A consumed quantity is stored as negative, so -5 is printed as 5 and the value is worked out
// anew.
Line consumed(const Row& row, size_t index) {
    Line line = lineOf(row, index);
    line.quantity = -line.quantity;
    return valued(line);
}

/// The code that a line's code is summed under.
int codeOnDocumentDate(const Row& header, int lineCode) {
    // Not every header table has a delivery date; a default date is passed in its place.
    const Date delivery = header.table().has(obrotyd::DATA_DOST) ? header[obrotyd::DATA_DOST] : Date();
    return StawkiVat::wDacie(lineCode, delivery, header[header::DATA_DOK]);
}

}  // namespace

Party Party::firm() {
    const CompanySettings& firm = oFirma();
    return {
        .name = firm.nazwaPelna.empty() ? firm.nazwaSkrocona : firm.nazwaPelna,
        .street = joinFilled({firm.ulica, joinFilled({firm.numerDomu, firm.numerLokalu}, "/")}, " "),
        .town = joinFilled({firm.kodPocztowy, firm.miejscowosc}, " "),
        .country = shownCountry(""),
        .taxNumber = firm.nip,
    };
}

std::string Party::address() const {
    return joinFilled({street, town, country}, ", ");
}

// A missing header throws from the initializer list, before any line is read.
StoredDocument::StoredDocument(const DocumentKey& key) : key(key), header(requireHeader(key)) {
    const std::vector<Row> rows = linesOf(key).all();
    for (const Row& row : rows) {
        if (key.symbol.isCorrection()) {
            // The earlier line is added first, while `lines` has not grown yet, so both get the
            // same position. In the reverse order it would be numbered one too high.
            linesBefore.push_back(beforeCorrection(row, lines.size()));
            lines.push_back(afterCorrection(row, lines.size()));
        } else if (key.symbol == "PR" && row[obrotyt::ILOSC_RZ] < 0) {
            substrates.push_back(consumed(row, substrates.size()));
        } else {
            lines.push_back(lineOf(row, lines.size()));
        }
    }
    // The codes are changed only after the lines are built, and substrates keep the code of their
    // row.
    for (std::vector<Line>* group : {&lines, &linesBefore}) {
        for (Line& line : *group) line.vatCode = codeOnDocumentDate(header, line.vatCode);
    }
    // The sums come from the raw rows, so nothing changed in the shown lines, such as a code or a
    // sign, can alter them.
    totals = FunkcjeSpichrzu::sumyDokumentu(header, rows);
}

bool StoredDocument::invoiced() const {
    // The invoice number on a receipt of goods is the supplier's.
    return header.table().has(obrotyd::FAKTURA) && !text::blank(header[obrotyd::FAKTURA]) &&
           !key.symbol.in(symbols::supplierReceipts);
}

std::string StoredDocument::number() const {
    return shortNumber(key);
}

bool StoredDocument::grossPrices() const {
    return header[header::CENA_BRT];
}

std::string StoredDocument::foreignCurrency() const {
    // The lines of an internal invoice made from a supplier's are kept in złoty, whatever its currency.
    const bool keptInZloty = key.symbol.in(symbols::internalInvoices) && !header[obrotyd::FAKTURA_D].empty();
    // An empty result is the sign for złoty that money() and the currency macro test for.
    return Waluta::obca(header[header::WALUTA]) && !keptInZloty ? header[header::WALUTA] : "";
}

std::string StoredDocument::money(Decimal amount) const {
    return amountText(amount) + " " + (foreignCurrency().empty() ? "zł" : foreignCurrency());
}

DocumentTotals StoredDocument::totalsInZloty() const {
    const auto converted = [&](Decimal amount) {
        return Kursy::przelicz(amount, header[header::KURS], foreignCurrency());
    };
    DocumentTotals result;
    // Net and VAT are added up from the converted rates, and the gross from those two, so the
    // printed table adds up. Converting the three totals separately could leave them apart by a
    // rounding.
    for (const RateAmount& rate : totals.rates) {
        result.rates.push_back({rate.code, converted(rate.net), converted(rate.vat)});
        result.net += result.rates.back().net;
        result.vat += result.rates.back().vat;
    }
    result.gross = result.net + result.vat;
    return result;
}

std::string StoredDocument::rateText(int vatCode) const {
    return FunkcjeSpichrzu::stawkaVAT(vatCode, header[header::DATA_DOK], header[header::TYP_FAKT]);
}

// The value follows the document's kind of prices. With gross prices, a value of 123 that holds 23
// of VAT gives a net of 100; with net prices the value is already the net.
RateAmount StoredDocument::amountsOf(const Line& line) const {
    const Decimal vat = StawkiVat::vatOf(line.value, grossPrices(), line.vatCode, header[header::DATA_DOK]);
    return {line.vatCode, grossPrices() ? line.value - vat : line.value, vat};
}

Party StoredDocument::customer() const {
    const CustomerData data = Kontrahent::kopiuj(header);
    // The country code is put in front only where it is lacking: with "PL", the number "123"
    // becomes "PL123" and "PL123" stays. An empty number stays empty instead of turning into a
    // bare code.
    const bool prefixed = data.nip.empty() || data.nip.starts_with(data.nipKod);
    return {
        .name = data.nazwa.empty() ? header[header::NAZWA_SKR] : data.nazwa,
        .street = data.ulica,
        .town = joinFilled({data.kod, data.miejscowosc}, " "),
        .country = shownCountry(data.kraj),
        .taxNumber = prefixed ? data.nip : data.nipKod + data.nip,
    };
}

// The full number is taken to begin with the padded symbol. Cutting off that width and trimming
// leaves "7/2025", and the unpadded symbol goes back in front.
std::string shortNumber(const DocumentKey& key) {
    return key.symbol.text() + " " + text::trim(key.fullNumber().substr(key.symbol.padded().size()));
}

}  // namespace sp::printing
