/*
 * Keeps two tables in step: a product's row in one and its substrates' rows in the other. Each
 * change first locks the product's row, if there is one, then opens a transaction, checks the
 * substrates inside it and commits at the end. Adding the first substrate creates the product's
 * row, and removing the last deletes it.
 */
#include "production/norms.h"

#include "data/production_tables.h"
#include "data/settings.h"
#include "platform/storage/storage.h"

namespace sp::norms {
namespace {

/// Under it no other workstation adds a substrate to a norm that is being deleted.
std::optional<LockedRow> lockNorm(const GoodsKey& product) {
    const std::optional<Row> norm = find(product);
    if (!norm) return std::nullopt;
    return lock(*norm);
}

}  // namespace

std::optional<Row> find(const GoodsKey& product) {
    return from(produkt::table).where(product.matchesAsProduct()).first();
}

Query substratesOf(const GoodsKey& product) {
    return from(normyp::table).where(product.matchesAsProduct());
}

Query ofCurrentWarehouse() {
    return from(produkt::table).where(produkt::PR_SPICHRZ == settings().cDomyslnySpichrz).orderBy({produkt::PR_INDEX});
}

bool addSubstrate(const GoodsKey& product, const GoodsKey& substrate, const std::string& description) {
    // Declared before the transaction, so the lock is destroyed after it and covers the commit.
    const std::optional<LockedRow> norm = lockNorm(product);
    Transaction step;
    if (substratesOf(product).where(substrate.matchesAsSubstrate()).exists()) return false;

    Row row(normyp::table);
    product.writeAsProduct(row);
    substrate.writeAsSubstrate(row);
    row[normyp::ILOSC] = 1;
    append(std::move(row));
    // The description is used just here; a norm that already exists keeps its own.
    if (!norm) {
        Row started(produkt::table);
        product.writeAsProduct(started);
        started[produkt::OPIS] = description;
        append(std::move(started));
    }
    step.commit();
    return true;
}

bool removeSubstrate(const GoodsKey& product, const GoodsKey& substrate) {
    const std::optional<LockedRow> norm = lockNorm(product);
    Transaction step;
    if (const auto row = substratesOf(product).where(substrate.matchesAsSubstrate()).first()) remove(*row);
    // Asked after the removal, within the same transaction. A substrate that was already gone is
    // no error, and the norm is still checked for being empty.
    const bool emptied = norm && !substratesOf(product).exists();
    if (emptied) remove(*norm);
    step.commit();
    return emptied;
}

void removeWhole(const GoodsKey& product) {
    const std::optional<LockedRow> norm = lockNorm(product);
    Transaction step;
    for (const Row& row : substratesOf(product).all()) remove(row);
    if (norm) remove(*norm);
    step.commit();
}

}  // namespace sp::norms
