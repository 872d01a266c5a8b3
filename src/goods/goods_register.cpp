/*
 * Runs the list of goods and services: it puts the columns together from the firm's settings and
 * the user's rights, keeps title and query in step with the default warehouse, and deletes items.
 * init() builds the columns once and then applies the filter, which aktualizujFiltr() can repeat
 * later without touching the columns. Deletion passes through the questions and checks of usun()
 * before removeGoods() does the work.
 */
#include "goods/goods_register.h"

#include <utility>

#include "core/default_warehouse.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/order_tables.h"
#include "data/production_tables.h"
#include "data/settings.h"
#include "goods/goods_editor.h"
#include "goods/goods_references.h"
#include "goods/goods_texts.h"
#include "platform/ui/search_window.h"
#include "platform/values/text.h"
#include "suite/business/vat.h"

namespace sp {
namespace {

using Columns = std::vector<Column<Row>>;
using Amount = std::function<Decimal(const Row&)>;

constexpr int amountWidth = 14;
constexpr std::string_view notApplicable = "Nie dotyczy";

/// A figure that only goods have.
Column<Row> goodsColumn(std::string heading, const Amount& amount, int decimals, std::string_view forService,
                        std::vector<SortKey> order = {}) {
    // A service gets the text instead of the amount, so that a figure without meaning for it does
    // not read as 0.
    const auto cell = [=](const Row& item) { return item[towar::TOWAR] ? Cell(amount(item)) : Cell(forService); };
    return {std::move(heading), amountWidth, cell, {.decimals = decimals, .right = true, .order = std::move(order)}};
}

// Takes a stored field, by which the column is also sorted. The overload above serves calculated
// amounts and has no sort key unless one is given.
Column<Row> goodsColumn(std::string heading, const Field<Decimal>& field, int decimals,
                        std::string_view forService = notApplicable) {
    return goodsColumn(std::move(heading), [field](const Row& item) { return item[field]; }, decimals, forService,
                       {field});
}

void addQuantities(Columns& columns) {
    const Amount available = [](const Row& item) {
        // Reservations may exceed the stock: with 5 on hand and 8 reserved the list shows 0, not
        // -3.
        return std::max(item[towar::STAN] - item[towar::REZERWA], Decimal());
    };
    columns.push_back(goodsColumn("Stan", towar::STAN, stockDecimals()));
    columns.push_back(goodsColumn("Ilość\nzarezerwowana", towar::REZERWA, stockDecimals()));
    columns.push_back(goodsColumn("Dostępny\nstan", available, stockDecimals(), notApplicable));
    columns.push_back(goodsColumn("Minimalny\nstan", towar::MINIM, stockDecimals()));
}

// A firm without VAT gets one column with the stored price. Otherwise there are two, net before
// gross, of which one is stored and the other calculated from the item's VAT rate.
void addSalePrice(Columns& columns, const std::string& name, const Field<Decimal>& price) {
    const ColumnOptions options{.decimals = settings().SpichrzIMPP};
    if (!oFirma().CzyWVAT) return columns.push_back({name, amountWidth, price, options});

    const bool gross = settings().CenyBrutto;
    // Converts away from the stored form: when prices are kept gross, the net column is the
    // calculated one, and the other way round.
    const auto convert = gross ? FunkcjeSpichrzu::cenaNetto : FunkcjeSpichrzu::cenaBrutto;
    // Wrapped in the same type as the converted cell, since the conditional expressions below need
    // one type for both branches.
    const CellOf<Row> stored = price;
    const CellOf<Row> converted = [=](const Row& item) { return convert(item[price], item[towar::STAWKAVAT], {}); };
    columns.push_back({name + "\nnetto", amountWidth, gross ? converted : stored, options});
    columns.push_back({name + "\nbrutto", amountWidth, gross ? stored : converted, options});
}

std::string vatRateText(const Row& item) {
    return FunkcjeSpichrzu::stawkaVAT(item[towar::STAWKAVAT]);
}

// Anything up to 0 counts as no period: 0 gives "Brak", 1 gives "1 dzień" and 14 gives "14 dni".
std::string salePeriodText(const Row& item) {
    const int days = item[towar::LIMIT];
    if (days <= 0) return "Brak";
    return days == 1 ? "1 dzień" : std::to_string(days) + " dni";
}

// The order of the additions is the order of the columns. Those about stock appear only in a firm
// that keeps stock, and sale prices only for a user with the right to see them.
Columns registerColumns() {
    using namespace towar;
    const bool keepsStock = oFirma().gospodarkaSpichrzowa;
    Columns columns = {
        {"Indeks", 30, INDEX, {.frozen = true}},
        {"Nazwa", 50, NAZWA},
        {"Symbol PKWiU\nPKOB", 20, SWW},
        {"EAN-13", 13, EAN13},
        {"Jednostka\nmiary", 12, JM},
    };
    if (keepsStock) addQuantities(columns);
    if (KontrolaUzytkownikow::dostep(KontrolaUzytkownikow::salePrice)) {
        // The names in the settings and the price fields run in parallel, so aCenySprzedazy needs
        // an entry for each element of salePrices, in the same order.
        for (std::size_t level = 0; level < std::size(salePrices); ++level) {
            addSalePrice(columns, settings().aCenySprzedazy[level], salePrices[level]);
        }
    }
    if (keepsStock) {
        columns.push_back(goodsColumn("Cena\nostatniego\nzakupu", CENA_ZAK, settings().SpichrzIMPP, ""));
        columns.push_back(goodsColumn("Cena\nważona", CENA_WAZ, settings().SpichrzIMPP));
    }
    if (oFirma().CzyWVAT) columns.push_back({"Stawka\nVAT", 9, vatRateText, {.right = true}});
    columns.push_back({"Typ", 6, kindText});
    if (settings().SystemMarz) columns.push_back({"Narzut\nwyrażony w\nprocentach", 6, MARZA});
    if (keepsStock) columns.push_back({"Normalny\nokres zbywania\ntowaru", 11, salePeriodText, {.right = true}});
    return columns;
}

}  // namespace

// Starts with the current default warehouse, so that the first aktualizujFiltr() does not take it
// for a change.
PlanTowarow::PlanTowarow()
    : PlanNaglowkaTowaru("Kartoteka towarów", {795, 540}, GoodsFilter::Scope::GoodsAndServices),
      spichrz_(settings().cDomyslnySpichrz) {}

bool PlanTowarow::init() {
    przegladarka_.setColumns(registerColumns());
    aktualizujFiltr();
    przegladarka_.indeksuj("Indeks");
    // Must be set before buttons() runs, because "Edytuj" takes its action from here.
    przegladarka_.itemSelected = [this] { Edycja(); };
    setUp(przegladarka_);
    addButtons(buttons());
    return true;
}

// The history and turnover buttons are added only for users with the matching right; the others
// are there for everyone.
std::vector<Button> PlanTowarow::buttons() {
    const Action klonuj =
        przegladarka_.onCurrent([this](const Row& goods) { follow(EdycjaTowarow::klonuj(GoodsKey::of(goods))); });
    std::vector<Button> all = {
        {"Nowy", Icon::New, Key::F2, [this] { Nowy(); }},
        {"Klonuj", Icon::Clone, Key::None, klonuj},
        {"Edytuj", Icon::Edit, Key::F4, przegladarka_.itemSelected},
        {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }},
        {"Filtry", Icon::Filter, Key::F6, [this] { ustawFiltr(); }},
    };
    if (KontrolaUzytkownikow::dostep(KontrolaUzytkownikow::salesHistory)) {
        all.push_back({"Sprzedaż", Icon::Sales, Key::None, [this] { sprzedaz(); }});
    }
    if (KontrolaUzytkownikow::dostep(KontrolaUzytkownikow::turnoverHistory)) {
        all.push_back({"Obroty", Icon::Turnover, Key::None, [this] { obroty(); }});
    }
    all.push_back({"Usuń", Icon::Delete, Key::F8, przegladarka_.onCurrent([this](const Row& goods) { usun(goods); })});
    all.push_back({"Wyszukaj", Icon::Search, Key::None, [this] { wyszukaj(); }});
    all.push_back({"Spichrz", Icon::Warehouse, Key::F9, [] { ZmienSpichrz(); }});
    return all;
}

