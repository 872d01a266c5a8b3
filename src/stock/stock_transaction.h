#pragma once

#include <map>
#include <memory>

#include "data/sections.h"

namespace sp {

/// Gives a generated line of `OBROTYT` its quantity and prices, and moves the item's stock, reservation and weighted
/// price with it. It holds the item's stock section for as long as it lives. The header's totals are the caller's to
/// store, once, after the last line.
///
///     const auto sections = lockStockOf(sourceLines);
///     Transaction step;
///     for (const Row& source : sourceLines) {
///         TransakcjaTowaru move(WstawTowar(key).wstawOrThrow(GoodsKey::of(source)));
///         move.ilosc = source[line::ILOSC];
///         move.cenaObrotu = source[line::CENA];
///         move.wykonajOrThrow();
///     }
///     FunkcjeSpichrzu::zapiszWartoscDokumentu(key);
///     step.commit();
class TransakcjaTowaru {
public:
    enum class Outcome {
        Applied,
        NoStock,
        GoodsMissing,
        /// Corrections change stock through the line editor only.
        Correction,
    };
    /// What becomes of a line that is given the quantity 0. A line refused by the stock check stays as it was.
    enum class EmptyLine { Remove, Keep };

    /// Reads the line afresh. Throws `LockRefused` when another workstation is changing the item's stock.
    explicit TransakcjaTowaru(const Row& line);
    /// For `applyOrThrow`. It reads and locks nothing, and proposes no sale price.
    TransakcjaTowaru(Row header, Row line, Row item);

    /// One transaction, or a savepoint of the caller's.
    [[nodiscard]] Outcome wykonaj(EmptyLine emptyLine = EmptyLine::Remove);
    /// For work that stores all its lines or none: a refusal throws `Failure`, naming the item.
    void wykonajOrThrow(EmptyLine emptyLine = EmptyLine::Keep);
    /// The same in memory, for many new lines of one header: changes the item and answers the line. The caller holds
    /// the item's stock section and record lock, and stores both.
    [[nodiscard]] Row applyOrThrow(Row& item) const;

    /// The line's price and the item's weighted price, as they were read.
    Decimal cena() const;
    Decimal cenaWazona() const;

    /// At first the line's own.
    Decimal ilosc;
    int stawkaVAT = 0;
    /// The price of a receipt's line; at first the item's last purchase price.
    Decimal cenaZakupu;
    /// `cenaZakupu` is in the document's currency: the line keeps it, and the stock is valued at the header's rate.
    bool cenaZakupuWWalucie = false;
    /// The price of any other line; at first the customer's preferred price.
    Decimal cenaObrotu;
    /// Renames the line, unless empty.
    std::string nazwa;
    /// The line's goods were reserved for it: the reservation moves with the stock.
    bool zmienRezerwacje = false;
    /// Skips the check of stock less reservations. An issue still cannot exceed the stock itself.
    bool force = false;
    /// A line of a BO sets the stock, unless it follows another line of its item: then it adds to it.
    bool continuesOpeningBalance = false;
    /// An issue that lacks stock says so.
    bool pokazKomunikaty = false;
    /// Units of measure as read for earlier lines, shared by the moves of one document's new lines; without it each
    /// move reads its unit.
    std::shared_ptr<std::map<std::string, std::optional<Row>>> knownUnits;

private:
    Outcome apply(Row& line, Row& item) const;
    [[noreturn]] void throwRefusal(Outcome outcome) const;
    bool stockSuffices(const Row& item) const;
    bool aktualizujWartosci(Row& line, Row& item, Decimal quantity) const;
    void updatePrices(Row& item, Decimal quantity) const;
    Decimal purchasePriceInZloty() const;
    int iloscIMPP() const;

    GoodsLock section_;
    Row line_;
    Symbol symbol_;
    Row header_;
    std::optional<Row> item_;
};

/// The stock sections of these items, or of the items in these rows, to be waited for before a transaction begins.
/// Throws `LockRefused`.
[[nodiscard]] std::vector<GoodsLock> lockStockOf(std::vector<GoodsKey> goods);
[[nodiscard]] std::vector<GoodsLock> lockStockOf(const std::vector<Row>& rows);

}  // namespace sp
