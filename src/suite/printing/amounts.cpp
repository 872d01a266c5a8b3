/*
 * Turns decimals into the text of printouts: amounts with grouped thousands, quantities without
 * idle zeros, and amounts in Polish words. The words are built from groups of three digits, and
 * `Noun` picks the form that Polish grammar asks for, both for the scales and for the złoty.
 */
#include "suite/printing/amounts.h"

#include <vector>

#include "platform/values/text.h"

namespace sp::printing {
namespace {

struct Noun {
    const char* one;
    const char* few;
    const char* many;

    // 1 takes the first form; numbers ending in 2 to 4 take the second, unless they end in 12 to
    // 14; the others, 0 included, take the third. So 22 gives "złote", while 12, 21 and 112 give
    // "złotych".
    const char* after(std::int64_t count) const {
        if (count == 1) return one;
        const bool teen = count % 100 / 10 == 1;
        return !teen && count % 10 >= 2 && count % 10 <= 4 ? few : many;
    }
};

// clang-format off
constexpr const char* belowTwenty[] = {
    "", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć", "dziesięć", "jedenaście",
    "dwanaście", "trzynaście", "czternaście", "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
constexpr const char* tens[] = {
    "", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt", "sześćdziesiąt", "siedemdziesiąt",
    "osiemdziesiąt", "dziewięćdziesiąt"};
constexpr const char* hundreds[] = {
    "", "sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};
// Indexed by the group of three digits, counted from the right; the units have no name. The last
// entry suffices for `amountInWords`, whose 64-bit count of hundredths leaves at most 92 "biliard"
// whole.
constexpr Noun thousands[] = {
    {"", "", ""}, {"tysiąc", "tysiące", "tysięcy"}, {"milion", "miliony", "milionów"},
    {"miliard", "miliardy", "miliardów"}, {"bilion", "biliony", "bilionów"}, {"biliard", "biliardy", "biliardów"}};
// clang-format on
constexpr Noun zloty{"złoty", "złote", "złotych"};

std::string numberInWords(std::int64_t number) {
    if (number == 0) return "zero";
    std::vector<std::string> words;
    for (const Noun* scale = thousands; number > 0; number /= 1000, ++scale) {
        const std::int64_t group = number % 1000;
        const std::int64_t rest = group % 100;
        // An empty group adds nothing, or 1 000 000 would be read with a stray "tysięcy".
        if (group == 0) continue;
        words.insert(words.begin(), {hundreds[group / 100], tens[rest / 10], belowTwenty[rest < 20 ? rest : rest % 10],
                                     scale->after(group)});
    }
    // Zero digits and the nameless scale leave empty words, which would show as double blanks.
    std::erase(words, "");
    return text::join(words, " ");
}

}  // namespace

std::string amountText(Decimal amount, int decimals) {
    std::string digits = amount.fixed(decimals, ',');
    const size_t firstDigit = digits.starts_with('-') ? 1 : 0;
    // Walks left from the comma: in "1234567,50" blanks go in at 4 and then at 1. The minus is not
    // counted as a digit, so "-123,00" stays whole.
    for (size_t end = std::min(digits.find(','), digits.size()); end > firstDigit + 3;)
        digits.insert(end -= 3, "\u00A0");
    return digits;
}

std::string quantityText(Decimal quantity, int decimals) {
    return zaokraglij(quantity, decimals).toString(',');
}

std::string amountInWords(Decimal amount, std::string_view foreignCurrency) {
    const std::int64_t hundredths = amount.abs().toScaled(2).value();
    const std::int64_t whole = hundredths / 100;
    // The sign is tested on the hundredths as well, so an amount that comes to zero is not called
    // "minus zero".
    return (amount < 0 && hundredths > 0 ? "minus " : "") + numberInWords(whole) + " " +
           (foreignCurrency.empty() ? zloty.after(whole) : std::string(foreignCurrency)) + " " +
           text::padLeft(std::to_string(hundredths % 100), 2, '0') + "/100";
}

}  // namespace sp::printing
