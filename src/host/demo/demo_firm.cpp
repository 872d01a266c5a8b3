/*
 * Fills an untouched firm with an invented builders' merchant. Goods, customers and norms are
 * first made as rows in memory, the history of documents is played over them, and only then are
 * they appended, so that what the history changes in a row is stored with it. Norms and individual
 * prices refer to goods and customers by their place in those vectors, so the order of filling
 * them matters. Posting, payments and correction notes come last, when the registers and the books
 * are in place.
 */
#include "host/demo/demo_firm.h"

#include <algorithm>

#include "data/codes.h"
#include "data/currency_tables.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/order_tables.h"
#include "data/price_tables.h"
#include "data/production_tables.h"
#include "data/register_tables.h"
#include "data/settings.h"
#include "goods/special_goods.h"
#include "host/demo/accounts.h"
#include "host/demo/catalogue.h"
#include "host/demo/history.h"
#include "host/first_start.h"
#include "platform/storage/storage.h"
#include "platform/values/text.h"
#include "posting/hand_over.h"

namespace sp {
namespace {

using demo::Registers;

// A single warehouse does not count as data, but a second does, and so does either name of the
// company. The filling itself adds both, so a firm once filled is refused the next time.
bool holdsData() {
    const Table* const entered[] = {&towar::table,   &klient::table, &obrotyd::table, &zamowd::table,
                                    &ofertad::table, &kursy::table,  &kontab::table};
    return std::ranges::any_of(entered, [](const Table* table) { return from(*table).exists(); }) ||
           from(spichrz::table).count() > 1 || !oFirma().nazwaPelna.empty() || !oFirma().nazwaSkrocona.empty();
}

// Applied before any document is made, so that the posting and settlement methods are set by the
// time the documents are posted.
void describeFirm(CompanySettings& company) {
    company.nazwaSkrocona = "Skład Pod Sosną";
    company.nazwaPelna = "Skład Budowlany „Pod Sosną” sp. z o.o.";
    company.ulica = "Tartaczna";
    company.numerDomu = "12";
    company.kodPocztowy = "16-300";
    company.miejscowosc = "Augustów";
    company.nip = "1234563218";
    company.email = "biuro@podsosna.example";
    company.domyslnaFormaPlatnosci = "Przelew 14 dni";
    company.domyslnaFormaPlatnosciParagon = "Gotówka";
    company.sposobKsiegowaniaWSpichrzu = posting_method::ledger;
    company.sposobRozrachunkowWSpichrzu = settlement_method::withEntry;
    company.ksiegowanieAutomatyczne = true;
}

/// Easter Sunday, by the Gregorian computus.
Date easter(int year) {
    // For 2024: a = 10, b = 20, c = 24, h = 4, l = 5 and m = 0, so the sum is 123; 123 / 31 gives
    // month 3 and 123 % 31 + 1 gives day 31, which is 31 March.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int h = (19 * a + b - b / 4 - (b - (b + 8) / 25 + 1) / 3 + 15) % 30;
    const int l = (32 + 2 * (b % 4) + 2 * (c / 4) - h - c % 4) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    return {year, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1};
}

/// Not a weekend nor a public holiday, so the central bank publishes its rates.
bool workingDay(Date day) {
    if (day.weekday() > 5) return false;
    const int year = day.year();
    // Easter Monday and Corpus Christi move with Easter: for 2024 they are 1 April and 30 May.
    // Easter itself is a Sunday, already refused above.
    const Date holidays[] = {{year, 1, 1},   {year, 1, 6},     {year, 5, 1},     {year, 5, 3},
                             {year, 8, 15},  {year, 11, 1},    {year, 11, 11},   {year, 12, 25},
                             {year, 12, 26}, easter(year) + 1, easter(year) + 60};
    if (std::ranges::find(holidays, day) != std::end(holidays)) return false;
    // Christmas Eve is a public holiday only from 2025 on.
    return year < 2025 || day != Date(year, 12, 24);
}

std::string addWarehouse(const char* code, const char* name) {
    Row warehouse(spichrz::table);
    warehouse[spichrz::SPICHRZ] = code;
    warehouse[spichrz::OPIS] = name;
    warehouse[spichrz::TYP] = warehouse_kind::goods;
    warehouse[spichrz::JM] = "szt.";
    return append(warehouse)[spichrz::SPICHRZ];
}

Row retailCustomer() {
    Row customer(klient::table);
    customer[klient::NAZWA_SKR] = "DETAL";
    customer[klient::NAZWA_PEL] = "Sprzedaż detaliczna";
    customer[klient::ZAPLATA] = "Gotówka";
    return customer;
}

Row advanceService(const std::string& warehouse) {
    Row service(towar::table);
    GoodsKey(warehouse, "ZALICZKA").writeTo(service);
    service[towar::NAZWA] = "Zaliczka";
    service[towar::JM] = "szt.";
    service[towar::STAWKAVAT] = vat_code::standard;
    return service;
}

Registers inventRegisters(int scale) {
    // Braces evaluate from left to right, so the existing warehouse is read before the two others
    // are added.
    const std::string codes[] = {from(spichrz::table).first().value()[spichrz::SPICHRZ], addWarehouse("SK", "Sklep"),
                                 addWarehouse("PL", "Plac składowy")};
    // With the services below, 200 rows at scale 1 and 20,000 at scale 100. The first warehouse
    // has to stay the largest: norms and transfers use places in it without checking them.
    const int counts[] = {120 * scale, 40 * scale, 30 * scale};
    Registers registers;
    for (int warehouse = 0; warehouse < 3; ++warehouse) {
        for (int number = 0; number < counts[warehouse]; ++number) {
            // The place in each vector equals the catalogue number. The history relies on this to
            // find the same goods in another warehouse and to look up the markup by place.
            registers.warehouses[warehouse].emplace_back(demo::inventGoods(number))[towar::SPICHRZ] = codes[warehouse];
        }
    }
    for (int number = 0; number < 10 * scale; ++number) {
        registers.services.emplace_back(demo::inventService(number))[towar::SPICHRZ] = codes[0];
    }
    for (int number = 1; number < 50 * scale; ++number) registers.customers.push_back(demo::inventCustomer(number));
    // Has to stay last: the history takes the retail buyer from the back and leaves that place out
    // when it draws other customers.
    registers.customers.push_back(retailCustomer());
    registers.advanceService = advanceService(codes[0]);

    // Shelves, the last of the catalogue's twenty families, are made of boards, plywood and screws.
    for (int first = 0; first < 100 * scale; first += 20) {
        // At scale 1 this gives five norms, the last making product 99 from 80, 83 and 84.
        registers.norms.push_back({first + 19, {first, first + 3, first + 4}});
    }
    return registers;
}

// The places in a norm become goods keys here. Each substrate goes in at a quantity of 1, which
// agrees with the productions in the history, where product and substrates move in equal
// quantities.
void storeNorms(const Registers& registers) {
    const std::vector<Row>& goods = registers.warehouses[0];
    for (const Registers::Norm& norm : registers.norms) {
        const GoodsKey key = GoodsKey::of(goods[norm.product]);
        Row product(produkt::table);
        key.writeAsProduct(product);
        product[produkt::OPIS] = goods[norm.product][towar::NAZWA];
        append(product);
        for (const int substrate : norm.substrates) {
            Row part(normyp::table);
            key.writeAsProduct(part);
            GoodsKey::of(goods[substrate]).writeAsSubstrate(part);
            part[normyp::ILOSC] = 1;
            append(part);
        }
    }
}

void storeIndividualPrices(const Registers& registers) {
    for (const char* name : demo::customerGroups) {
        Row group(klientg::table);
        group[klientg::GRUPA_K] = group[klientg::OPIS] = name;
        append(group);
    }
    demo::Dice dice(3);
    std::vector<Row> prices;
    const std::vector<Row>& goods = registers.warehouses[0];
    for (std::size_t place = 0; place < goods.size(); place += 4) {
        Row& price = prices.emplace_back(cennik::table);
        GoodsKey::of(goods[place]).writeTo(price);
        // Has to come before the percentage is set below, which could otherwise be overwritten.
        for (const auto& type : cennik::types) price[type] = price_change::none;
        if (dice.chance(40)) {
            price[cennik::GRUPA_K] = dice.pick(demo::customerGroups);
        } else {
            // One of the first twenty customers, so never the retail one, as even the small firm
            // has fifty.
            price[cennik::NAZWA_SKR] = registers.customers[dice.favouring(20)][klient::NAZWA_SKR];
        }
        price[cennik::TYP] = price_change::percent;
        price[cennik::CENA] = -dice.between(3, 12);
    }
    appendAll(prices);
}

constexpr char firmAccount[] = "61 1090 1014 0000 0712 1981 2874";

void storeMoneyMatters() {
    Row account(kontab::table);
    account[kontab::KONTO] = firmAccount;
    account[kontab::BANK] = "Bank Spółdzielczy Nad Nettą";
    account[kontab::DOMYSLNE] = true;
    append(account);

    if (!from(waluty::table).where(waluty::WALUTA == "EUR").exists()) {
        Row euro(waluty::table);
        euro[waluty::WALUTA] = "EUR";
        euro[waluty::NAZWA] = "euro";
        append(euro);
    }
    // Each working day has its table, numbered within the year.
    demo::Dice dice(4);
    const Date first = today() - 30;
    int table = 0;
    for (Date day = pierwszyDzienRoku(first.year()); day <= today(); day = day + 1) {
        // Comes before the test for a working day, because 1 January is a holiday and would be
        // skipped without starting the new numbering.
        if (day.day() == 1 && day.month() == 1) table = 0;
        if (!workingDay(day)) continue;
        ++table;
        // Earlier days are counted but not stored. With today at 15 January 2025 the count runs
        // from 1 January 2024, rates are kept from 16 December, and 2 January 2025 gets
        // 001/A/2025.
        if (day < first) continue;
        Row rate(kursy::table);
        rate[kursy::WALUTA] = "EUR";
        rate[kursy::TABELA_D] = day;
        rate[kursy::TABELA] = text::padLeft(std::to_string(table), 3, '0') + "/A/" + std::to_string(day.year());
        rate[kursy::KURS] = Decimal::fromScaled(dice.between(42500, 43200), 4);
        append(rate);
    }
}

/// Bound as the service on which advances are invoiced, as the program asks on the first use of one.
void storeAdvanceService(const Row& service) {
    append(service);
    Row binding(towars::table);
    binding[towars::FUNKCJA] = std::string(PlanTowarowSpecjalnych::zaliczka);
    GoodsKey::of(service).writeTo(binding);
    append(binding);
}

}  // namespace

bool fillWithDemoFirm(DemoSize size) {
    if (holdsData()) return false;
    // Has to leave a warehouse behind, as inventRegisters() takes the first one without asking
    // whether it exists.
    setUpNewFirm();

    // The small firm is what a user sees, so it arrives whole or not at all; the large one is too big for that.
    std::optional<Transaction> whole;
    if (size == DemoSize::Small) whole.emplace();
    changeFirm(describeFirm);
    // The value of the enumerator is the multiplier itself, 1 or 100.
    const int scale = static_cast<int>(size);
    Registers registers = inventRegisters(scale);
    // Played before the registers are appended, because it reads stock from their rows and raises
    // reservations in them; it also fills the list of advances stored below.
    demo::History(registers, scale).play();

    // For the small firm this lies within the outer transaction, so the firm is complete only with
    // the last commit below.
    Transaction rest;
    appendAll(registers.customers);
    for (const std::vector<Row>& goods : registers.warehouses) appendAll(goods);
    appendAll(registers.services);
    storeAdvanceService(registers.advanceService);
    appendAll(registers.advances);
    storeNorms(registers);
    storeIndividualPrices(registers);
    storeMoneyMatters();
    // The same year in which the history begins.
    demo::openTheBooks(today().year() - 4);
    rest.commit();

    demo::catchUpWithPosting(!whole);
    demo::recordPayments(firmAccount);
    demo::writeCorrectionNotes();
    if (whole) whole->commit();
    return true;
}

}  // namespace sp
