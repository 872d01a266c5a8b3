/*
 * Composes, reads and checks invoice numbers by a pattern that may differ from year to year.
 * `format` chooses the pattern, and `zrob` and `rozbierz` apply it in opposite directions. The
 * functions that return one part of a number parse the whole text again on each call, so a caller
 * that needs several parts does better with `rozbierz`.
 */
#include "suite/business/invoice_number.h"

#include "data/invoice_numbers.h"
#include "data/settings.h"
#include "data/widths.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"

namespace sp::NumerFaktury {

std::string format(int year) {
    const auto& formats = oFirma().numberFormats;
    if (const auto own = formats.find(year); own != formats.end()) return own->second;
    // The overload without a year reads the setting. The one with a year calls `format` itself, so
    // using it here would recurse without end.
    return std::string(preferowanaNumeracja() == 1 ? NumberFormat::monthly : NumberFormat::yearly);
}

std::optional<std::string> formatFault(std::string_view pattern) {
    const NumberFormat candidate(pattern);
    if (!candidate.has(NumberFormat::Kind::Number)) return "Format numeru faktury musi zawierać numer kolejny (NNNNN).";
    // The pattern is tried with a two-digit month, a five-digit number and a third part of nine
    // characters, so that length is judged on a long number rather than a typical one.
    if (text::length(candidate.compose({RokKsiegowy(), 12, 99999, "CCCCCCCCC"})) > width::invoiceNumber) {
        return "Numer faktury w tym formacie mógłby być dłuższy niż " + std::to_string(width::invoiceNumber) +
               " znaków.";
    }
    return std::nullopt;
}

void ustawFormat(int year, std::string_view pattern) {
    const std::string trimmed = text::trim(pattern);
    if (trimmed.empty()) return changeFirm([&](CompanySettings& firm) { firm.numberFormats.erase(year); });

    // The check comes before `changeFirm`, so a refused pattern leaves the year's present format
    // in place.
    if (const auto fault = formatFault(trimmed)) throw Failure(*fault);
    changeFirm([&](CompanySettings& firm) { firm.numberFormats[year] = trimmed; });
}

std::string zrob(int year, int month, int number, std::string_view thirdPart) {
    return NumberFormat(format(year)).compose({year, month, number, std::string(thirdPart)});
}

InvoiceNumber rozbierz(std::string_view text, std::string_view pattern) {
    const int year = RokKsiegowy();
    const auto number = NumberFormat(pattern.empty() ? format(year) : pattern).parse(text);
    // `readInvoiceNumber` is the fallback when the text doesn't fit the first pattern, so a given
    // pattern is a preference and not a requirement.
    return number ? *number : readInvoiceNumber(text, year);
}

int rok(std::string_view text, std::string_view pattern) {
    return rozbierz(text, pattern).year;
}

int miesiac(std::string_view text, std::string_view pattern) {
    return rozbierz(text, pattern).month;
}

int numer(std::string_view text, std::string_view pattern) {
    return rozbierz(text, pattern).number;
}

std::string trzeciCzlon(std::string_view text, std::string_view pattern) {
    return rozbierz(text, pattern).thirdPart;
}

int preferowanaNumeracja(int year) {
    // The answer comes from the pattern in force, so a year's own format outweighs the general
    // setting.
    return NumberFormat(format(year)).has(NumberFormat::Kind::Month) ? 1 : 0;
}

int preferowanaNumeracja() {
    return settings().PreferowanaNumeracja;
}

bool formatZawieraMiesiac() {
    return preferowanaNumeracja(RokKsiegowy()) == 1;
}

}  // namespace sp::NumerFaktury
