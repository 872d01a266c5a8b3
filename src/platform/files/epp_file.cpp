/*
 * Gathers comma-separated records in memory and writes them in one go. `sekcja` moves the current
 * record to the finished lines and opens an empty one, `pole` fills it, and `zamknij` adds the
 * last. A `sekcja` must come first, since before it there are no fields to set.
 */
#include "platform/files/epp_file.h"

#include "platform/files/code_page.h"
#include "platform/files/file.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"

namespace sp {
namespace {

constexpr const char* lineEnd = "\r\n";
constexpr int amountDecimals = 4;

/// In the order of `PlikEpp::Sekcja`.
constexpr struct {
    const char* label;
    std::size_t fields;
} layouts[] = {{"[INFO]", 24}, {"[NAGLOWEK]", 62}, {"[ZAWARTOSC]", 6}};

}  // namespace

PlikEpp::PlikEpp(std::filesystem::path path) : path_(std::move(path)) {}

void PlikEpp::sekcja(Sekcja section) {
    const auto& layout = layouts[static_cast<int>(section)];
    finishedLines_ += currentRecord();
    // Info, Naglowek, Zawartosc, Zawartosc gives three labels; a blank line parts a label from the
    // record before it.
    if (section != Sekcja::Zawartosc || section_ != section) {
        if (section_) finishedLines_ += lineEnd;
        finishedLines_.append(layout.label).append(lineEnd);
    }
    section_ = section;
    fields_.assign(layout.fields, "");
}

void PlikEpp::pole(int position, std::string_view text, std::optional<int> maxLength) {
    std::string line = text::blankLineBreaks(text);
    // Cut before quotes are doubled, so the limit counts a quote once and cannot split a pair: a"b
    // becomes "a""b".
    if (maxLength) line = text::left(line, *maxLength);
    const auto encoded = encode(text::trimRight(line), CodePage::Windows1250);
    if (!encoded) throw Failure("Tekstu \"" + line + "\" nie można zapisać w stronie kodowej 1250.");
    set(position, '"' + text::replace(*encoded, "\"", "\"\"") + '"');
}

void PlikEpp::pole(int position, Decimal amount) {
    set(position, amount.fixed(amountDecimals));
}

void PlikEpp::pole(int position, int code) {
    set(position, std::to_string(code));
}

void PlikEpp::pole(int position, bool logical) {
    set(position, logical ? "1" : "0");
}

void PlikEpp::pole(int position, Date date) {
    set(position, date.empty() ? "" : date.compact() + "000000");
}

void PlikEpp::zamknij() const {
    writeFile(path_, finishedLines_ + currentRecord() + lineEnd);
}

void PlikEpp::set(int position, std::string field) {
    // `at` throws for a position outside the record: 0, or 25 in an Info record of 24 fields.
    fields_.at(position - 1) = std::move(field);
}

std::string PlikEpp::currentRecord() const {
    return section_ ? text::join(fields_, ",") + lineEnd : "";
}

}  // namespace sp