// Reads the default warehouse anew on each call, so title and query follow a switch made
// elsewhere.
void PlanTowarow::aktualizujFiltr() {
    const std::string warehouse = settings().cDomyslnySpichrz;
    setTitle("Kartoteka towarów [Spichrz " + text::trim(warehouse) + " " + settings().cDomyslnySpichrzNazwa + "]");
    przegladarka_.setQuery(from(towar::table).where(filtr_.condition()));
    // The exchange stores the new warehouse and hands back the former one. Going from "01" to "02"
    // moves the list to its start; a later call that still finds "02" keeps the position, as does
    // a mere change of filter.
    if (std::exchange(spichrz_, warehouse) != warehouse) przegladarka_.setPosition(0);
}

void PlanTowarow::goodsSaved(const Row& goods) {
    // The refresh comes first, so that a row just added is in the list when goTo looks for it.
    przegladarka_.refreshAll();
    przegladarka_.goTo(goods.id());
}

void PlanTowarow::wyszukaj() {
    using namespace towar;
    OknoSzukania::open(przegladarka_,
                       {{"Indeks", {INDEX}}, {"Nazwa", {NAZWA}}, {"Symbol PKWiU/PKOB", {SWW}}, {"EAN-13", {EAN13}}});
}

// Tries the tables in turn and stops at the first that names the item, so the user sees one
// message even when several do. Individual prices are not counted as a use, since removeGoods()
// deletes them with the item.
bool PlanTowarow::moznaUsunac(const GoodsKey& goods) {
    const std::pair<Query, const char*> uses[] = {
        {from(obrotyt::table).where(goods.matches()), " zawarte są w dokumentach spichrzowych."},
        {from(zamowt::table).where(goods.matches()), " zawarte są w dokumentach zamówień."},
        {from(normyp::table).where(goods.matchesAsProduct() || goods.matchesAsSubstrate()),
         " zawarte są danych o normach produkcji."},
        {from(produkt::table).where(goods.matchesAsProduct()), " zawarte są danych o produktach."},
    };
    for (const auto& [rows, where] : uses) {
        if (rows.exists()) {
            return niepowodzenie("Nie można usunąć wybranego towaru. Dane towaru " + goodsText(goods) + where);
        }
    }
    return true;
}

