/*
 * Splits the invoice number of a header into parts that the storage can sort by, and assigns the
 * invoice to a series. The formats are shared state: useNumberFormats replaces them as a whole,
 * and both the reading functions and the computed fields use whatever was set last. The computed
 * fields of a row share one reading through a small memo. The stamp of the formats is stored
 * beside the parts, so that rows read by other formats can be told apart.
 */
#include "data/invoice_numbers.h"

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/symbol.h"

namespace sp {
namespace {

struct Formats {
    std::map<int, NumberFormat> byYear;
    // Stays 0 until formats are set, and when the given map is empty.
    int stamp = 0;
};

Formats formats;

std::optional<InvoiceNumber> readByDefaults(std::string_view text) {
    static const NumberFormat yearly(NumberFormat::yearly);
    static const NumberFormat monthly(NumberFormat::monthly);
    // A text that fits both defaults is read as a yearly number.
    const auto number = yearly.parse(text);
    return number ? number : monthly.parse(text);
}

// The first test that fits decides, so their order matters: a sale with LPARA set goes to the
// receipts, not to the sales.
int seriesOf(const Row& header) {
    const Symbol symbol = header[obrotyd::SYMBOL];
    if (header[obrotyd::FAKTURA].empty()) return invoice_series::none;
    if (symbol.in(symbols::proFormaInvoices)) return invoice_series::proForma;
    if (symbol.in(symbols::internalInvoices)) return invoice_series::internal;
    if (header[obrotyd::LPARA]) return invoice_series::receipts;
    if (header[obrotyd::FAKTURA_DN]) return invoice_series::none;
    if (symbol.in(symbols::farmerInvoices)) return invoice_series::farmer;
    if (symbol.in(symbols::advanceInvoices)) return invoice_series::advance;
    if (symbol.in(symbols::sales)) return invoice_series::sales;
    return symbol.in(symbols::salesCorrections) ? invoice_series::salesCorrections : invoice_series::none;
}

/// A document of December may be invoiced in January, and then its number belongs to the new year.
const InvoiceNumber& numberOf(const Row& header) {
    // Four fields of a row ask in turn.
    static struct {
        std::string text;
        int year = -1;
        int stamp = 0;
        InvoiceNumber number;
    } last;

    const std::string& text = header[obrotyd::FAKTURA];
    const Date issued = header[obrotyd::DATA_FAKT];
    // An invoice dated 3 January 2025 on a document whose ROK is 2024 is read as one of 2025.
    // Without a date ROK decides.
    const int year = issued.empty() ? header[obrotyd::ROK] : issued.year();
    // New formats change the stamp, and that makes the kept reading stale even for the same text
    // and year.
    if (text != last.text || year != last.year || formats.stamp != last.stamp) {
        last = {text, year, formats.stamp, readIssuedNumber(text, year)};
    }
    // The reference is good until the next reading replaces it, so callers take their part at
    // once.
    return last.number;
}

}  // namespace

void useNumberFormats(const std::map<int, std::string>& formatsByYear) {
    formats = {};
    std::uint32_t hash = 0;
    for (const auto& [year, pattern] : formatsByYear) {
        formats.byYear.emplace(year, NumberFormat(pattern));
        // Years and patterns enter in the order of the map, so the same formats give the same
        // stamp in a later run and stored stamps stay comparable.
        for (const unsigned char letter : std::to_string(year) + pattern) hash = (hash ^ letter) * 16777619U;
    }
    formats.stamp = static_cast<int>(hash % 1'000'000'000);
}

InvoiceNumber readInvoiceNumber(std::string_view text, int year) {
    const auto own = formats.byYear.find(year);
    // A year without a format of its own goes to the defaults first, ahead of the formats of other
    // years.
    if (const auto number = own == formats.byYear.end() ? readByDefaults(text) : own->second.parse(text)) {
        return *number;
    }
    for (const auto& [other, format] : formats.byYear) {
        if (const auto number = format.parse(text)) return *number;
    }
    return readByDefaults(text).value_or(InvoiceNumber{});
}

InvoiceNumber readIssuedNumber(std::string_view text, int year) {
    InvoiceNumber number = readInvoiceNumber(text, year);
    // Free text takes the year as well, with number 0.
    if (number.year == 0) number.year = year;
    return number;
}

std::vector<Computed> invoiceNumberFields() {
    return {
        {obrotyd::FAKT_SERIA, seriesOf},
        {obrotyd::FAKT_ROK, [](const Row& header) { return numberOf(header).year; }},
        {obrotyd::FAKT_MIES, [](const Row& header) { return numberOf(header).month; }},
        {obrotyd::FAKT_NR, [](const Row& header) { return numberOf(header).number; }},
        {obrotyd::FAKT_CZLON, [](const Row& header) { return numberOf(header).thirdPart; }},
        {obrotyd::FAKT_WZOR, [](const Row&) { return formats.stamp; }},
    };
}

int numberFormatsStamp() {
    return formats.stamp;
}

}  // namespace sp
