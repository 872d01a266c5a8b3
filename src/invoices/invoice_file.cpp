/*
 * Turns an INI file into an `InvoiceFile`: first the header section, then the numbered line
 * sections up to the first gap, and last the checks that may refuse the whole. Two kinds of
 * trouble are kept apart. A value that does not parse is left out and noted in the `faults` of its
 * header or line, and reading goes on; a file without a usable header, or with amounts out of
 * range, ends in a `Failure`. The currency is judged later and by the caller, because the answer
 * depends on the register and on a rate that the file may not give.
 */
#include "invoices/invoice_file.h"

#include <algorithm>

#include "data/document_tables.h"
#include "numbering/numbering.h"
#include "platform/files/ini_file.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/business/document_values.h"
#include "suite/business/transaction_types.h"

namespace sp {
namespace {

constexpr std::string_view headerSection = "FAKTURA";
constexpr std::string_view linePrefix = "POZYCJA";

/// Reads the values of one section, and notes those that it cannot.
struct SectionReader {
    // All three members are borrowed, so a reader must not outlive the file, the section's text or
    // the list. Its methods are const and still add to `faults`, because the list belongs to the
    // header or line being read.
    const IniFile& file;
    std::string_view section;
    std::vector<std::string>& faults;

    std::optional<std::string> text(std::string_view key) const {
        std::string value = file.get(section, key);
        return value.empty() ? std::nullopt : std::optional(std::move(value));
    }

    // Keeps "not given" apart from "not readable": both yield nothing, but only a value that
    // `parse` rejects leaves a fault. The fault quotes the value, cut to 40, so that a long one
    // cannot flood the message.
    template <class T>
    std::optional<T> parsed(std::string_view key, std::optional<T> (*parse)(std::string_view)) const {
        const std::optional<std::string> written = text(key);
        if (!written) return std::nullopt;
        const std::optional<T> value = parse(*written);
        if (!value) faults.push_back("Nieprawidłowa wartość " + std::string(key) + "=" + text::left(*written, 40));
        return value;
    }

