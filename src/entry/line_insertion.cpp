/*
 * Builds a line from a header and an item of goods, then appends it or hands it back for the
 * caller to store. Both paths first ask `refusalOf` whether the item may go on the document and
 * then fill the row in `newLine`. The outcome of the latest attempt stays in `refusal_`, which the
 * public methods turn into an empty result, a message or an exception. Lines of invoice templates
 * take a separate static path that uses none of this state.
 */
#include "entry/line_insertion.h"

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "data/template_tables.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/business/prices.h"
#include "suite/business/transaction_types.h"

namespace sp {
namespace {

constexpr char servicesOnlyText[] = "Do tego typu dokumentu można dodać tylko pozycje o typie \"Usługa\".";

/// In złoty, net or gross as the header says.
Decimal proposedPrice(const Symbol& symbol, const Row& header, const Row& item) {
    // The cost price is returned as it stands on the item, whatever the header says about net or
    // gross.
    if (symbol.in(symbols::pricedAtCost)) return item[towar::CENA_WAZ];
    const int vatCode = item[towar::STAWKAVAT];
    const bool gross = header[header::CENA_BRT];
    const Date date = header[header::DATA_DOK];
    return symbol.in(symbols::pricedAtPurchase)
               ? FunkcjeSpichrzu::cenaZakupu(item, vatCode, gross, date)
               : FunkcjeSpichrzu::cenaSprzedazy(header[header::NAZWA_SKR], item, vatCode, gross, date);
}

}  // namespace

std::optional<Row> WstawTowar::wstaw(const GoodsKey& goods, Decimal iloscPoKorekcie) {
    auto line = insert(goods, iloscPoKorekcie);
    if (refusal_ == Refusal::ServicesOnly && pokazKomunikaty) niepowodzenie(servicesOnlyText);
    return line;
}

Row WstawTowar::wstawOrThrow(const GoodsKey& goods, Decimal iloscPoKorekcie) {
    if (auto line = insert(goods, iloscPoKorekcie)) return std::move(*line);
    throwRefusal(goods);
}

// The caller supplies the header, so `HeaderMissing` cannot arise here. The dereference of `item`
// relies on `refusalOf` having turned a null one into `GoodsMissing`.
Row WstawTowar::prepareOrThrow(const Row& header, const GoodsKey& goods, const Row* item) {
    refusal_ = refusalOf(item);
    if (refusal_ != Refusal::None) throwRefusal(goods);
    return newLine(header, *item, 0);
}

// Reads `refusal_`, which must be set before the call. A value other than the two named ones is
// reported as a deleted document.
void WstawTowar::throwRefusal(const GoodsKey& goods) const {
    const std::string reason = refusal_ == Refusal::ServicesOnly   ? servicesOnlyText
                               : refusal_ == Refusal::GoodsMissing ? "Nie ma jej w kartotece towarów."
                                                                   : "Dokument został usunięty.";
    throw Failure("Nie można dodać pozycji \"" + goods.index + "\" z spichrzu \"" + goods.warehouse + "\". " + reason);
}

std::optional<Row> WstawTowar::insert(const GoodsKey& goods, Decimal iloscPoKorekcie) {
    const auto header = findHeader(document_);
    const auto item = findGoods(goods);
    // A missing header takes precedence, and the item is then not examined at all.
    refusal_ = header ? refusalOf(item ? &*item : nullptr) : Refusal::HeaderMissing;
    if (refusal_ != Refusal::None) return std::nullopt;
    return append(newLine(*header, *item, iloscPoKorekcie));
}

WstawTowar::Refusal WstawTowar::refusalOf(const Row* item) const {
    if (item == nullptr) return Refusal::GoodsMissing;
    // A quantity set for the wrong kind of document is a mistake of the calling code and not a
    // refusal, so it throws even from `wstaw`. The null test has to stay first, as the tests below
    // read the item.
    if (!ilosc.isZero() && !document_.symbol.in(symbols::insertedWithQuantity))
        throw Failure("Ilość może być wstawiona jedynie do dokumentu nie wymagającego transakcji towaru");
    if (document_.symbol.in(symbols::servicesOnly) && (*item)[towar::TOWAR] && oFirma().gospodarkaSpichrzowa)
        return Refusal::ServicesOnly;
    return Refusal::None;
}

Row WstawTowar::newLine(const Row& header, const Row& item, Decimal iloscPoKorekcie) const {
    const Symbol& symbol = document_.symbol;
    // A given price of zero still counts as given; only an unset `cena` leads to the proposed
    // price.
    const Decimal price = cena ? *cena : proposedPrice(symbol, header, item);

    Row row(lineTable(symbol));
    document_.writeTo(row);
    row.copy(item, {line::SPICHRZ, line::INDEX, line::JM, line::SWW});
    row[line::NAZWA] = nazwa.value_or(item[towar::NAZWA]);
    row[line::OPIS] = opis.value_or(item[towar::OPIS_T]);
    row[line::STAWKAVAT] =
        nStawkaVAT ? *nStawkaVAT : TypTransakcji::stawkaVAT(item[towar::STAWKAVAT], header[header::TYP_FAKT], symbol);
    row[line::CENA] = text::blank(waluta) ? price : FunkcjeSpichrzu::konwertujCene(price, "", 0, waluta, kurs);
    row[line::ILOSC] = ilosc;
    // Advance invoices drop the discount without notice. Elsewhere it is rounded to two places, so
    // 12.346 becomes 12.35.
    row[line::RABAT] = symbol.in(symbols::advanceInvoices) ? Decimal(0) : zaokraglij(rabat, 2);
    // Lines kept in another table end here, because the columns below belong to `obrotyt`.
    if (&row.table() != &obrotyt::table) return row;

    row[obrotyt::DATA_DOK] = header[header::DATA_DOK];
    // With a currency set, a supplier receipt records the złoty price from before the conversion.
    // Documents priced neither at purchase nor at cost take the item's own value, and for the rest
    // the column is left unset here.
    if (symbol.in(symbols::supplierReceipts) && !text::blank(waluta)) {
        row[obrotyt::CENA_WAZ] = price;
    } else if (!symbol.in(symbols::pricedAtPurchase) && !symbol.in(symbols::pricedAtCost)) {
        row[obrotyt::CENA_WAZ] = item[towar::CENA_WAZ];
    }
    row[obrotyt::ILOSC_RZ] = iloscPoKorekcie;
    if (!iloscPoKorekcie.isZero()) row[obrotyt::CENA_RZ] = row[line::CENA];
    // A correction does not get these two columns here, while other documents start with the same
    // rate and discount in both places.
    if (!symbol.in(symbols::corrections)) {
        row[obrotyt::STAWKA_RZ] = row[line::STAWKAVAT];
        row[obrotyt::RABAT_RZ] = row[line::RABAT];
    }
    return row;
}

std::optional<Row> WstawTowar::wstawDoSzablonu(const std::string& name, const GoodsKey& goods, Decimal rabat,
                                               std::optional<int> nStawkaVAT) {
    const auto header = from(szablonf::table).where(szablonf::NAZWA_SZ == name).first();
    const auto item = findGoods(goods);
    if (!header || !item) return std::nullopt;

    Row row(szablont::table);
    row[szablont::NAZWA_SZ] = name;
    row.copy(*item, {szablont::SPICHRZ, szablont::INDEX, szablont::NAZWA, szablont::JM});
    // A template line has no document symbol to go by, so its rate is worked out as for "FA", with
    // the transaction type of the template.
    row[szablont::STAWKAVAT] =
        nStawkaVAT.value_or(TypTransakcji::stawkaVAT((*item)[towar::STAWKAVAT], (*header)[szablonf::TYP_FAKT], "FA"));
    row[szablont::CENA] = FunkcjeSpichrzu::preferowanaCenaCached("", std::nullopt, *item);
    row[szablont::RABAT] = zaokraglij(rabat, 2);
    return append(std::move(row));
}

}  // namespace sp
