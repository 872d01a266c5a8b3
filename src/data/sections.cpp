/*
 * Turns documents, items and warehouses into named network sections and enters them. An item's
 * guard first shares its warehouse's section and then enters the item's own, so whoever holds the
 * whole warehouse keeps out everyone who works on its items. A registry of whole warehouses held
 * here lets item guards reuse that lock instead of waiting for it.
 */
#include "data/sections.h"

#include <map>

#include "platform/values/text.h"

namespace sp {
namespace {

// Workstations meet only if their names match to the letter, so the padding of a code is trimmed.
std::string warehouseSection(std::string_view code) {
    return "Zmiana stanów spichrzu \"" + text::trim(code) + "\"";
}

std::string describe(const GoodsKey& goods) {
    return "\"" + text::trim(goods.index) + "\" z spichrzu \"" + text::trim(goods.warehouse) + "\"";
}

/// The warehouses that this workstation has to itself, by section name.
std::map<std::string, std::weak_ptr<Lock>> wholeWarehouses;

// Null both when the warehouse was never held and when its last guard is gone.
std::shared_ptr<Lock> heldWhole(const std::string& section) {
    const auto found = wholeWarehouses.find(section);
    return found == wholeWarehouses.end() ? nullptr : found->second.lock();
}

GoodsLock lockItem(const GoodsKey& goods, const std::string& section) {
    const std::string warehouse = warehouseSection(goods.warehouse);
    // The guard becomes a co-owner, so the warehouse stays locked until the last such guard is
    // released.
    if (auto whole = heldWhole(warehouse)) return {std::move(whole), std::nullopt};
    auto shared = std::make_shared<Lock>(SekcjaSieciowa::wejdz(warehouse, SekcjaSieciowa::Mode::Shared));
    // If the item is refused, the exception also releases the shared lock just taken.
    return {std::move(shared), SekcjaSieciowa::wejdz(section)};
}

// Only a refusal becomes an empty answer; other failures pass through.
std::optional<GoodsLock> tryLockItem(const GoodsKey& goods, const std::string& section) {
    try {
        return lockItem(goods, section);
    } catch (const LockRefused&) {
        return std::nullopt;
    }
}

}  // namespace

std::string documentSection(const DocumentKey& document) {
    return "Edycja dokumentu spichrzowego \"" + document.fullNumber();
}

std::string stockSection(const GoodsKey& goods) {
    return "Zmiana stanu towaru " + describe(goods);
}

// Differs from the stock section, so one item's stock and reservation can be changed at the same
// time.
std::string reservationSection(const GoodsKey& goods) {
    return "Zmiana rezerwacji towaru " + describe(goods);
}

Lock lockDocument(const DocumentKey& document) {
    return SekcjaSieciowa::wejdz(documentSection(document));
}

std::optional<Lock> tryLockDocument(const DocumentKey& document) {
    return SekcjaSieciowa::tryEnter(documentSection(document));
}

GoodsLock lockStock(const GoodsKey& goods) {
    return lockItem(goods, stockSection(goods));
}

std::vector<GoodsLock> lockStock(std::span<const GoodsKey> goods) {
    // Where each item's locks stand among those wanted. A warehouse's shared lock comes before the first of its items,
    // as it would item by item.
    struct Place {
        std::shared_ptr<Lock> whole;
        std::size_t warehouse = 0;
        std::size_t item = 0;
    };
    // Items A1 and A2 of warehouse A and B1 of B give the list A, A1, A2, B, B1. Their places are
    // then (0, 1), (0, 2) and (3, 4), as warehouse and item positions.
    std::vector<SekcjaSieciowa::Wanted> wanted;
    std::vector<Place> places;
    std::map<std::string, std::size_t> warehouses;
    for (const GoodsKey& item : goods) {
        const std::string warehouse = warehouseSection(item.warehouse);
        Place& place = places.emplace_back(heldWhole(warehouse));
        if (place.whole) continue;
        const auto [found, fresh] = warehouses.try_emplace(warehouse, wanted.size());
        if (fresh) wanted.push_back({warehouse, SekcjaSieciowa::Mode::Shared});
        place.warehouse = found->second;
        place.item = wanted.size();
        wanted.push_back({stockSection(item)});
    }
    std::vector<Lock> held = SekcjaSieciowa::enterAll(wanted);

    // A warehouse's lock passes to a shared pointer, as several guards own it together; an item's
    // lock moves into its one guard.
    std::map<std::size_t, std::shared_ptr<Lock>> shared;
    for (const auto& [warehouse, at] : warehouses) shared.emplace(at, std::make_shared<Lock>(std::move(held[at])));
    std::vector<GoodsLock> locks;
    locks.reserve(places.size());
    for (Place& place : places) {
        if (place.whole) {
            locks.push_back({std::move(place.whole), std::nullopt});
        } else {
            locks.push_back({shared.at(place.warehouse), std::move(held[place.item])});
        }
    }
    return locks;
}

std::optional<GoodsLock> tryLockStock(const GoodsKey& goods) {
    return tryLockItem(goods, stockSection(goods));
}

GoodsLock lockReservation(const GoodsKey& goods) {
    return lockItem(goods, reservationSection(goods));
}

std::optional<GoodsLock> tryLockReservation(const GoodsKey& goods) {
    return tryLockItem(goods, reservationSection(goods));
}

GoodsLock lockWarehouse(std::string_view code) {
    const std::string section = warehouseSection(code);
    auto whole = heldWhole(section);
    if (!whole) {
        whole = std::make_shared<Lock>(SekcjaSieciowa::wejdz(section));
        // The registry keeps a weak pointer, so it never prolongs the lock. An expired entry is
        // replaced.
        wholeWarehouses[section] = whole;
    }
    return {std::move(whole), std::nullopt};
}

}  // namespace sp
