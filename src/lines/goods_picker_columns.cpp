/*
 * Builds grid columns whose cells are worked out from a goods row, and the row colouring that
 * marks individual prices. pickerColumn turns a column choice and the document's terms into a
 * ready column or into nothing. The price and stock builders capture what they need by value, so a
 * column does not depend on the caller's PickerPrices staying alive. The colouring compares a
 * customer's price with the usual one straight from the goods row, without the document's currency
 * or VAT basis.
 */
#include "lines/goods_picker_columns.h"

#include "data/goods_tables.h"
#include "lines/sale_price_basis.h"
#include "platform/storage/storage.h"
#include "suite/business/currency.h"
#include "suite/business/prices.h"

namespace sp {
namespace {

// Row backgrounds: light red where the customer pays more than the usual price, light blue where
// less.
constexpr Color dearer{255, 128, 128};
constexpr Color cheaper{128, 128, 255};

/// On a server, individual prices are looked up row by row only when the user asks to have them marked.
Decimal cenaKontrahenta(const CustomerPrices& customer, const Row& goods) {
    if (xdlIsSqlTable() && !Opcje().WyroznijCenyIndywidualne) {
        // Price levels count from 1 and the array from 0, so level 3 reads salePrices[2].
        return goods[towar::salePrices[customer.preferredLevel() - 1]];
    }
    return customer.at(goods);
}

Column<Row> salePrice(const PickerPrices& terms) {
    const CustomerPrices customer(terms.customer);
    return {settings().aCenySprzedazy[customer.preferredLevel() - 1],
            13,
            [terms, customer](const Row& goods) {
                // The price is converted to the document's currency first and put on the net or
                // gross basis afterwards. Without saleGross the firm's setting decides the basis.
                const Decimal price =
                    Kursy::przeliczOdwrotnieCene(cenaKontrahenta(customer, goods), terms.rate, terms.currency);
                return salePriceOnBasis(price, terms.saleGross.value_or(settings().CenyBrutto), goods[towar::STAWKAVAT],
                                        terms.date);
            },
            {.id = "Cena sprzedaży", .decimals = settings().SpichrzIMPP}};
}

Column<Row> purchasePrice(const PickerPrices& terms) {
    return {terms.purchaseHeading,
            13,
            [terms](const Row& goods) {
                // The stored price is net, so VAT is added after conversion, and just where gross
                // prices are asked for.
                const Decimal net = Kursy::przeliczOdwrotnieCene(goods[towar::CENA_ZAK], terms.rate, terms.currency);
                return terms.purchaseGross ? FunkcjeSpichrzu::cenaBrutto(net, goods[towar::STAWKAVAT], terms.date)
                                           : net;
            },
            {.id = "Cena zakupu", .decimals = settings().SpichrzIMPP}};
}

Column<Row> stockColumn(std::string heading, const std::function<Decimal(const Row&)>& quantity, const char* ofService,
                        int decimals = settings().IloscIMPP) {
    return {std::move(heading),
            12,
            [quantity, ofService](const Row& goods) {
                // TOWAR tells goods from services; a service has no stock, so its cell shows the
                // given text instead of a number.
                return goods[towar::TOWAR] ? Cell(quantity(goods)) : Cell(ofService);
            },
            {.decimals = decimals, .right = true}};
}

}  // namespace

std::optional<Column<Row>> pickerColumn(PickerColumn which, const PickerPrices& prices) {
    using namespace towar;
    using Made = Column<Row>;
    switch (which) {
        case PickerColumn::Index: return Made{"Indeks", 18, INDEX};
        case PickerColumn::Name: return Made{"Nazwa", 30, NAZWA};
        case PickerColumn::SalePrice: return salePrice(prices);
        case PickerColumn::PurchasePrice: return purchasePrice(prices);
        case PickerColumn::WeightedPrice: return Made{"Cena", 13, CENA_WAZ, {.decimals = settings().SpichrzIMPP}};
        case PickerColumn::Available:
            // Reservations can exceed the stock: with 5 in stock and 8 reserved the cell shows 0,
            // not -3.
            return stockColumn(
                "Dostępny\nstan", [](const Row& goods) { return std::max<Decimal>(goods[STAN] - goods[REZERWA], 0); },
                "Usługa");
        case PickerColumn::Minimum:
            // The finer of the two precisions is used, so settings of 2 and 4 decimals show 4.
            return stockColumn(
                "Minimalny\nstan", [](const Row& goods) { return goods[MINIM]; }, "Nie dotyczy",
                std::max(settings().IloscIMPP, settings().ProdukcjaIMPP));
        case PickerColumn::Unit: return Made{"JM", 6, JM};
        case PickerColumn::Reserved:
            return stockColumn(
                "Ilość\nzarezerwowana", [](const Row& goods) { return goods[REZERWA]; }, "Nie dotyczy");
        case PickerColumn::Ean: return Made{"EAN13", 13, EAN13};
        case PickerColumn::Vat:
            // Leaves the switch for the empty answer at the end.
            if (!oFirma().CzyWVAT) break;
            return Made{
                "Stawka\nVAT",
                7,
                [date = prices.date](const Row& goods) { return FunkcjeSpichrzu::stawkaVAT(goods[STAWKAVAT], date); },
                {.right = true}};
    }
    return std::nullopt;
}

std::function<RowColors(const Row&)> individualPriceColors(const std::string& customer) {
    // These options are read once, when the colouring is made; changing them has no effect on a
    // function already handed out.
    if (Opcje().tabelaBezKoloru || !Opcje().WyroznijCenyIndywidualne) return {};
    return [prices = CustomerPrices(customer)](const Row& goods) -> RowColors {
        const int decimals = settings().SpichrzIMPP;
        // Both prices are rounded before they are compared, so a difference too small to show
        // gives no colour: with 2 decimals, 10.001 and 10.004 count as equal.
        const Decimal usual = zaokraglij(goods[towar::salePrices[prices.preferredLevel() - 1]], decimals);
        const Decimal own = zaokraglij(prices.at(goods), decimals);
        if (own == usual) return {};
        return {.background = own > usual ? dearer : cheaper};
    };
}

}  // namespace sp
