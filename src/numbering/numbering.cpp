#include "numbering/numbering.h"

#include <algorithm>

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/invoice_numbers.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "suite/business/invoice_number.h"

namespace sp {
namespace {

Query keysOf(const Table& headers, const NumberSequence& sequence, const Symbol& symbol) {
    using namespace document_key;
    return from(headers).where(ROK == sequence.year && SYMBOL == symbol.text() && MIESIAC == sequence.month);
}

template <const Table& headers>
std::vector<Query> ownKeys(const NumberSequence& sequence) {
    return {keysOf(headers, sequence, sequence.symbol)};
}

/// A joined document keeps clear of the plain ones too, but they do not keep clear of it.
std::vector<Query> documentKeys(const NumberSequence& sequence) {
    std::vector<Query> keys = ownKeys<obrotyd::table>(sequence);
    if (sequence.symbol.in(symbols::joined))
        keys.push_back(keysOf(obrotyd::table, sequence, sequence.symbol.sequence()));
    return keys;
}

void addInvoices(std::vector<Query>& holders, int series, const NumberSequence& sequence) {
    using namespace obrotyd;
    Query year = from(table).where(FAKT_SERIA == series && FAKT_ROK == sequence.year);
    if (oFirma().innyCzlon && series != invoice_series::proForma && series != invoice_series::internal) {
        year = year.where(FAKT_CZLON == text::trim(sequence.thirdPart));
    }
    if (NumerFaktury::preferowanaNumeracja(sequence.year) != 0) {
        holders.push_back(year.where(FAKT_MIES == sequence.month));
    } else {
        // Apart, so that the first is a seek; the second has rows only when the format lost its month during the year.
        // Looking first whether it has any spares the server planning a range on every call.
        holders.push_back(year.where(FAKT_MIES == 0));
        if (const Query monthly = year.where(FAKT_MIES > 0); monthly.exists()) holders.push_back(monthly);
    }
}

template <int series>
std::vector<Query> invoices(const NumberSequence& sequence) {
    std::vector<Query> holders;
    addInvoices(holders, series, sequence);
    return holders;
}

std::vector<Query> vatInvoices(const NumberSequence& sequence) {
    const bool shared = settings().WspolnaNumeracjaWZ;
    std::vector<Query> holders;
    if (shared || sequence.symbol.in(symbols::sales)) addInvoices(holders, invoice_series::sales, sequence);
    if (shared || sequence.symbol.in(symbols::salesCorrections)) {
        addInvoices(holders, invoice_series::salesCorrections, sequence);
    }
    return holders;
}

/// An invoice made from a receipt keeps the receipt's number in `PARAGON`. The number stays taken, for the invoice
/// may be cancelled and the receipt come back.
std::vector<Numeracja::Kept> invoicedReceipts(const NumberSequence& sequence) {
    using namespace obrotyd;
    // A receipt may be dated a little outside the period that numbered it: the dates only narrow the search, and the
    // number read as the storage read it before the invoice decides.
    const Date first(sequence.year - 1, 12, 1);
    const Date last(sequence.year + 1, 1, 31);
    if (first.empty() || last.empty()) return {};
    // The symbol is tested here, or a planner might prefer its index, which holds most of the rows.
    const Query invoiced = from(table).where(between(DATA_PARA, first, last)).only({SYMBOL, PARAGON, DATA_PARA});
    const bool monthly = NumerFaktury::preferowanaNumeracja(sequence.year) != 0;
    const std::string thirdPart = text::trim(sequence.thirdPart);
    std::vector<Numeracja::Kept> kept;
    for (const Row& row : invoiced.rows()) {
        if (!Symbol(row[SYMBOL]).in(symbols::soldOnReceipt)) continue;
        const InvoiceNumber number = readIssuedNumber(row[PARAGON], row[DATA_PARA].year());
        if (number.number == 0 || number.year != sequence.year) continue;
        if (monthly && number.month != sequence.month) continue;
        if (oFirma().innyCzlon && text::trim(number.thirdPart) != thirdPart) continue;
        kept.push_back({row.id(), number.number});
    }
    return kept;
}

std::optional<int> inRange(int number) {
    return number <= highestNumber ? std::optional(number) : std::nullopt;
}

}  // namespace

const Numeracja NumeracjaDokumentowSpichrzu(documentKeys, document_key::NUMER);
const Numeracja NumeracjaZamowien(ownKeys<zamowd::table>, document_key::NUMER);
const Numeracja NumeracjaOfert(ownKeys<ofertad::table>, document_key::NUMER);

const Numeracja NumeracjaFaktur(vatInvoices, obrotyd::FAKT_NR);
const Numeracja NumeracjaFakturProForma(invoices<invoice_series::proForma>, obrotyd::FAKT_NR);
const Numeracja NumeracjaFakturRR(invoices<invoice_series::farmer>, obrotyd::FAKT_NR);
const Numeracja NumeracjaFakturWewnetrznych(invoices<invoice_series::internal>, obrotyd::FAKT_NR);
const Numeracja NumeracjaFakturZaliczkowych(invoices<invoice_series::advance>, obrotyd::FAKT_NR);
const Numeracja NumeracjaParagonow(invoices<invoice_series::receipts>, obrotyd::FAKT_NR, invoicedReceipts);

std::vector<Numeracja::Kept> Numeracja::keptNumbers(const NumberSequence& sequence) const {
    return keepers_ ? keepers_(sequence) : std::vector<Kept>{};
}

std::optional<int> Numeracja::pierwszyWolny(const NumberSequence& sequence, int start) const {
    std::vector<int> used;
    for (const Query& holders : holders_(sequence)) {
        for (const Row& row : holders.where(number_ >= start).only({number_}).rows()) used.push_back(row[number_]);
    }
    for (const Kept& held : keptNumbers(sequence)) {
        if (held.number >= start) used.push_back(held.number);
    }
    std::ranges::sort(used);
    int free = start;
    for (const int number : used) free += number == free;
    return inRange(free);
}

std::optional<int> Numeracja::kolejnyWolny(const NumberSequence& sequence) const {
    int next = 1;
    // A freely typed number may read as a longer one, which must not end the sequence.
    for (const Query& holders : holders_(sequence)) {
        next = std::max(next, holders.where(number_ <= highestNumber).nextFree(number_));
    }
    for (const Kept& held : keptNumbers(sequence)) {
        if (held.number <= highestNumber) next = std::max(next, held.number + 1);
    }
    return inRange(next);
}

bool Numeracja::wolny(const NumberSequence& sequence, int number, RowId except) const {
    for (const Query& holders : holders_(sequence)) {
        for (const Row& row : holders.where(number_ == number).only({number_}).rows()) {
            if (row.id() != except) return false;
        }
    }
    return std::ranges::none_of(keptNumbers(sequence),
                                [&](const Kept& held) { return held.number == number && held.row != except; });
}

int Numeracja::requireNext(const NumberSequence& sequence) const {
    if (const auto number = kolejnyWolny(sequence)) return *number;
    throw Failure("Nie można nadać kolejnego numeru dokumentu " + sequence.symbol.text() + " w roku " +
                  std::to_string(sequence.year) + ": numer " + std::to_string(highestNumber) + " jest już zajęty.");
}

const Numeracja& documentNumbering(const Symbol& symbol) {
    if (symbol.in(symbols::orders)) return NumeracjaZamowien;
    return symbol.in(symbols::offers) ? NumeracjaOfert : NumeracjaDokumentowSpichrzu;
}

const Numeracja& invoiceNumbering(const Symbol& symbol) {
    if (symbol.in(symbols::proFormaInvoices)) return NumeracjaFakturProForma;
    if (symbol.in(symbols::internalInvoices)) return NumeracjaFakturWewnetrznych;
    if (symbol.in(symbols::advanceInvoices)) return NumeracjaFakturZaliczkowych;
    return symbol.in(symbols::farmerInvoices) ? NumeracjaFakturRR : NumeracjaFaktur;
}

DocumentKey nextDocumentKey(const NumberSequence& sequence) {
    return {sequence.year, sequence.symbol, sequence.month, documentNumbering(sequence.symbol).requireNext(sequence)};
}

DocumentKey nextDocumentKey(const Symbol& symbol, Date date) {
    return nextDocumentKey({date.year(), symbol, settings().PreferowanaNumeracja == 1 ? date.month() : 0});
}

std::string nextInvoiceNumber(const NumberSequence& sequence) {
    // A third part that the format drops from the text must not choose the sequence either.
    NumberSequence asked = sequence;
    if (!NumberFormat(NumerFaktury::format(asked.year)).has(NumberFormat::Kind::ThirdPart)) asked.thirdPart.clear();
    const int number = invoiceNumbering(asked.symbol).requireNext(asked);
    return NumerFaktury::zrob(asked.year, asked.month, number, asked.thirdPart);
}

std::string nextInvoiceNumber(const Symbol& symbol, Date date, const std::string& thirdPart) {
    return nextInvoiceNumber({date.year(), symbol, date.month(), thirdPart});
}

}  // namespace sp
