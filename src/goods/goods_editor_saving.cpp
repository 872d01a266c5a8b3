// How the goods editor checks its form and stores it.

#include "data/goods_tables.h"
#include "data/sections.h"
#include "data/settings.h"
#include "goods/goods_editor.h"
#include "goods/goods_photo.h"
#include "goods/goods_references.h"
#include "platform/values/text.h"

namespace sp {
namespace {

bool sameKey(const GoodsKey& a, const GoodsKey& b) {
    return text::trim(a.warehouse) == text::trim(b.warehouse) && text::trim(a.index) == text::trim(b.index);
}

/// A field shows a figure rounded to its decimals. Until the user gives it another value the stored figure stands, so
/// that a price which re-pricing by markup left with more decimals is neither rounded nor taken for a change.
Decimal asShown(const PoleZlotowki& input, int decimals, Decimal stored) {
    const Decimal shown = input.pobierzDana();
    return shown == zaokraglij(stored, decimals) ? stored : shown;
}

}  // namespace

bool EdycjaTowarow::PolaWypelnione() {
    if (spichrz_.brakWartosci()) return nieprawidlowePole("Pole numeru spichrzu nie zostało wypełnione", spichrz_);
    if (indeks_.brakWartosci()) return nieprawidlowePole("Pole indeksu towaru nie zostało wypełnione", indeks_);
    if (nazwa_.brakWartosci()) return nieprawidlowePole("Pole nazwy towaru nie zostało wypełnione", nazwa_);
    return nameAccepted() && barcodeAccepted();
}

bool EdycjaTowarow::nameAccepted() const {
    if (!nowy() || !from(towar::table).where(towar::NAZWA == nazwa()).exists()) return true;
    return pytanie("Pozycja o nazwie " + text::trim(nazwa()) +
                   " już istnieje. Czy jesteś pewien, że chcesz wprowadzić tę pozycję?");
}

bool EdycjaTowarow::barcodeAccepted() const {
    const std::string code = text::trim(ean13());
    if (code.empty() || code == text::trim(cEAN_)) return true;
    if (text::length(code) < towar::EAN13.width &&
        !pytanie("Wprowadzony kod EAN-13 jest krótszy niż 13 znaków. Czy jesteś pewien, że chcesz kontynuować?")) {
        return false;
    }

    GoodsKey holder;
    for (const Row& goods : from(towar::table).where(towar::EAN13 == ean13()).rows()) {
        if (goods.id() != rekord().id()) holder = GoodsKey::of(goods);
    }
    if (holder.warehouse.empty() || holder.index.empty()) return true;
    return pytanie("Pozycja o kodzie EAN-13 " + code + " już istnieje (" + text::trim(holder.warehouse) + " " +
                   text::trim(holder.index) + "). Czy jesteś pewien, że chcesz wprowadzić tę pozycję?");
}

std::optional<Condition> EdycjaTowarow::IstniejeKluczSQL() {
    return key().matches();
}

bool EdycjaTowarow::SaZmiany() {
    if (photoChanged_) return true;
    if (nowy()) return OknoEdycji::SaZmiany();
    return key() != storedKey() || !edited().differences(rekord()).empty();
}

Row EdycjaTowarow::edited() const {
    using namespace towar;
    Row goods = rekord();
    goods[SWW] = symbol_.pobierzDana();
    goods[EAN13] = ean13();
    goods[NAZWA] = nazwa();
    goods[OPIS_T] = nazwa_.opis();
    goods[JM] = jm();
    goods[TOWAR] = towarWybrany();
    goods[STAWKAVAT] = stawka_.pobierzDana();
    goods[MARZA] = narzut_.pobierzDana();
    goods[OPIS] = opis_.pobierzDana();
    if (postsBySchemes_) goods[SCHEMATKS] = schemat_.pobierzDana();
    const int quantity = settings().IloscIMPP;
    const int price = settings().SpichrzIMPP;
    if (keepsStock_) {
        goods[MINIM] = asShown(minimum_, quantity, goods[MINIM]);
        goods[LIMIT] = okres_.pobierzDana().toInt();
        goods[WAGA] = asShown(waga_, 3, goods[WAGA]);
    }
    for (std::size_t level = 0; showsPrices_ && level < std::size(ceny_); ++level) {
        goods[salePrices[level]] = asShown(ceny_[level], price, goods[salePrices[level]]);
    }
    for (const StockFigure* figure : {&stan_, &rezerwa_, &cenaWazona_}) {
        const int decimals = figure == &cenaWazona_ ? price : quantity;
        if (figure->input.enabled()) goods[figure->field] = asShown(figure->input, decimals, goods[figure->field]);
    }
    return goods;
}

// Only what differs from the row as loaded is written, so that what documents wrote meanwhile survives.
void EdycjaTowarow::ZapiszZmiany(Row& goods) {
    if (nowy()) key().writeTo(goods);
    const Row shown = edited();
    for (const AnyField& field : shown.differences(rekord())) goods.value(field) = shown.value(field);
    for (const StockFigure* figure : {&stan_, &rezerwa_, &cenaWazona_}) {
        if (figure->input.enabled()) goods[figure->field] = shown[figure->field];
    }
}

Row EdycjaTowarow::store() {
    const GoodsKey former = storedKey();
    const bool rekeyed = !sameKey(key(), former) &&
                         pytanie(
                             "Zmiana indeksu towaru bądź spichrzu spowoduje zmianę w innych częściach programu. Czy na "
                             "pewno chcesz zmienić indeks i/lub numer spichrzu?");
    const GoodsKey target = rekeyed ? key() : former;

    // During a change of key no document may move or reserve the item under the key that it is losing.
    std::vector<GoodsLock> sections;
    if (rekeyed || stan_.input.enabled() || cenaWazona_.input.enabled()) sections.push_back(lockStock(former));
    if (rekeyed || rezerwa_.input.enabled()) sections.push_back(lockReservation(former));
    std::optional<LockedRow> locked;
    if (!nowy()) {
        locked.emplace(lock(rekord()));
        if (GoodsKey::of(*locked) != former) {
            throw Failure("Indeks lub spichrz tej pozycji został w międzyczasie zmieniony. Otwórz ją ponownie.");
        }
    }

    Transaction transaction;
    Row stored = OknoEdycji::store();
    if (rekeyed) {
        stored = update(stored, [&](Row& goods) { target.writeTo(goods); });
        ZamienTowar(former, target);
    }
    // An empty form deletes the photo file only when the user removed the photo or the file is not this item's.
    if (!zdjecie_.empty() || photoChanged_ || !sameKey(target, photoKey_)) storePhoto(zdjecie_, target);
    transaction.commit();
    return stored;
}

}  // namespace sp
