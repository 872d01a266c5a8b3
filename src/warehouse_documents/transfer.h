#pragma once

#include "data/keys.h"
#include "platform/values/decimal.h"

namespace sp {

/// An MM- on its way to another warehouse, perhaps that of another installation.
struct DokumentMM {
    struct Line {
        /// In the warehouse that the goods left.
        GoodsKey goods;
        std::string name;
        std::string unit;
        Decimal price;
        Decimal quantity;
        int vatCode = 0;

        bool operator==(const Line&) const = default;
    };

    /// From the tables, with the present VAT rates of the goods. Nothing unless the key names an MM- with lines.
    static std::optional<DokumentMM> importuj(const DocumentKey& key);
    /// Stores it as the MM+ `header` in `warehouse`, in one step, with those of its lines that have a quantity; refuses
    /// a transfer whose lines all lack one, or that has none.
    void receiveAs(const Row& header, const std::string& warehouse) const;
    /// Opens the window that receives it as an MM+.
    void eksportuj() const;

    // Each asks for the file and tells the user how it went.
    bool zapisz() const;
    static std::optional<DokumentMM> wczytaj();

    bool operator==(const DokumentMM&) const = default;

    std::string cWersja = "1.00";
    DocumentKey key;
    std::string cKontrahent;
    Date dDataDokumentu;
    std::vector<Line> aTowar;
    std::string cNotatki;
};

}  // namespace sp
