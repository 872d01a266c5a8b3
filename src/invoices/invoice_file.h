#pragma once

// An invoice as an INI file gives it; see docs/file-formats.md. A key that is missing or empty is read as nothing.

#include "data/keys.h"

namespace sp {

struct ImportedHeader {
    bool firstFreeNumber = false;
    /// Without it, the next free number, or the first.
    std::optional<int> number;
    std::optional<std::string> thirdPart;
    std::optional<Date> invoiceDate;
    std::string customer;
    std::optional<int> transactionType;
    std::optional<Date> deliveryDate;
    std::optional<std::string> paymentForm;
    std::string currency;
    std::optional<Date> dueDate;
    std::optional<std::string> transport;
    std::optional<Decimal> rate;
    std::string rateTable;
    std::optional<Date> rateTableDate;
    Decimal paid;
    /// The values that could not be read, in words.
    std::vector<std::string> faults;
};

struct ImportedLine {
    std::string section;
    GoodsKey goods;
    std::optional<std::string> name;
    std::optional<Decimal> discount;
    std::optional<Decimal> quantity;
    std::optional<Decimal> price;
    std::vector<std::string> faults;
};

struct InvoiceFile {
    /// Throws `Failure` for a file that cannot be read or has no header section, and for one that holds what no window
    /// takes: an amount paid too large to be stored, a line with a quantity below 0 or a discount above 100%. Its
    /// currency is checked once a window holds it, through `refusedCurrency`.
    static InvoiceFile read(const std::string& path);

    /// The refusal of the whole file for a foreign currency that the register does not hold, or that would go at this
    /// rate: the file's own, or without one the rate that the window fetched for its dates. Nothing when both will do.
    std::optional<std::string> refusedCurrency(bool registered, Decimal rate) const;

    std::string path;
    ImportedHeader header;
    std::vector<ImportedLine> lines;
    /// Sections of lines that lie beyond the first one missing or without a warehouse.
    std::vector<std::string> unreached;
};

}  // namespace sp
