#include "data/sections.h"

#include <map>

#include "platform/values/text.h"

namespace sp {
namespace {

std::string warehouseSection(std::string_view code) {
    return "Zmiana stanów spichrzu \"" + text::trim(code) + "\"";
}

std::string describe(const GoodsKey& goods) {
    return "\"" + text::trim(goods.index) + "\" z spichrzu \"" + text::trim(goods.warehouse) + "\"";
}

/// The warehouses that this workstation has to itself, by section name.
std::map<std::string, std::weak_ptr<Lock>> wholeWarehouses;

std::shared_ptr<Lock> heldWhole(const std::string& section) {
    const auto found = wholeWarehouses.find(section);
    return found == wholeWarehouses.end() ? nullptr : found->second.lock();
}

GoodsLock lockItem(const GoodsKey& goods, const std::string& section) {
    const std::string warehouse = warehouseSection(goods.warehouse);
    if (auto whole = heldWhole(warehouse)) return {std::move(whole), std::nullopt};
    auto shared = std::make_shared<Lock>(SekcjaSieciowa::wejdz(warehouse, SekcjaSieciowa::Mode::Shared));
    return {std::move(shared), SekcjaSieciowa::wejdz(section)};
}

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
    // A warehouse's shared lock comes before the first of its items, as it would item by item.
    std::vector<SekcjaSieciowa::Wanted> wanted;
    std::vector<std::shared_ptr<Lock>> whole;
    std::map<std::string, std::size_t> warehouses;
    for (const GoodsKey& item : goods) {
        const std::string warehouse = warehouseSection(item.warehouse);
        whole.push_back(heldWhole(warehouse));
        if (whole.back()) continue;
        if (warehouses.try_emplace(warehouse, wanted.size()).second)
            wanted.push_back({warehouse, SekcjaSieciowa::Mode::Shared});
        wanted.push_back({stockSection(item)});
    }
    std::vector<Lock> held = SekcjaSieciowa::enterAll(wanted);

    std::map<std::size_t, std::shared_ptr<Lock>> shared;
    for (const auto& [warehouse, at] : warehouses) shared.emplace(at, std::make_shared<Lock>(std::move(held[at])));
    std::vector<GoodsLock> locks;
    locks.reserve(goods.size());
    std::size_t next = 0;
    for (std::size_t at = 0; at < goods.size(); ++at) {
        if (whole[at]) {
            locks.push_back({std::move(whole[at]), std::nullopt});
            continue;
        }
        if (shared.contains(next)) ++next;
        locks.push_back({shared.at(warehouses.at(warehouseSection(goods[at].warehouse))), std::move(held[next++])});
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
        wholeWarehouses[section] = whole;
    }
    return {std::move(whole), std::nullopt};
}

}  // namespace sp
