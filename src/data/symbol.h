#pragma once

#include <array>

#include "platform/storage/query.h"

namespace sp {

class Symbol;

/// The kinds of document that a rule applies to: `SymbolGroup{"WZ", "RW"}`. Trailing blanks do not count.
class SymbolGroup {
public:
    constexpr SymbolGroup(std::initializer_list<std::string_view> members) {
        for (const std::string_view member : members) {
            Member& stored = members_.at(size_++);
            for (std::size_t i = 0; i < member.size() && member[i] != ' '; ++i) stored.at(i) = member[i];
        }
    }

    bool contains(const Symbol& symbol) const;
    /// In the order they were written.
    std::vector<std::string> members() const;

private:
    using Member = std::array<char, 4>;
    std::array<Member, 28> members_{};
    std::size_t size_ = 0;
};

/// The kind of a document, held without its padding: "WZ " and "WZ" are the same symbol.
class Symbol {
public:
    Symbol() = default;
    Symbol(std::string_view text);
    Symbol(const std::string& text) : Symbol(std::string_view(text)) {}
    Symbol(const char* text) : Symbol(std::string_view(text)) {}

    const std::string& text() const { return text_; }
    operator const std::string&() const { return text_; }
    /// Three characters wide, as numbers and files show it.
    std::string padded() const;
    bool empty() const { return text_.empty(); }

    bool in(const SymbolGroup& group) const { return group.contains(*this); }
    bool isCorrection() const { return text_.starts_with('K'); }
    /// The symbol of a correction of this one: KWZ for WZ and WZ+.
    Symbol correction() const;
    /// The symbol whose numbers this one takes: WZ for WZ+, FA for FA+, otherwise itself.
    Symbol sequence() const;
    /// What a line's quantity does to the stock: +1, -1 or 0. Corrections and substrates carry their own sign.
    int stockSign() const;

    friend bool operator==(const Symbol&, const Symbol&) = default;
    friend std::strong_ordering operator<=>(const Symbol&, const Symbol&) = default;

private:
    std::string text_;
};

Condition oneOf(const Field<std::string>& field, const SymbolGroup& group);
std::ostream& operator<<(std::ostream& out, const Symbol& symbol);

/// The groups that more than one rule needs. A group that serves one rule is named beside that rule.
namespace symbols {
inline constexpr SymbolGroup receipts{"PZ", "BO", "PW", "MM+", "PR", "RR"};
inline constexpr SymbolGroup issues{"WZ", "RW", "MM-"};
inline constexpr SymbolGroup receiptsAndCorrections{"PZ", "KPZ", "BO", "PW", "MM+", "PR", "RR", "KRR"};
inline constexpr SymbolGroup issuesAndCorrections{"WZ", "KWZ", "RW", "MM-"};
inline constexpr SymbolGroup movingNoStock{"FA", "FA+", "KFA", "FW", "KFW", "FP", "KFP", "FZ", "KFZ", "WZ+"};
inline constexpr SymbolGroup corrections{"KPZ", "KWZ", "KFA", "KRR", "KFW", "KFZ"};
inline constexpr SymbolGroup joined{"WZ+", "FA+"};
inline constexpr SymbolGroup transfers{"MM-", "MM+"};
inline constexpr SymbolGroup orders{"ZO", "ZD"};
inline constexpr SymbolGroup offers{"OF"};

inline constexpr SymbolGroup sales{"WZ", "WZ+", "FA", "FA+"};
inline constexpr SymbolGroup salesCorrections{"KWZ", "KFA"};
inline constexpr SymbolGroup salesAndAdvances{"WZ", "WZ+", "KWZ", "FA", "FA+", "KFA", "FZ", "KFZ"};
inline constexpr SymbolGroup customerIssues{"WZ", "WZ+", "KWZ"};
/// The documents whose receipt can be turned into an invoice.
inline constexpr SymbolGroup soldOnReceipt{"WZ", "WZ+"};
inline constexpr SymbolGroup supplierReceipts{"PZ", "KPZ"};
inline constexpr SymbolGroup salesInvoices{"FA", "KFA"};
inline constexpr SymbolGroup proFormaInvoices{"FP", "KFP"};
inline constexpr SymbolGroup advanceInvoices{"FZ", "KFZ"};
inline constexpr SymbolGroup internalInvoices{"FW", "KFW"};
inline constexpr SymbolGroup farmerInvoices{"RR", "KRR"};

inline constexpr SymbolGroup numberedByInvoice{"FA", "FP", "FW", "KFA", "KFW", "FZ", "KFZ"};
/// Their header's `DATA_DOK` holds the delivery date.
inline constexpr SymbolGroup datedByDelivery{"FA", "KFA", "FW", "KFW"};
/// In a firm that keeps stock.
inline constexpr SymbolGroup servicesOnly{"FA", "FA+", "KFA", "FZ", "KFZ"};
inline constexpr SymbolGroup pricedAtPurchase{"PZ", "BO", "RR", "ZD", "FW"};
inline constexpr SymbolGroup pricedAtCost{"PW", "RW", "MM+", "MM-", "PR"};
inline constexpr SymbolGroup insertedWithQuantity{"FA", "ZO", "ZD", "OF"};
inline constexpr SymbolGroup settingPurchasePrice{"PZ", "PW", "MM+", "BO"};
inline constexpr SymbolGroup applyingMarkup{"PZ", "RR"};
inline constexpr SymbolGroup takingBarcodes{"FA", "KFA", "WZ", "KWZ"};
}  // namespace symbols

}  // namespace sp
