/*
 * Keeps the bindings between functions of the program and items of the register, and lets the user
 * change them in a list. pobierz() looks a binding up and, when asked to, has utworz() create the
 * service for advances and bind it. Both the list and the creation first make sure that the row of
 * the advance exists.
 */
#include "goods/special_goods.h"

#include "data/codes.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "goods/goods_texts.h"
#include "navigation/goods.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/search_window.h"
#include "platform/values/text.h"

namespace sp {
namespace {

constexpr int advanceIndexes = 10;

std::optional<Row> bindingOf(std::string_view function) {
    return from(towars::table).where(towars::FUNKCJA == std::string(function)).first();
}

/// The row of the advance, the only function there is; it is added on first use.
Row uzupelnijDane() {
    if (auto stored = bindingOf(PlanTowarowSpecjalnych::zaliczka)) return *stored;
    Row binding(towars::table);
    binding[towars::FUNKCJA] = PlanTowarowSpecjalnych::zaliczka;
    return append(binding);
}

// The binding alone is not enough: its key must be filled in, the item must still be in the
// register, and both must have the same kind in TOWAR.
std::optional<GoodsKey> boundItem(std::string_view function) {
    const auto binding = bindingOf(function);
    if (!binding) return std::nullopt;
    const GoodsKey key = GoodsKey::of(*binding);
    if (text::blank(key.warehouse) || text::blank(key.index)) return std::nullopt;
    const auto item = findGoods(key);
    return item && (*item)[towar::TOWAR] == (*binding)[towars::TOWAR] ? std::optional(key) : std::nullopt;
}

// Tries "ZALICZKA", then "ZALICZKA2" up to "ZALICZKA10". When all are taken there is no key, and
// utworz() creates nothing.
std::optional<GoodsKey> freeAdvanceKey(const std::string& warehouse) {
    for (int n = 1; n <= advanceIndexes; ++n) {
        GoodsKey key(warehouse, n == 1 ? "ZALICZKA" : "ZALICZKA" + std::to_string(n));
        if (!findGoods(key)) return key;
    }
    return std::nullopt;
}

// The question is put before the row is locked, so that other workstations are not held up while
// the user thinks.
void utworz() {
    const Row binding = uzupelnijDane();
    if (!pytanie("Nie został określony indeks oraz spichrz usługi dla zaliczek.\nCzy chcesz to zrobić teraz?")) return;
    const std::string warehouse = settings().cDomyslnySpichrz;
    if (text::blank(warehouse)) {
        niepowodzenie("Nie można utworzyć usługi dla zaliczek, ponieważ nie wybrano domyślnego spichrzu.");
        return;
    }

    LockedRow locked = lock(binding);
    // Another workstation may have done it while the question stood.
    if (boundItem(PlanTowarowSpecjalnych::zaliczka)) return;
    const auto key = freeAdvanceKey(warehouse);
    if (!key) return;

    // TOWAR is not set here, nor in uzupelnijDane(), and boundItem() accepts the pair only if the
    // two agree.
    Row service(towar::table);
    key->writeTo(service);
    service[towar::NAZWA] = "Zaliczka";
    service[towar::JM] = "szt.";
    service[towar::STAWKAVAT] = vat_code::standard;
    // The new service and its binding are saved together, so a failure between the two does not
    // leave an unbound service behind. The user is told only after the commit.
    Transaction transaction;
    append(service);
    key->writeTo(locked);
    locked.save();
    transaction.commit();
    powiadomienie("Utworzono nową pozycję w kartotece towarów o indeksie \"" + key->index + "\" w spichrzu \"" +
                  text::trim(warehouse) + "\".");
}

}  // namespace

PlanTowarowSpecjalnych::PlanTowarowSpecjalnych() : Plan("Towary specjalne", {505, 340}) {}

std::optional<GoodsKey> PlanTowarowSpecjalnych::pobierz(std::string_view function, bool create) {
    auto item = boundItem(function);
    if (item || !create || function != zaliczka) return item;
    utworz();
    // Looked up again rather than returned by utworz(), as the user may have refused or another
    // workstation may have made the binding. The result can still be nothing.
    return boundItem(function);
}

bool PlanTowarowSpecjalnych::init() {
    // Gives the list a row to bind even when nobody has used an advance yet.
    uzupelnijDane();
    przegladarka_.setColumns({
        {"Funkcja", 20, towars::FUNKCJA, {.frozen = true}},
        {"Typ", 6, kindText},
        {"Spichrz", 3, towars::SPICHRZ},
        {"Indeks", 30, towars::INDEX},
    });
    przegladarka_.setQuery(from(towars::table));
    // Set before addButtons(), where "Edytuj" takes its action from it.
    przegladarka_.itemSelected = przegladarka_.onCurrent([this](const Row& binding) { edycja(binding); });
    setGrid(przegladarka_);
    addButtons({
        {"Edytuj", Icon::Edit, Key::F4, przegladarka_.itemSelected},
        {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }},
        {"Usuń", Icon::Delete, Key::F8, przegladarka_.onCurrent([this](const Row& binding) { usun(binding); })},
        {"Wyszukaj", Icon::Search, Key::None,
         [this] {
             OknoSzukania::open(przegladarka_, {{"Funkcja", {towars::FUNKCJA}}, {"Indeks", {towars::INDEX}}});
         }},
    });
    return true;
}

void PlanTowarowSpecjalnych::edycja(const Row& binding) {
    // The binding is captured by value, because the choice may arrive after this method has
    // returned.
    navigation::pickGoods(!binding[towars::TOWAR],
                          guarded([this, binding](const GoodsKey& chosen) { bindTo(binding, chosen); }));
}

// Clears the key but keeps the row, so the function stays in the list and can be bound again. A
// row without an index has nothing to clear.
void PlanTowarowSpecjalnych::usun(const Row& binding) {
    const GoodsKey goods = GoodsKey::of(binding);
    if (text::blank(goods.index)) return;
    if (pytanie("Czy jesteś pewien, że chcesz usunąć powiązanie funkcji " + text::trim(binding[towars::FUNKCJA]) +
                " o indeksie " + goodsText(goods) + "?")) {
        bindTo(binding, {});
    }
}

void PlanTowarowSpecjalnych::bindTo(const Row& binding, const GoodsKey& goods) {
    update(binding, [&](Row& row) { goods.writeTo(row); });
    przegladarka_.refreshAll();
}

}  // namespace sp
