/*
 * Invents the goods, services and customers of the demonstration firm from a bare number. The
 * number picks entries from the fixed lists by remainder and division, and it also seeds the dice
 * for the rest, so the same number gives the same row each time. Goods and services share
 * inventItem and differ in the list they hand it. markupOfGoods relies on this repeatability: it
 * throws the dice again instead of storing the markup, which the row does not hold.
 */
#include "host/demo/catalogue.h"

#include <array>
#include <span>

#include "data/codes.h"
#include "data/customer_tables.h"
#include "data/goods_tables.h"
#include "host/demo/dice.h"
#include "platform/values/text.h"

namespace sp::demo {
namespace {

struct Family {
    const char* code;
    const char* name;
    const char* unit;
    /// The purchase price of the first variant, in grosze.
    int cost;
    // They stand from cheap to dear, because priced adds 45 percent of the first one's cost for
    // each place.
    std::array<const char*, 5> variants;
    int vat = vat_code::standard;
};

// An item's number selects its row by remainder, so adding, removing or moving a row turns
// existing numbers into other goods.
const Family families[] = {
    {"DES", "Deska sosnowa", "m", 640, {"19x95", "19x120", "25x120", "25x150", "32x150"}},
    {"KAN", "Kantówka świerkowa", "m", 780, {"45x45", "45x70", "70x70", "90x90", "100x100"}},
    {"OSB", "Płyta wiórowa", "szt.", 3900, {"10 mm", "12 mm", "15 mm", "18 mm", "22 mm"}},
    {"SKL", "Sklejka brzozowa", "m2", 3100, {"4 mm", "6 mm", "9 mm", "12 mm", "18 mm"}},
    {"WKR", "Wkręty do drewna", "opak.", 1150, {"3,5x25", "3,5x35", "4x40", "4x50", "5x70"}},
    {"GWO", "Gwoździe budowlane", "kg", 720, {"50 mm", "70 mm", "80 mm", "100 mm", "125 mm"}},
    {"FAR", "Farba akrylowa biała", "szt.", 2250, {"1 l", "2,5 l", "5 l", "10 l", "15 l"}},
    {"LAK", "Lakierobejca", "szt.", 2890, {"sosna", "dąb", "orzech", "mahoń", "palisander"}},
    {"KLE", "Klej do płytek", "szt.", 1420, {"5 kg", "10 kg", "20 kg", "25 kg", "25 kg elastyczny"}},
    {"CEG", "Cegła", "szt.", 135, {"pełna", "dziurawka", "kratówka", "klinkierowa", "szamotowa"}},
    {"WEL", "Wełna mineralna", "m2", 1180, {"5 cm", "8 cm", "10 cm", "15 cm", "20 cm"}},
    {"STY", "Styropian fasadowy", "opak.", 5200, {"5 cm", "8 cm", "10 cm", "12 cm", "15 cm"}},
    {"RUR", "Rura kanalizacyjna", "m", 590, {"32 mm", "40 mm", "50 mm", "75 mm", "110 mm"}},
    {"PRZ", "Przewód miedziany", "m", 240, {"2x1,5", "3x1,5", "3x2,5", "5x2,5", "5x4"}},
    {"ZAW", "Zawias ocynkowany", "szt.", 410, {"40 mm", "60 mm", "80 mm", "100 mm", "150 mm"}},
    {"PED", "Pędzel płaski", "szt.", 330, {"25 mm", "36 mm", "50 mm", "63 mm", "76 mm"}},
    {"LOP", "Łopata", "szt.", 2700, {"piaskowa", "węglowa", "do śniegu", "składana", "hartowana"}},
    {"ZAR", "Żarówka LED", "szt.", 460, {"4 W", "6 W", "8 W", "10 W", "15 W"}},
    {"NAW", "Nawóz do trawników", "szt.", 1260, {"1 kg", "3 kg", "5 kg", "10 kg", "20 kg"}, vat_code::reduced},
    {"REG", "Regał sosnowy", "szt.", 6400, {"2 półki", "3 półki", "4 półki", "5 półek", "6 półek"}},
};
const Family services[] = {
    {"UTR", "Transport", "usł.", 5000, {"do 5 km", "do 15 km", "do 30 km", "do 60 km", "z rozładunkiem"}},
    {"UMO", "Montaż", "godz.", 6000, {"regałów", "drzwi", "paneli", "ogrodzenia", "tarasu"}, vat_code::reduced},
};
const char* const makes[] = {"Bór",   "Kasztel", "Rzemieślnik", "Żubr",  "Orlik",
                             "Sokół", "Granit",  "Wiarus",      "Jawor", "Cis"};

const char* const surnames[] = {"Nowak",  "Wójcik", "Kowalczyk", "Woźniak",  "Mazur",    "Krawczyk",  "Kaczmarek",
                                "Zając",  "Król",   "Wieczorek", "Wróbel",   "Dudek",    "Adamczyk",  "Pawlak",
                                "Sikora", "Baran",  "Michalak",  "Szewczyk", "Pietrzak", "Marciniak", "Bąk",
                                "Wilk",   "Żurek",  "Łuczak",    "Ślusarz"};
const char* const firstNames[] = {"Anna",  "Piotr", "Małgorzata", "Paweł",  "Agnieszka", "Łukasz",
                                  "Marek", "Ewa",   "Michał",     "Joanna", "Grzegorz",  "Elżbieta"};
const char* const trades[] = {"Usługi Remontowe", "Zakład Stolarski", "Przedsiębiorstwo Budowlane", "Skład Budowlany",
                              "Instalatorstwo",   "Dachy i Elewacje", "Hurtownia Materiałów"};
const char* const streets[] = {"Polna",  "Leśna",  "Słoneczna", "Krótka",    "Szkolna",     "Ogrodowa",
                               "Lipowa", "Łąkowa", "Brzozowa",  "Kościelna", "Przemysłowa", "Żeromskiego"};
// Each town with the start of its postal code, to which inventCustomer adds three drawn digits.
const std::pair<const char*, const char*> towns[] = {{"Białystok", "15-"}, {"Łomża", "18-"},   {"Suwałki", "16-"},
                                                     {"Ełk", "19-"},       {"Olsztyn", "10-"}, {"Ostrołęka", "07-"},
                                                     {"Siedlce", "08-"},   {"Giżycko", "11-"}, {"Płock", "09-"},
                                                     {"Toruń", "87-"},     {"Łódź", "90-"}};

std::string digits(int number, int width) {
    return text::padLeft(std::to_string(number), width, '0');
}

/// From the range that is kept for a shop's own codes.
std::string barcode(int number) {
    // Twelve digits and a check digit, weighted 1 and 3 in turn. Number 0 gives 200000000001 with
    // the sum 2 + 3 = 5, so the check digit is 5. The outer remainder turns a 10 into 0.
    const std::string code = "200" + digits(number + 1, 9);
    int sum = 0;
    for (int place = 0; place < 12; ++place) sum += (code[place] - '0') * (place % 2 == 0 ? 1 : 3);
    return code + std::to_string((10 - sum % 10) % 10);
}

// Draws nine digits and adds their weighted sum modulo 11 as the tenth. For 500000000 the sum is
// 30 and the last digit 8. A remainder of 10 does not fit in one digit, so the number is drawn
// again.
std::string taxNumber(Dice& dice) {
    constexpr int weights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    while (true) {
        const std::string number = std::to_string(dice.between(500'000'000, 899'999'999));
        int sum = 0;
        for (int place = 0; place < 9; ++place) sum += (number[place] - '0') * weights[place];
        if (sum % 11 < 10) return number + std::to_string(sum % 11);
    }
}

/// The catalogue's cost of the item and its markup over the first price level: the first throws of its dice.
struct Pricing {
    Decimal cost;
    int markup;
};

// Inventing an item and asking for its markup both go through here with fresh dice, so no throw
// may be made before this call. The cost is in whole grosze, rounded down: 640 for variant 2 with
// a throw of 10 gives 640 * 200 / 100 = 1280, or 12.80. The markup is a multiple of 5 percent.
Pricing priced(Dice& dice, const Family& family, int variant) {
    const Decimal cost = Decimal::fromScaled(family.cost * (100 + 45 * variant + dice.below(20)) / 100, 2);
    return {cost, 5 * dice.between(5, 9)};
}

const Family& familyOf(std::span<const Family> range, int number) {
    return range[number % std::ssize(range)];
}

// The variant changes only after every family has had its turn: with 20 families, numbers 0 to 19
// take the first variant and 20 to 39 the second.
int variantOf(std::span<const Family> range, int number) {
    return number / static_cast<int>(std::ssize(range)) % 5;
}

Row inventItem(std::span<const Family> range, int number) {
    using namespace towar;
    Dice dice(number);
    const Family& family = familyOf(range, number);
    // The number splits into family, variant, make and series. Of the 20 families, number 123
    // takes the fourth, SKL, and model 6, which means the second variant and the second make:
    // "Sklejka brzozowa 6 mm Kasztel" with the index SKL-007.
    const int model = number / static_cast<int>(std::ssize(range));
    const int variant = variantOf(range, number);
    const int make = model / 5 % std::ssize(makes);
    const int series = model / 5 / std::ssize(makes);
    // Compares the address of the list, so goods are recognised only when the range is families
    // itself.
    const bool goods = range.data() == families;

    Row item(table);
    item[INDEX] = family.code + ("-" + digits(model + 1, 3));
    item[NAZWA] = std::string(family.name) + " " + family.variants[variant];
    // The first five models of a service have names that differ by variant alone; later ones need
    // a make to tell them apart.
    if (goods || model >= 5) item[NAZWA] += std::string(" ") + makes[make];
    // Variants and makes run out after 50 models, and from then on a series number keeps the names
    // distinct.
    if (series > 0) item[NAZWA] += " seria " + std::to_string(series + 1);
    item[JM] = family.unit;
    item[TOWAR] = goods;
    item[STAWKAVAT] = family.vat;

    // The firm does not price by markup, so its items keep none: the catalogue's markup only sets their prices.
    const auto [cost, markup] = priced(dice, family, variant);
    // Each level is 4 points of markup below the one before. With a cost of 12.80 and a markup of
    // 25, the first price is 16.00 and the fourth, at 13 percent, is 14.46.
    for (int level = 0; level < 4; ++level)
        item[salePrices[level]] = zaokraglij(cost * (100 + markup - 4 * level) / 100, 2);
    // A service has no purchase price, stock limits, weight or barcode.
    if (!goods) return item;

    item[CENA_ZAK] = cost;
    item[MINIM] = 5 * dice.below(5);
    item[LIMIT] = 30 * dice.between(1, 6);
    item[WAGA] = Decimal::fromScaled(dice.between(1, 90), 1);
    item[EAN13] = barcode(number);
    return item;
}

}  // namespace

Row inventGoods(int number) {
    return inventItem(families, number);
}

// Makes the same first throws as inventGoods, without building the row.
int markupOfGoods(int number) {
    Dice dice(number);
    return priced(dice, familyOf(families, number), variantOf(families, number)).markup;
}

Row inventService(int number) {
    return inventItem(services, number);
}

Row inventCustomer(int number) {
    using namespace klient;
    // The offset keeps a customer from sharing the seed of an item with the same small number.
    Dice dice(number + 1'000'000);
    // The two lists have no common divisor, so the pairs repeat only after all have come up.
    const std::string surname = surnames[number % std::size(surnames)];
    const auto& [town, district] = towns[number % std::size(towns)];
    // There are 25 surnames and 11 towns, so 275 pairs. Number 279 is the second Mazur from
    // Olsztyn and gets the short name "MAZUR OLSZTYN 2", which keeps short names distinct.
    const int repeat = number / static_cast<int>(std::size(surnames) * std::size(towns));

    Row customer(table);
    customer[NAZWA_SKR] = text::upper(surname + " " + town) + (repeat > 0 ? " " + std::to_string(repeat + 1) : "");
    // The throws from here on follow one another, so a new one put in between would change the
    // later fields of each customer. The full name below also reads this field, so it must be set
    // first.
    customer[OSOBA_FAKT] = dice.pick(firstNames) + (" " + surname);
    customer[NAZWA_PEL] = dice.pick(trades) + (" " + customer[OSOBA_FAKT]);
    customer[ADRES] = std::string("ul. ") + dice.pick(streets);
    customer[ADRES] += " " + std::to_string(dice.between(1, 80));
    customer[KOD] = district + digits(dice.below(900), 3);
    customer[MIASTO] = town;
    customer[NIP] = taxNumber(dice);
    customer[EMAIL] = "biuro" + std::to_string(number + 1) + "@klient.example";
    // The demonstration's documents test for the beginning "Przelew" to give 14 days for payment;
    // with other wording payment falls due on the day of the document.
    customer[ZAPLATA] = dice.chance(25) ? "Gotówka" : "Przelew 14 dni";
    if (dice.chance(30)) customer[GRUPA_K] = dice.pick(customerGroups);
    if (dice.chance(20)) customer[RABAT] = dice.between(2, 8);
    // Two digits and six groups of four make the 26 digits of a Polish account number.
    customer[KONTO] = digits(dice.between(10, 99), 2);
    for (int group = 0; group < 6; ++group) customer[KONTO] += " " + digits(dice.below(10'000), 4);
    return customer;
}

}  // namespace sp::demo
