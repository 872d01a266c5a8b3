/*
 * Builds a test's data by writing rows straight into the storage, working out stock, totals and
 * invoice numbers on the way. Firm opens the storage on a fixed date and hands out builders whose
 * calls are stored at once. A document builder holds only the key and reads the header anew each
 * time. DocumentBuilder::with recalculates the totals, so line, withLastLine and change end with a
 * call to it, if need be with an empty change.
 */
#include "support/firm.h"

#include "data/currency_tables.h"
#include "data/price_tables.h"
#include "data/production_tables.h"
#include "data/tables.h"
#include "platform/files/preferences.h"
#include "platform/ui/application.h"
#include "suite/business/customer_data.h"
#include "suite/business/document_values.h"
#include "suite/business/invoice_number.h"
#include "suite/registers/dictionaries.h"

namespace sp::test {
namespace {

// The fill runs only for a new row; a row that is found comes back untouched.
Row findOrAdd(const Table& table, const Condition& key, const RowChange& fill) {
    if (const auto found = from(table).where(key).first()) return *found;
    Row row(table);
    fill(row);
    return append(row);
}

Row warehouseRow(const std::string& code) {
    return findOrAdd(spichrz::table, spichrz::SPICHRZ == code, [&](Row& row) {
        row[spichrz::SPICHRZ] = code;
        row[spichrz::OPIS] = "Spichrz " + code;
        row[spichrz::JM] = "szt.";
    });
}

Row itemRow(const GoodsKey& key) {
    return findOrAdd(towar::table, key.matches(), [&](Row& row) {
        // An item in a warehouse not yet registered, such as {"02", "DESKA"}, brings the warehouse
        // along.
        warehouseRow(key.warehouse);
        key.writeTo(row);
        row[towar::NAZWA] = key.index;
        row[towar::JM] = "szt.";
        row[towar::TOWAR] = true;
        row[towar::STAWKAVAT] = vat_code::standard;
    });
}

// The item must exist already. Services, and a firm that keeps no stock, are left as they are.
void addTo(const GoodsKey& key, const Field<Decimal>& figure, Decimal quantity) {
    update(requireGoods(key), [&](Row& goods) {
        if (goods[towar::TOWAR] && oFirma().gospodarkaSpichrzowa) goods[figure] += quantity;
    });
}

DocumentKey nextKey(int year, const Symbol& symbol, int month = 0) {
    // The sequence's symbol and the same symbol with "+" are searched together, so both draw on
    // one run of numbers within a year and month.
    const std::string sequence = symbol.sequence().text();
    const Query numbered = from(headerTable(symbol))
                               .where(header::ROK == year && header::MIESIAC == month &&
                                      oneOf(header::SYMBOL, {sequence, sequence + "+"}));
    return {year, symbol, month, numbered.nextFree(header::NUMER)};
}

bool isJournal(const Symbol& symbol) {
    return &headerTable(symbol) == &obrotyd::table;
}

/// 1 for a product; for a substrate, what one unit of the product above it takes.
Decimal productionFactor(const Row& line) {
    // A substrate of -10 under a product of 4 gives -2.5. The product is the last line above zero
    // among those stored, so this has to run before a further product is added. With no product
    // the quantity itself is the factor.
    if (line[obrotyt::ILOSC] >= 0) return 1;
    const auto product = linesOf(DocumentKey::of(line)).where(obrotyt::ILOSC > 0).last();
    return product ? line[obrotyt::ILOSC] / (*product)[obrotyt::ILOSC] : line[obrotyt::ILOSC];
}

void fillJournalFields(Row& line, const Row& header, const Row& goods, std::optional<Decimal> cost) {
    using namespace obrotyt;
    const Symbol symbol = line[SYMBOL];
    // A line below zero is costed as an issue even where the symbol receives stock, so it takes
    // its prices from the goods.
    const bool received = symbol.stockSign() > 0 && line[ILOSC] > 0;
    // A header without a rate counts as 1. A net price of 10 at a rate of 4.25 gives 42.5 before
    // rounding; a gross price is first brought down to net.
    const Decimal rate = header[header::KURS].isZero() ? Decimal(1) : header[header::KURS];
    const Decimal net = header[header::CENA_BRT] ? FunkcjeSpichrzu::cenaNetto(line[CENA], line[STAWKAVAT]) : line[CENA];
    const Decimal usual = received ? zaokraglij(net * rate, settings().SpichrzIMPP) : goods[towar::CENA_WAZ];

    line[DATA_DOK] = header[header::DATA_DOK];
    // A given cost wins. Otherwise a symbol that moves no stock gets zero here, "WZ+" excepted.
    line[CENA_WAZ] = cost.value_or(symbol.stockSign() == 0 && symbol != "WZ+" ? Decimal() : usual);
    line[CENA_ZAK] = cost.value_or(received ? usual : goods[towar::CENA_ZAK]);
    // These twins hold the line as corrections leave it: they start equal to the line's own
    // values, and DocumentBuilder::change updates them.
    line[ILOSC_RZ] = line[ILOSC];
    line[CENA_RZ] = line[CENA];
    line[RABAT_RZ] = line[RABAT];
    line[STAWKA_RZ] = line[STAWKAVAT];
    // Has to follow the general assignment of ILOSC_RZ, which it replaces with the factor.
    if (symbol == "PR") line[ILOSC_RZ] = productionFactor(line);
}

// Starts from the twins, the state after any earlier correction. ILOSC is not copied, because in a
// correction it holds the difference from ILOSC_RZ, which is nothing until change sets it.
Row correctingLine(const Row& corrected, const DocumentKey& correction) {
    using namespace obrotyt;
    Row line(table);
    correction.writeTo(line);
    line.copy(corrected, {SPICHRZ, INDEX, JM, SWW, CENA_WAZ, ILOSC_RZ, CENA_RZ, RABAT_RZ, STAWKA_RZ});
    line[DATA_DOK] = today();
    line[NAZWA] = line[NAZWA_RZ] = corrected[corrected[NAZWA_RZ].empty() ? NAZWA : NAZWA_RZ];
    line[OPIS] = line[OPIS_RZ] = corrected[corrected[OPIS_RZ].empty() ? OPIS : OPIS_RZ];
    line[CENA] = corrected[CENA_RZ];
    line[STAWKAVAT] = corrected[STAWKA_RZ];
    return line;
}

void describeFirm(CompanySettings& company) {
    company.nazwaSkrocona = "Tartak";
    company.nazwaPelna = "Tartak Sosnówka sp. z o.o.";
    company.ulica = "Leśna";
    company.numerDomu = "7";
    company.kodPocztowy = "16-300";
    company.miejscowosc = "Augustów";
    company.nip = "8461002000";
}

}  // namespace

WarehouseBuilder& WarehouseBuilder::current() {
    // Call name and kind first: the settings take the name and the type as the row has them now.
    changeSettings([this](Settings& changed) {
        changed.cDomyslnySpichrz = row_[spichrz::SPICHRZ];
        changed.cDomyslnySpichrzNazwa = row_[spichrz::OPIS];
        changed.nDomyslnySpichrzTyp = row_[spichrz::TYP];
    });
    return *this;
}

CustomerBuilder& CustomerBuilder::group(const std::string& group) {
    findOrAdd(klientg::table, klientg::GRUPA_K == group, [&](Row& row) { row[klientg::GRUPA_K] = group; });
    return set(klient::GRUPA_K, group);
}

GoodsBuilder& GoodsBuilder::madeOf(const Item& substrate, Decimal quantity) {
    itemRow(substrate);
    // The product is registered once; each further call adds only another line of the norm.
    findOrAdd(produkt::table, key().matchesAsProduct(), [this](Row& row) {
        key().writeAsProduct(row);
        row[produkt::OPIS] = row_[towar::NAZWA];
    });
    Row norm(normyp::table);
    key().writeAsProduct(norm);
    substrate.writeAsSubstrate(norm);
    norm[normyp::ILOSC] = quantity;
    append(norm);
    return *this;
}

GoodsBuilder& GoodsBuilder::priceFor(const std::string& customer, Decimal value, const std::string& change) {
    Row price(cennik::table);
    key().writeTo(price);
    // TYP is set after this loop, so that the loop cannot undo it.
    for (const auto& type : cennik::types) price[type] = price_change::none;
    price[cennik::NAZWA_SKR] = customer;
    price[cennik::TYP] = change;
    price[cennik::CENA] = value;
    append(price);
    return *this;
}

// The change is made on a copy, so that comparing it with the stored header shows whether the test
// touched a total. With net 40 from the lines, a total set to 50 is kept, but the next call finds
// it unchanged and recalculates it. Set such a total last.
DocumentBuilder& DocumentBuilder::with(const RowChange& change) {
    Transaction transaction;
    const Row stored = row();
    Row changed = stored;
    change(changed);
    const DocumentTotals totals = FunkcjeSpichrzu::sumyDokumentu(changed, linesOf(key_).all());
    // A total that the test has set itself stands.
    if (changed[header::WARTOSC_D] == stored[header::WARTOSC_D]) changed[header::WARTOSC_D] = totals.net;
    if (isJournal(key_.symbol) && changed[obrotyd::WARTOSC_F] == stored[obrotyd::WARTOSC_F]) {
        changed[obrotyd::WARTOSC_F] = totals.gross;
    }
    update(stored, [&](Row& header) { header.copyCommon(changed); });
    transaction.commit();
    return *this;
}

// The key is replaced by adding a new header, not by updating the old one. The copy is taken
// before the old row is removed, and key_ changes last, because row, linesOf and advancesOf still
// have to find everything under the old key.
void DocumentBuilder::moveTo(const DocumentKey& key) {
    Row header(headerTable(key.symbol));
    header.copyCommon(row());
    remove(row());
    key.writeTo(header);
    append(header);
    updateAll(linesOf(key_), [&](Row& line) { key.writeTo(line); });
    updateAll(advancesOf(key_), [&](Row& advance) { key.writeTo(advance); });
    key_ = key;
}

DocumentBuilder& DocumentBuilder::number(int number, int month) {
    moveTo({key_.year, key_.symbol, month, number});
    return *this;
}

DocumentBuilder& DocumentBuilder::on(Date date) {
    const bool anotherYear = date.year() != key_.year;
    // The move comes first, so that the changes below reach the header under its new key.
    if (anotherYear) moveTo(nextKey(date.year(), key_.symbol, key_.month));
    with([&](Row& header) {
        // The due date keeps its distance and must be shifted before DATA_DOK is overwritten: 18
        // March with 1 April due, moved to 1 March, becomes due on 15 March.
        header[header::TERMIN] = header[header::TERMIN] + (date - header[header::DATA_DOK]);
        header[header::DATA_DOK] = date;
        if (!isJournal(key_.symbol)) return;
        header[obrotyd::DATA_DOST] = date;
        if (!header[obrotyd::DATA_FAKT].empty()) header[obrotyd::DATA_FAKT] = date;
    });
    if (!isJournal(key_.symbol)) return *this;
    updateAll(linesOf(key_), [&](Row& line) { line[obrotyt::DATA_DOK] = date; });
    // In another year an invoice number is given anew, even in place of one that the test chose;
    // within the same year it stays.
    return anotherYear && !row()[obrotyd::FAKTURA].empty() ? issue({}) : *this;
}

DocumentBuilder& DocumentBuilder::currency(const std::string& code, Decimal rate) {
    return with([&](Row& header) {
        header[header::WALUTA] = code;
        header[header::KURS] = rate;
        header[header::TABELA] = "001/A/NBP";
        // The day before the document's date. The method on does not move it, so date the document
        // first.
        header[header::TABELA_D] = header[header::DATA_DOK] - 1;
    });
}

DocumentBuilder& DocumentBuilder::line(const Item& item, Decimal quantity, Decimal price) {
    return line(item, quantity, price, {});
}

DocumentBuilder& DocumentBuilder::line(const Item& item, Decimal quantity, Decimal price, const LineOptions& options) {
    // The item is found or added first, since the line copies its name, unit and rate. The totals
    // come last, when the new line is stored and can be counted.
    Transaction transaction;
    const Row goods = itemRow(item);
    Row added(lineTable(key_.symbol));
    key_.writeTo(added);
    added.copy(goods, {line::SPICHRZ, line::INDEX, line::NAZWA, line::JM, line::SWW});
    added[line::OPIS] = goods[towar::OPIS_T];
    added[line::ILOSC] = quantity;
    added[line::CENA] = price;
    added[line::RABAT] = options.discount;
    added[line::STAWKAVAT] = options.vat.value_or(goods[towar::STAWKAVAT]);
    if (isJournal(key_.symbol)) fillJournalFields(added, row(), goods, options.cost);
    append(added);
    // With a stock sign of -1, a quantity of 2 lowers the stock by 2; a sign of 0 leaves it alone.
    addTo(item, towar::STAN, quantity * key_.symbol.stockSign());
    with([](Row&) {});
    transaction.commit();
    return *this;
}

DocumentBuilder& DocumentBuilder::withLastLine(const RowChange& change) {
    // Only the totals follow this change; the stock is not moved, even for a new quantity.
    update(linesOf(key_).last().value(), change);
    return with([](Row&) {});
}

DocumentBuilder& DocumentBuilder::change(int place, const Corrected& corrected) {
    using namespace obrotyt;
    const Row before = linesOf(key_).all().at(place);
    const Row after = update(before, [&](Row& changed) {
        // The line stores a difference: when 2 should have been 1, ILOSC becomes 1 - 2 = -1, and
        // the original's ILOSC_RZ below becomes 2 - 1 = 1.
        if (corrected.quantity) changed[ILOSC] = *corrected.quantity - changed[ILOSC_RZ];
        if (corrected.price) changed[CENA] = *corrected.price;
        if (corrected.vat) changed[STAWKAVAT] = *corrected.vat;
    });
    // The same place serves both documents, because correction copies every line in order. On a
    // document that corrects nothing, value() throws.
    update(linesOf(DocumentKey::correctedBy(row()).value()).all().at(place), [&](Row& original) {
        original[ILOSC_RZ] = after[ILOSC_RZ] + after[ILOSC];
        original[CENA_RZ] = after[CENA];
        original[STAWKA_RZ] = after[STAWKAVAT];
    });
    // Only the step from the previous difference moves the stock, so the same line can be changed
    // again: going from -1 to -2 counts as -1.
    addTo(GoodsKey::of(after), towar::STAN, (after[ILOSC] - before[ILOSC]) * key_.symbol.stockSign());
    return with([](Row&) {});
}

DocumentBuilder& DocumentBuilder::settledBy(const Field<bool>& kind) {
    return with([&](Row& header) {
        // The two ways of settling exclude each other, so both are cleared before one is chosen.
        header[obrotyd::LFAKT] = header[obrotyd::LPARA] = false;
        header[kind] = true;
        const bool posts = !key_.symbol.in(symbols::proFormaInvoices);
        // Only a document not subject to posting moves on to "not posted"; a later state, such as
        // posted, is kept.
        if (posts && header[obrotyd::STAN] == posting_state::notSubject)
            header[obrotyd::STAN] = posting_state::notPosted;
    });
}

DocumentBuilder& DocumentBuilder::issue(const std::string& number) {
    using namespace obrotyd;
    const Date date = row()[DATA_DOK];
    with([&](Row& header) {
        // Without a number, 1 is stored provisionally, so that the series, year and month of the
        // invoice can be read back from the row.
        header[FAKTURA] = number.empty() ? NumerFaktury::zrob(date.year(), date.month(), 1) : number;
        header[DATA_FAKT] = date;
    });
    if (!number.empty()) return *this;

    // The storage has now worked out which sequence the document counts in.
    const Row issued = row();
    // The document itself is left out, or its provisional 1 would count as taken. With 1 and 2 in
    // use by others it gets 3.
    const Query others = from(table).where(FAKT_SERIA == issued[FAKT_SERIA] && FAKT_ROK == issued[FAKT_ROK] &&
                                           FAKT_MIES == issued[FAKT_MIES] && !key_.matches());
    return set(FAKTURA, NumerFaktury::zrob(date.year(), date.month(), others.nextFree(FAKT_NR)));
}

DocumentBuilder& DocumentBuilder::awaitingInvoice() {
    return settledBy(obrotyd::LFAKT);
}

DocumentBuilder& DocumentBuilder::awaitingReceipt() {
    return settledBy(obrotyd::LPARA);
}

DocumentBuilder& DocumentBuilder::invoiced(const std::string& number) {
    return awaitingInvoice().issue(number);
}

DocumentBuilder& DocumentBuilder::receipt(const std::string& number) {
    return awaitingReceipt().issue(number);
}

DocumentBuilder& DocumentBuilder::reserved() {
    // Each call adds the quantities again, so call it once, after the last line.
    for (const Row& ordered : linesOf(key_).all()) addTo(GoodsKey::of(ordered), towar::REZERWA, ordered[line::ILOSC]);
    return set(zamowd::ZAREZERW, true);
}

DocumentBuilder& DocumentBuilder::advance(Decimal amount) {
    Row added(zaliczk::table);
    key_.writeTo(added);
    // Taken from the header as it is now; a later call of on leaves this date behind.
    added[zaliczk::DATA_ZAL] = row()[header::DATA_DOK];
    added[zaliczk::ZALICZKA] = amount;
    added[zaliczk::STAWKAVAT] = vat_code::standard;
    added[zaliczk::ZAPLATA] = row()[header::ZAPLATA];
    append(added);
    return *this;
}

Firm::Firm() : storage_(allTables()) {
    open();
    changeFirm(describeFirm);

    // The starting rows are stored together. The call of warehouse after the commit finds the row
    // added here and makes it the default.
    Transaction transaction;
    for (const char* name : {"szt.", "kg", "m", "m2", "godz.", "usł."}) {
        Row unit(jm::table);
        unit[jm::NAZWA] = name;
        append(unit);
    }
    seedPaymentAndTransportForms();
    warehouse("01").name("Główny");
    customer("ALFA").name("Alfa sp. z o.o.").set(klient::NIP, "5260001246");
    customer("BETA").name("Beta S.A.").set(klient::NIP, "7790001083");
    transaction.commit();
    warehouse("01").current();
}

// Nothing is seeded, as the other process has done so; "01" is normally just found and made the
// default here.
Firm::Firm(const Connection::Options& joined) : storage_(TestStorage::joining(joined)) {
    open();
    warehouse("01").current();
}

void Firm::open() {
    preferences::reset();
    // The date is fixed before the firm opens, and its year must agree with the accounting year
    // below, because new documents are numbered in the year of today().
    setToday(Date(2025, 3, 18));
    open_.emplace(storage_.folder().string());
    ZmianaRokuKsiegowego(2025);
    hostHooks().closeWindows = Application::zamknijOkna;
}

Firm::~Firm() {
    // The firm is closed while the test's date and preferences still hold; storage_ is destroyed
    // only after this body.
    open_.reset();
    setToday(std::nullopt);
    preferences::reset();
}

WarehouseBuilder Firm::warehouse(const std::string& code) {
    return WarehouseBuilder(warehouseRow(code));
}

CustomerBuilder Firm::customer(const std::string& shortName) {
    return CustomerBuilder(findOrAdd(klient::table, klient::NAZWA_SKR == shortName, [&](Row& row) {
        row[klient::NAZWA_SKR] = row[klient::NAZWA_PEL] = shortName;
        row[klient::ADRES] = "Polna 1";
        row[klient::KOD] = "00-950";
        row[klient::MIASTO] = "Warszawa";
    }));
}

GoodsBuilder Firm::goods(const Item& item) {
    return GoodsBuilder(itemRow(item));
}

GoodsBuilder Firm::service(const Item& item) {
    // An item that exists already is turned into a service, and from then on documents leave its
    // stock alone.
    return goods(item).set(towar::TOWAR, false);
}

DocumentBuilder Firm::document(const Symbol& symbol, const std::string& customerName) {
    // The customer is registered before the header that names it is filled in. An empty name gives
    // a document without a customer.
    if (!customerName.empty()) customer(customerName);
    const DocumentKey key = nextKey(today().year(), symbol);
    Row added(headerTable(symbol));
    key.writeTo(added);
    added[header::NAZWA_SKR] = customerName;
    Kontrahent::wstawDane(added, true);
    added[header::DATA_DOK] = today();
    added[header::ZAPLATA] = "Przelew 14 dni";
    added[header::TERMIN] = today() + 14;
    if (isJournal(symbol)) {
        added[obrotyd::DATA_DOST] = today();
        added[obrotyd::STAN] =
            symbol.in(symbols::supplierReceipts) ? posting_state::notPosted : posting_state::notSubject;
    }
    append(added);

    DocumentBuilder built(key);
    // Comes after the header is stored, because issue reads it back and updates it.
    if (symbol.in(symbols::numberedByInvoice) || symbol.in({"FA+", "RR", "KRR"})) built.invoiced();
    return built;
}

DocumentBuilder Firm::correction(const DocumentKey& corrected) {
    using namespace obrotyd;
    const Row original = requireHeader(corrected);
    DocumentBuilder built = document(corrected.symbol.correction(), original[NAZWA_SKR]);
    // Appended without touching the stock, since these lines change nothing yet. The call of with
    // below then counts the totals once for all of them.
    for (const Row& line : linesOf(corrected).all()) append(correctingLine(line, built));
    built.with([&](Row& added) {
        corrected.writeAsCorrected(added);
        // Overrides what document has just set, so that the correction keeps the original's
        // currency, kind of price and way of settling.
        added.copy(original, {TYP_FAKT, CENA_BRT, WALUTA, KURS, TABELA, TABELA_D, LFAKT, LFAKT_SF, LPARA, FAKTURAT});
        added[POWOD_K] = "Pomyłka";
        if (original[STAN] != posting_state::notSubject) added[STAN] = posting_state::notPosted;
    });
    return built;
}

void Firm::currency(const std::string& code) {
    findOrAdd(waluty::table, waluty::WALUTA == code, [&](Row& row) { row[waluty::WALUTA] = code; });
}

void Firm::exchangeRate(const std::string& currency, Date date, Decimal rate) {
    // The parameter hides the method of the same name, hence this->.
    this->currency(currency);
    Row added(kursy::table);
    added[kursy::WALUTA] = currency;
    added[kursy::TABELA_D] = date;
    added[kursy::TABELA] = date.compact() + "/A";
    added[kursy::KURS] = rate;
    append(added);
}

std::vector<DocumentKey> Firm::documents(const Symbol& symbol) const {
    std::vector<DocumentKey> keys;
    // Several symbols can share a header table, so the rows are narrowed to this one; corrections
    // under their own symbol are not listed.
    for (const Row& row : from(headerTable(symbol)).where(header::SYMBOL == symbol.text()).rows()) {
        keys.push_back(DocumentKey::of(row));
    }
    return keys;
}

}  // namespace sp::test
