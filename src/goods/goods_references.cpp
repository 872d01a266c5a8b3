/*
 * Rewrites or deletes the rows of other tables that name an item by its key. Two lists of
 * references drive both jobs: ZamienTowar walks the two of them, while removeGoods walks only the
 * descriptions. Attachments are tied by a text identifier instead, so each job handles them in a
 * step of its own.
 */
#include "goods/goods_references.h"

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/order_tables.h"
#include "data/price_tables.h"
#include "data/production_tables.h"
#include "data/register_tables.h"
#include "data/template_tables.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "suite/registers/attachments.h"

namespace sp {
namespace {

// The two member pointers must cover the same key fields, or rows found under one role would be
// rewritten under another. Left out, both fall back to the plain key.
struct Reference {
    const Table* table;
    Condition (GoodsKey::*matches)() const = &GoodsKey::matches;
    void (GoodsKey::*write)(Row&) const = &GoodsKey::writeTo;

    Query rowsOf(const GoodsKey& goods) const { return from(*table).where((goods.*matches)()); }
};

/// These describe the item, and go with it.
constexpr Reference descriptions[] = {
    {&cennik::table},
    {&normyp::table, &GoodsKey::matchesAsSubstrate, &GoodsKey::writeAsSubstrate},
    {&normyp::table, &GoodsKey::matchesAsProduct, &GoodsKey::writeAsProduct},
    {&produkt::table, &GoodsKey::matchesAsProduct, &GoodsKey::writeAsProduct},
};
// Re-keyed with the item, but left alone when it is deleted.
constexpr Reference uses[] = {
    {&szablont::table}, {&obrotyt::table}, {&zamowt::table}, {&ofertat::table}, {&towars::table},
};

}  // namespace

std::string attachmentIdentifier(const GoodsKey& goods) {
    return text::trim(goods.warehouse) + "_" + text::trim(goods.index);
}

// A norm in which the item is both substrate and product is met twice, and each pass rewrites one
// role.
void ZamienTowar(const GoodsKey& former, const GoodsKey& key) {
    OknoPostepu progress(std::size(descriptions) + std::size(uses),
                         "Trwa zmiana indeksu i/lub spichrzu w zależnych tabelach");
    const auto rewrite = [&](const Reference& reference) {
        updateAll(reference.rowsOf(former), [&](Row& row) { (key.*reference.write)(row); });
        progress.zrob();
    };
    for (const Reference& reference : descriptions) rewrite(reference);
    for (const Reference& reference : uses) rewrite(reference);
    updateAll(attachmentsOf(goodsAttachments, attachmentIdentifier(former)),
              [&](Row& attachment) { attachment[zalaczn::IDENT] = attachmentIdentifier(key); });
}

void removeGoods(const Row& goods) {
    // The key is taken from the locked row, so that the deletions below follow what is stored now.
    const LockedRow locked = lock(goods);
    const GoodsKey key = GoodsKey::of(locked);
    Transaction transaction;
    remove(locked);
    for (const Reference& reference : descriptions) removeAll(reference.rowsOf(key));
    removeAttachments(goodsAttachments, attachmentIdentifier(key));
    transaction.commit();
}

}  // namespace sp
