/*
 * Turns the choices of a goods filter into criteria that each come in two forms, a condition for a
 * query and a test for a row in memory. The constructor registers one part per choice, and a part
 * yields nothing while its setting is off. criteria() runs the parts afresh at each call, after
 * the fixed restrictions, and condition() and test() join the results with a logical and. The two
 * forms of a criterion must agree, or a query and a list in memory would show different goods.
 */
#include "goods/goods_filter.h"

#include <algorithm>

#include "core/units.h"
#include "data/goods_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/fields/tax_fields.h"

namespace sp {

// The test captures the field and the value by copy, because it outlives the references passed in.
template <class T>
GoodsFilter::Criterion GoodsFilter::compared(const Field<T>& field, Comparison sign, const T& value) {
    return {Condition(field, sign, Value(value)),
            [=](const Row& goods) { return holds(goods[field] <=> value, sign); }};
}

template <class T, class Make>
void GoodsFilter::add(Kept<T> setting, Make make) {
    // The setting is read when the part runs, not when it is registered, so what the user changes
    // later still counts.
    parts_.push_back([setting = std::move(setting), make]() -> std::optional<Criterion> {
        if (!setting->on) return std::nullopt;
        return make(setting->value);
    });
}

GoodsFilter::GoodsFilter(Scope scope) : scope_(scope) {
    addText(fieldCriterion<PoleTekstowe>("Indeks", {}, width::index), towar::INDEX);
    addText(fieldCriterion<PoleTekstowe>("Symbol PKWiU/PKOB", {}, width::classification), towar::SWW);
    addText(fieldCriterion<PoleTekstowe>("Nazwa", {}, width::goodsName), towar::NAZWA);
    addText(fieldCriterion<PoleJednostkiMiary>("Jednostka miary", {}), towar::JM);

    // The position in the list decides: 0 (Towar) asks for TOWAR equal to true, 1 (Usługa) for
    // false.
    add(fieldCriterion<PoleZwijane>("Typ", {}, std::vector<std::string>{"Towar", "Usługa"}),
        [](int chosen) { return compared(towar::TOWAR, Comparison::Equal, chosen == 0); });
    addAmount("Cena sprzedaży", {.decimals = settings().SpichrzIMPP, .unit = "zł"}, towar::CENA);
    add(fieldCriterion<PoleStawkiVat>("Stawka VAT", {}),
        [](int code) { return compared(towar::STAWKAVAT, Comparison::Equal, code); });
    addAmount("Stan", {.decimals = settings().IloscIMPP}, towar::STAN);

    const std::vector<std::string> levels = {"Poniżej minimalnego", "Powyżej minimalnego"};
    add(fieldCriterion<PoleZwijane>("Stan spichrzowy", {}, levels), [](int chosen) {
        // With a minimum of 10, a stock of 8 meets the first choice, as 10 > 8, and a stock of 10
        // meets the second, as 10 <= 10.
        const Comparison sign = chosen == 0 ? Comparison::Greater : Comparison::LessOrEqual;
        return Criterion{Condition(towar::MINIM, sign, towar::STAN),
                         [sign](const Row& goods) { return holds(goods[towar::MINIM] <=> goods[towar::STAN], sign); }};
    });
    addAmount("Narzut", {.digits = 3, .decimals = 2, .unit = "%"}, towar::MARZA);

    // A goods-only list needs no such choice, since criteria() itself then demands that TOWAR be
    // true.
    enable("Typ", scope == Scope::GoodsAndServices);
    enable("Cena sprzedaży", KontrolaUzytkownikow::dostep(KontrolaUzytkownikow::salePrice));
    enable("Stan spichrzowy", oFirma().gospodarkaSpichrzowa);
    enable("Narzut", settings().SystemMarz);
}

void GoodsFilter::addText(Kept<std::string> setting, const Field<std::string>& field) {
    add(std::move(setting), [field](const std::string& typed) -> Criterion {
        const std::string piece = text::trim(typed);
        // The search mode is looked up as the criterion is built, so a test handed out earlier
        // keeps its mode.
        if (Opcje().szukajPoZnakachPoczatkowych) {
            return {startsWith(field, piece), [=](const Row& goods) { return goods[field].starts_with(piece); }};
        }
        return {contains(field, piece), [=](const Row& goods) { return text::contains(goods[field], piece); }};
    });
}

void GoodsFilter::addAmount(std::string_view caption, AmountFormat format, const Field<Decimal>& field) {
    add(amountCriterion(caption, std::move(format), Comparison::Greater),
        [field](const Bound& bound) { return compared(field, bound.sign, bound.amount); });
}

std::vector<GoodsFilter::Criterion> GoodsFilter::criteria() const {
    std::vector<Criterion> all = {compared(towar::SPICHRZ, Comparison::Equal, settings().cDomyslnySpichrz)};
    if (scope_ == Scope::GoodsOnly) all.push_back(compared(towar::TOWAR, Comparison::Equal, true));
    for (const auto& part : parts_) {
        if (auto criterion = part()) all.push_back(std::move(*criterion));
    }
    return all;
}

Condition GoodsFilter::condition() const {
    Condition all;
    for (const Criterion& criterion : criteria()) all = all && criterion.condition;
    return all;
}

std::function<bool(const Row&)> GoodsFilter::test() const {
    // The criteria are captured once; after a change of the filter or the default warehouse,
    // test() must be called again.
    return [all = criteria()](const Row& goods) {
        return std::ranges::all_of(all, [&](const Criterion& criterion) { return criterion.test(goods); });
    };
}

}  // namespace sp
