#pragma once

#include "data/keys.h"

namespace sp {

/// Appends lines to a stored document, order or offer, priced by its kind. It moves no stock and stores no totals: a
/// new line goes on to `TransakcjaTowaru` or to the line editor.
class WstawTowar {
public:
    enum class Refusal { None, HeaderMissing, GoodsMissing, ServicesOnly };

    explicit WstawTowar(DocumentKey document) : document_(std::move(document)) {}

    /// The line as stored; nothing, and `refusal` says why, when none was appended. Only goods on an invoice that takes
    /// services alone are refused with a message.
    [[nodiscard]] std::optional<Row> wstaw(const GoodsKey& goods, Decimal iloscPoKorekcie = 0);
    /// For work that stores all its lines or none: a refusal throws `Failure`, naming the item.
    Row wstawOrThrow(const GoodsKey& goods, Decimal iloscPoKorekcie = 0);
    /// The same line, not stored yet, for many lines of one header. `item` is null when it is gone.
    Row prepareOrThrow(const Row& header, const GoodsKey& goods, const Row* item);
    Refusal refusal() const { return refusal_; }

    /// A line of an invoice template; nothing when the template or the item is missing.
    static std::optional<Row> wstawDoSzablonu(const std::string& name, const GoodsKey& goods, Decimal rabat = 0,
                                              std::optional<int> nStawkaVAT = {});

    Decimal rabat;
    /// The price, whether worked out or given, is in złoty and is converted into this currency.
    std::string waluta;
    Decimal kurs;
    /// Only for FA, ZO, ZD and OF; the others get their quantity together with the change of stock.
    Decimal ilosc;
    /// These stand in for what the item and the header would give.
    std::optional<std::string> nazwa;
    std::optional<std::string> opis;
    std::optional<Decimal> cena;
    std::optional<int> nStawkaVAT;
    bool pokazKomunikaty = true;

private:
    std::optional<Row> insert(const GoodsKey& goods, Decimal iloscPoKorekcie);
    Refusal refusalOf(const Row* item) const;
    [[noreturn]] void throwRefusal(const GoodsKey& goods) const;
    Row newLine(const Row& header, const Row& item, Decimal iloscPoKorekcie) const;

    DocumentKey document_;
    Refusal refusal_ = Refusal::None;
};

}  // namespace sp
