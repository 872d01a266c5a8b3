/*
 * Builds an invoice number field from the tokens of a number format, and converts between its
 * parts and the stored text. In free-form mode one text field takes the place of the parts, and
 * the test for a taken number is passed over. Typing a number sets `recznaModyfikacja_`, after
 * which a new month or third part leaves the number alone until `request` runs a search.
 * `mozeBycDowolny` has to be set before a header is read, or its free-form text is parsed like any
 * other.
 */
#include "numbering/invoice_number_field.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/business/invoice_number.h"

namespace sp {
namespace {

using Kind = NumberFormat::Kind;

constexpr std::string_view notFilled = "Pole numeru faktury nie zostało wypełnione";

// The length of the number token is the count of digits. Without such a token the answer is 0, and
// the base class then ignores any number that it is given.
int numberDigits(const NumberFormat& format) {
    const auto token = std::ranges::find(format.tokens(), Kind::Number, &NumberFormat::Token::kind);
    return token == format.tokens().end() ? 0 : text::length(token->text);
}

/// Pro-forma and internal invoices have one sequence for all third parts, so they get none where others have several.
bool offersThirdPart(const Symbol& symbol) {
    if (symbol.in(symbols::internalInvoices) || symbol.in(symbols::proFormaInvoices)) return !oFirma().innyCzlon;
    if (symbol.in(symbols::salesInvoices)) return oFirma().trzeciCzlonNumeruFakturyDostepnyDlaFA;
    // WZ and KWZ follow their own setting; any symbol that gets this far and is neither of them
    // has the third part.
    return !symbol.in({"WZ", "KWZ"}) || oFirma().trzeciCzlonNumeruFakturyDostepnyDlaWZ;
}

}  // namespace

PoleNumeruFaktury::PoleNumeruFaktury(const Symbol& symbol)
    : PoleNumeruFaktury(symbol, NumberFormat(NumerFaktury::format(RokKsiegowy()))) {}

PoleNumeruFaktury::PoleNumeruFaktury(const Symbol& symbol, const NumberFormat& format)
    : NumberField(numberDigits(format), format.has(Kind::Month),
                  format.has(Kind::Year)        ? YearDigits::Four
                  : format.has(Kind::ShortYear) ? YearDigits::Two
                                                : YearDigits::None),
      symbol_(symbol),
      hasThirdPart_(format.has(Kind::ThirdPart) && offersThirdPart(symbol)) {
    czlon_.setLabel("Trzeci człon");
    czlon_.bZmiana = [this] { zmiana3Czlonu(); };
    trzeciCzlon(settings().FakturaRozszerzenie);

    tekstDowolny_.setLabel("Numer dowolny");
    tekstDowolny_.hide();
    tekstDowolny_.bZmiana = [this] {
        recznaModyfikacja_ = true;
        if (bZmianaNumeru) bZmianaNumeru(numer(), numer());
        changed();
    };
    layOut(format);
}

void PoleNumeruFaktury::layOut(const NumberFormat& format) {
    int x = 0;
    std::string literal;
    // Literal text waits until a part follows it. When the third part is left out of "/", third
    // part, "/", the two slashes meet as "//" and are shown as one.
    const auto placeLiteral = [&] {
        while (text::contains(literal, "//")) literal = text::replace(literal, "//", "/");
        if (text::blank(literal)) return;
        numbered_.push_back(&label(literal, {x + 4, 0}));
        x += Napis::widthOf(literal) + 8;
        literal.clear();
    };
    const auto placePart = [&](PoleTekstowe& part, int width) {
        placeLiteral();
        numbered_.push_back(&place(part, {x, 0, width}));
        x += width;
    };

    // A month goes with its year: a long year is wider beside a month, a short one makes the month narrower.
    const bool shortYear = format.has(Kind::ShortYear);
    for (const auto& [kind, letters] : format.tokens()) {
        switch (kind) {
            case Kind::Literal: literal += letters; break;
            case Kind::Number: placePart(numer_, 15 + 5 * text::length(letters)); break;
            case Kind::Month: placePart(miesiac_, shortYear ? 20 : 25); break;
            case Kind::Year: placePart(rok_, hasMonth() ? 35 : 30); break;
            case Kind::ShortYear: placePart(rok_, 20); break;
            case Kind::ThirdPart:
                if (hasThirdPart_) placePart(czlon_, 70);
                break;
        }
    }
    // Text after the last part is shown unless it is only slashes, which would be left hanging
    // when a third part at the end is not offered.
    if (literal.find_first_not_of('/') != std::string::npos) placeLiteral();

    // The free text covers the same stretch as all the parts together; `czyDowolny` shows one or
    // the other.
    place(tekstDowolny_, {0, 0, x});
    place(przycisk_, {x, 0, 20});
    width_ = x + 20;
}

InvoiceNumber PoleNumeruFaktury::parts() const {
    return {rok(), hasMonth() ? miesiac() : unshownMonth_, numer(), trzeciCzlon()};
}

void PoleNumeruFaktury::ustawDana(std::string_view text) {
    if (czyDowolny()) return tekstDowolny_.ustawDana(text);
    const InvoiceNumber read = NumerFaktury::rozbierz(text);
    numer(read.number);
    miesiac(read.month);
    unshownMonth_ = read.month;
    // A text without a year keeps the year that the field already shows.
    if (read.year != 0) rok(read.year);
    trzeciCzlon(read.thirdPart);
    setText_ = text::trimRight(text);
    // Read back from the fields and not taken from `read`, since a field may drop something, such
    // as a third part that is not offered. Otherwise `pobierzDana` would see a change that nobody
    // made.
    setParts_ = parts();
}

std::string PoleNumeruFaktury::pobierzDana() const {
    if (czyDowolny()) return tekstDowolny_.pobierzDana();
    const InvoiceNumber now = parts();
    // If the number goes from 7 to 8, the text is composed anew; back at 7 it is the original text
    // again. Before any text is set, `setParts_` is empty and equals nothing, so the number is
    // composed.
    return now == setParts_ ? setText_ : NumerFaktury::zrob(now.year, now.month, now.number, now.thirdPart);
}

void PoleNumeruFaktury::wczytaj(const Row& header) {
    // The mode has to be set first, because `ustawDana` decides by it whether to parse the text.
    czyDowolny(header[obrotyd::FAKTURA_DN]);
    ustawDana(header[obrotyd::FAKTURA]);
}

void PoleNumeruFaktury::wstawDane(Row& header) const {
    header[obrotyd::FAKTURA] = pobierzDana();
    header[obrotyd::FAKTURA_DN] = czyDowolny();
}

std::string PoleNumeruFaktury::trzeciCzlon() const {
    return czlon_.pobierzDana();
}

void PoleNumeruFaktury::trzeciCzlon(std::string_view part) {
    if (hasThirdPart_) czlon_.ustawDana(part);
}

void PoleNumeruFaktury::czyDowolny(bool on) {
    if (!mozeBycDowolny) return;
    dowolny_ = on;
    for (Control* part : numbered_) part->show(!on);
    tekstDowolny_.show(on);
}

NumberSequence PoleNumeruFaktury::sequence() const {
    // The month comes from `parts()`, so a number read with a month that this format does not show
    // is still looked up in that month.
    return {rok(), symbol_, parts().month, trzeciCzlon()};
}

const Numeracja& PoleNumeruFaktury::oNumeracja() const {
    // RR invoices keep their own numbering even when `paragon` is set.
    return paragon && !symbol_.in(symbols::farmerInvoices) ? NumeracjaParagonow : invoiceNumbering(symbol_);
}

std::vector<MenuItem> PoleNumeruFaktury::menu() {
    std::vector<MenuItem> items = NumberField::menu();
    if (!mozeBycDowolny) return items;
    // The searches for a free number make no sense for a free text, so they are greyed out while
    // it is on.
    for (MenuItem& item : items) item.enabled = !dowolny_;
    items.emplace_back();
    items.push_back({dowolny_ ? "W ~serii numeracji" : "~Dowolny", [this] { zmianaCzyDowolny(!dowolny_); }});
    return items;
}

void PoleNumeruFaktury::zmianaCzyDowolny(bool on) {
    czyDowolny(on);
    setInputFocus();
    // The owner is told 0 on entering free-form mode, and the number in the parts, which were only
    // hidden, on leaving it.
    const int number = on ? 0 : numer();
    if (bZmianaNumeru) bZmianaNumeru(number, number);
    changed();
}

void PoleNumeruFaktury::zmianaMiesiaca() {
    if (settings().PreferowanaNumeracja == 1 && !recznaModyfikacja_) kolejnyWolny();
}

void PoleNumeruFaktury::zmiana3Czlonu() {
    if (!recznaModyfikacja_) kolejnyWolny();
    if (bZmiana3Czlonu) bZmiana3Czlonu();
    changed();
}

bool PoleNumeruFaktury::brakWartosci() const {
    return czyDowolny() ? tekstDowolny_.brakWartosci() : numer() == 0 || !monthValid();
}

bool PoleNumeruFaktury::waliduj() {
    const bool tested = paragon || symbol_.in(symbols::farmerInvoices) || symbol_.in(symbols::customerIssues);
    // Completeness is tested first, so that `checkFree` does not search with number 0 or month 13.
    return checkComplete() && (!tested || checkFree());
}

bool PoleNumeruFaktury::checkComplete() {
    // An empty number is replaced by the next free one inside `checkFilled`; an empty free text
    // has no such proposal and gets only the message and the focus.
    if (!czyDowolny()) return checkFilled(notFilled) && checkMonth();
    if (!brakWartosci()) return true;
    niepowodzenie(notFilled);
    setInputFocus();
    return false;
}

bool PoleNumeruFaktury::checkFree(RowId except) {
    if (czyDowolny() || oNumeracja().wolny(sequence(), numer(), except)) return true;
    const char* const kind = symbol_.in(symbols::farmerInvoices) ? "Faktura RR o numerze "
                             : paragon                           ? "Paragon o numerze "
                                                                 : "Faktura o numerze ";
    niepowodzenie(kind + text::trim(pobierzDana()) + " już istnieje.");
    setInputFocus();
    return false;
}

}  // namespace sp
