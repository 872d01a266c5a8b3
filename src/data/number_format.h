#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sp {

/// What an invoice number says. Whatever its format lacks is 0 or "".
struct InvoiceNumber {
    int year = 0;
    int month = 0;
    int number = 0;
    std::string thirdPart;

    bool operator==(const InvoiceNumber&) const = default;
};

/// A pattern of invoice numbers, such as "FV NNNNN/MM/RRRR". Its tokens are in docs/business-rules.md.
class NumberFormat {
public:
    enum class Kind { Literal, Number, Month, Year, ShortYear, ThirdPart };
    struct Token {
        Kind kind;
        /// As written in the pattern.
        std::string text;
    };

    static constexpr std::string_view yearly = "NNNNN/RRRR";
    static constexpr std::string_view monthly = "NNNNN/MM/RRRR";

    explicit NumberFormat(std::string_view pattern);

    const std::vector<Token>& tokens() const { return tokens_; }
    bool has(Kind kind) const;

    std::string compose(const InvoiceNumber& number) const;
    /// Nothing unless the whole trimmed text fits the pattern.
    std::optional<InvoiceNumber> parse(std::string_view text) const;

private:
    std::vector<Token> tokens_;
    /// An empty third part takes one adjoining slash with it.
    std::vector<Token> withoutThirdPart_;
};

}  // namespace sp