// Asks for confirmation, refuses outright an item bound as a special one, and lets the user
// override the finding of moznaUsunac() by a second question. Nothing is changed before the last
// of these has passed.
void PlanTowarow::usun(const Row& goods) {
    const GoodsKey key = GoodsKey::of(goods);
    if (!pytanie("Czy jesteś pewien, że chcesz usunąć wybrany towar " + text::trim(key.index) + " - " +
                 text::trim(goods[towar::NAZWA]) + " z spichrzu " + text::trim(key.warehouse) + "?")) {
        return;
    }
    // No question can override this one: the binding in TOWARS would be left pointing at an item
    // that is gone.
    if (from(towars::table).where(key.matches()).exists()) {
        niepowodzenie(
            "Nie można usunąć pozycji ponieważ jest ona używana jako towar specjalny. Ustawienia możesz sprawdzić w "
            "Sprzedaż\\Ustawienia\\Towary specjalne");
        return;
    }
    // The order matters: moznaUsunac() first shows where the item is used, and only when it
    // returns false is the user asked whether to go on.
    if (!moznaUsunac(key) &&
        !pytanie("Towar o indeksie " + goodsText(key) +
                     " jest zarejestrowany w dokumentach obrotów.\n"
                     "Usunięcie tej pozycji może zakłócić edycję dokumentów zawierających dane tego towaru oraz "
                     "spowodować niekompletność raportów dotyczących tej pozycji towarowej.\n\n"
                     "Czy jesteś pewien, że chcesz kontynuować i usunąć zapis?",
                 Answer::No)) {
        return;
    }
    removeGoods(goods);
    przegladarka_.refreshAll();
}

}  // namespace sp
