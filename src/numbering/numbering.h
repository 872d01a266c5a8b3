#pragma once

// Free numbers of documents, orders, offers, invoices and receipts. An answer is only a proposal: a number is taken
// when the row that carries it is written.

#include "data/keys.h"

namespace sp {

inline constexpr int highestNumber = 99999;

/// Which run of numbers is asked about.
struct NumberSequence {
    int year = 0;
    Symbol symbol;
    /// 0 when numbered by the year. Invoice numbers ignore it in a year whose format has no month.
    int month = 0;
    /// Counts only in invoice numbers, and only when the firm has `innyCzlon`.
    std::string thirdPart;
};

/// One kind of numbering. The kinds share the search and differ in which rows hold their numbers.
class Numeracja {
public:
    /// The rows of a sequence, as a few queries that an index answers each.
    using Holders = std::vector<Query> (*)(const NumberSequence&);
    /// A number of the sequence that a row keeps in a text of its own rather than in the number field.
    struct Kept {
        RowId row = 0;
        int number = 0;
    };
    using Keepers = std::vector<Kept> (*)(const NumberSequence&);

    constexpr Numeracja(Holders holders, Field<int> number, Keepers keepers = nullptr)
        : holders_(holders), number_(number), keepers_(keepers) {}

    // These two answer nothing when the sequence has run out.
    std::optional<int> pierwszyWolny(const NumberSequence& sequence, int start = 1) const;
    std::optional<int> kolejnyWolny(const NumberSequence& sequence) const;
    /// The header `except` does not count: a document does not stand in its own way.
    bool wolny(const NumberSequence& sequence, int number, RowId except = 0) const;

    /// The next free number, or a `Failure` when the sequence has run out.
    int requireNext(const NumberSequence& sequence) const;

private:
    std::vector<Kept> keptNumbers(const NumberSequence& sequence) const;

    Holders holders_;
    Field<int> number_;
    Keepers keepers_;
};

// The numbers of document keys.
extern const Numeracja NumeracjaDokumentowSpichrzu;
extern const Numeracja NumeracjaZamowien;
extern const Numeracja NumeracjaOfert;

// The running numbers inside `obrotyd::FAKTURA`.
extern const Numeracja NumeracjaFaktur;
extern const Numeracja NumeracjaFakturProForma;
extern const Numeracja NumeracjaFakturRR;
extern const Numeracja NumeracjaFakturWewnetrznych;
extern const Numeracja NumeracjaFakturZaliczkowych;
extern const Numeracja NumeracjaParagonow;

/// The numbering of this symbol's keys.
const Numeracja& documentNumbering(const Symbol& symbol);
/// The numbering of this symbol's invoices.
const Numeracja& invoiceNumbering(const Symbol& symbol);

// For documents made without a window. Each throws `Failure` when the sequence has run out.

DocumentKey nextDocumentKey(const NumberSequence& sequence);
/// In the year of that day and, when the firm numbers by the month, in its month.
DocumentKey nextDocumentKey(const Symbol& symbol, Date date);
/// The whole text, in the format of the sequence's year.
std::string nextInvoiceNumber(const NumberSequence& sequence);
std::string nextInvoiceNumber(const Symbol& symbol, Date date, const std::string& thirdPart = {});

}  // namespace sp