    std::optional<Decimal> number(std::string_view key) const { return parsed(key, Decimal::parse); }
    std::optional<Date> date(std::string_view key) const { return parsed(key, Date::parse); }
};

// The digits test turns away signs and fractions such as "-5" or "1.5". The range is compared as a
// `Decimal`, before `toInt`, so a very long row of digits is refused instead of overflowing; 0 is
// refused too.
std::optional<int> runningNumber(std::string_view written) {
    const std::optional<Decimal> number = text::allDigits(written) ? Decimal::parse(written) : std::nullopt;
    return number && *number >= 1 && *number <= highestNumber ? std::optional(number->toInt()) : std::nullopt;
}

std::optional<int> transactionType(std::string_view name) {
    for (const TypTransakcji& type : TypTransakcji::offeredIn(VatRegister::Sale)) {
        if (text::upper(type.name) == text::upper(name)) return type.code;
    }
    return std::nullopt;
}

// A negative rate becomes a fault, but 0 passes here: only for a foreign currency does it matter,
// and `refusedCurrency` decides that.
std::optional<Decimal> exchangeRate(std::string_view written) {
    const std::optional<Decimal> rate = Decimal::parse(written);
    return rate && *rate >= 0 ? rate : std::nullopt;
}

ImportedHeader readHeader(const IniFile& file) {
    ImportedHeader header;
    const SectionReader read{file, headerSection, header.faults};
    // The two phrases are compared before any parsing, or they would be noted as bad numbers.
    // "Kolejny wolny" leaves `number` empty, just as a missing key does.
    header.firstFreeNumber = read.text("NUMER") == "Pierwszy wolny";
    if (!header.firstFreeNumber && read.text("NUMER") != "Kolejny wolny")
        header.number = read.parsed("NUMER", runningNumber);
    header.thirdPart = read.text("TRZECI_CZŁON");
    header.invoiceDate = read.date("DATA_FAKTURY");
    header.customer = read.text("KONTRAHENT").value_or("");
    header.transactionType = read.parsed("TYP_TRANSAKCJI", transactionType);
    header.deliveryDate = read.date("DATA_SPRZEDAŻY");
    // The later key wins when both are given. If it is missing or unreadable, the date from
    // DATA_SPRZEDAŻY stays.
    if (const std::optional<Date> delivered = read.date("DATA_DOSTAWY")) header.deliveryDate = delivered;
    header.paymentForm = read.text("FORMA_PŁATNOŚCI");
    header.currency = read.text("WALUTA").value_or("");
    header.dueDate = read.date("TERMIN_ZAPŁATY");
    header.transport = read.text("FORMA_TRANSPORTU");
    // Without a currency these three keys are not looked at, so a bad KURS then leaves no fault
    // either.
    if (!header.currency.empty()) {
        header.rate = read.parsed("KURS", exchangeRate);
        header.rateTable = read.text("TABELA").value_or("");
        header.rateTableDate = read.date("TABELA Z DNIA");
    }
    header.paid = read.number("ZAPŁACONO").value_or(0);
    return header;
}

ImportedLine readLine(const IniFile& file, const std::string& section) {
    ImportedLine line{.section = section, .goods = {file.get(section, "SPICHRZ"), file.get(section, "INDEKS")}};
    const SectionReader read{file, section, line.faults};
    line.name = read.text("NAZWA");
    line.discount = read.number("RABAT");
    line.quantity = read.number("ILOŚĆ");
    line.price = read.number("CENA");
    return line;
}

// `reason` must be a whole sentence with its own full stop, since another sentence follows it.
std::string refusal(const std::string& path, std::string_view section, std::string_view reason) {
    return "Plik " + path + ", sekcja [" + std::string(section) + "]: " + std::string(reason) +
           " Niczego nie zaimportowano.";
}

[[noreturn]] void refuse(const std::string& path, std::string_view section, std::string_view reason) {
    throw Failure(refusal(path, section, reason));
}

/// Values that no window takes refuse the whole file, before anything is stored.
void refuseWhatNoWindowTakes(const InvoiceFile& invoice) {
    const std::string& path = invoice.path;
    // The amount paid is stored after the lines: too late to refuse it then.
    if (!fits(obrotyd::WARTOSC_Z, invoice.header.paid)) refuse(path, headerSection, "Kwota zapłaty jest zbyt duża.");
    for (const ImportedLine& line : invoice.lines) {
        if (line.quantity && *line.quantity < 0) refuse(path, line.section, "Ilość nie może być ujemna.");
        if (line.discount && !discountAllowed(*line.discount)) refuse(path, line.section, discountAboveWhole);
    }
}

}  // namespace

std::optional<std::string> InvoiceFile::refusedCurrency(bool registered, Decimal rate) const {
    const std::string& currency = header.currency;
    if (Waluta::krajowa(currency)) return std::nullopt;
    // The currency field takes only a currency of the register, which its rates are kept for.
    if (!registered)
        return refusal(path, headerSection, "Waluty " + text::left(currency, 40) + " nie ma w kartotece walut.");
    // At the rate 0 the amounts in a foreign currency would count as złoty.
    if (rate.isZero()) return refusal(path, headerSection, "Kurs waluty " + currency + " nie może wynosić 0.");
    return std::nullopt;
}

InvoiceFile InvoiceFile::read(const std::string& path) {
    IniFile file;
    if (!file.load(path)) throw Failure("Nie można odczytać pliku " + path + ".");
    if (file.keys(headerSection).empty())
        throw Failure("Plik " + path + " nie zawiera sekcji [FAKTURA]. Niczego nie zaimportowano.");

    InvoiceFile invoice{.path = path, .header = readHeader(file)};
    // Lists every line section first; the loop below strikes out those it reads. With POZYCJA01,
    // POZYCJA02 and POZYCJA04 it reads two, stops at 03 and leaves POZYCJA04 as unreached. The
    // names are put in upper case to match those that the loop builds.
    for (const std::string& section : file.sections()) {
        if (text::upper(section).starts_with(linePrefix)) invoice.unreached.push_back(text::upper(section));
    }
    for (int number = 1;; ++number) {
        const std::string section = std::string(linePrefix) + text::padLeft(std::to_string(number), 2, '0');
        ImportedLine line = readLine(file, section);
        // Leaves before the line is stored, so its other values and faults are dropped with it.
        if (line.goods.warehouse.empty()) break;
        invoice.lines.push_back(std::move(line));
        std::erase(invoice.unreached, section);
    }
    refuseWhatNoWindowTakes(invoice);
    return invoice;
}

}  // namespace sp
