/*
 * Choice fields for VAT codes and transaction types, and a text field for tax numbers. Both choice
 * fields rebuild their list in `offer` whenever a date, type, register or value is set, add the
 * chosen value if it would be missing, and select it again silently. Their `ustawDana` then passes
 * the caller's `notify` to the base. The tax number field remembers the two parts it was given and
 * splits the text itself once the user has changed it.
 */
#include "suite/fields/tax_fields.h"

#include <algorithm>

#include "data/document_fields.h"
#include "platform/values/text.h"
#include "suite/business/vat.h"

namespace sp {

namespace {

bool isTransitional(int code) {
    // Relies on the transitional codes being numbered above the standard one.
    return code > vat_code::standard;
}

template <class Codes>
bool has(const Codes& codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

bool serves(const TypTransakcji& type, std::optional<VatRegister> kind) {
    return !kind || !type.onlyIn || type.onlyIn == kind;
}

bool isLetter(char character) {
    return character >= 'A' && character <= 'Z';
}

}  // namespace

PoleStawkiVat::PoleStawkiVat(Date date) : date_(date) {
    offer(vat_code::standard);
}

void PoleStawkiVat::offer(int chosen) {
    std::vector<int> codes = StawkiVat::offeredOn(date_);
    if (!transitional_) std::erase_if(codes, isTransitional);
    // Keeps a stored code visible on a day that doesn't offer it, such as 81 in 2015. A code
    // outside `wszystkieStawki` is not added, since `stawkaVAT` could throw while making its
    // label.
    if (!has(codes, chosen) && has(StawkiVat::wszystkieStawki, chosen)) codes.push_back(chosen);

    std::vector<Item> items;
    items.reserve(codes.size());
    for (const int code : codes) items.push_back({FunkcjeSpichrzu::stawkaVAT(code, date_, transactionType_), code});
    setItems(std::move(items));
    // Calls the base directly, because this class's own `ustawDana` would call `offer` again
    // without end.
    PoleWyboru::ustawDana(chosen, Notify::No);
}

void PoleStawkiVat::ustawDate(Date date) {
    date_ = date;
    // Labels depend on the date, so they are rebuilt although the code stays: 22 reads "22%" on 31
    // December 2010 and "23%" a day later.
    offer(pobierzDana());
}

void PoleStawkiVat::ustawTypTransakcji(int type) {
    transactionType_ = type;
    offer(pobierzDana());
}

void PoleStawkiVat::uwzglednijOkresPrzejsciowy(bool on) {
    transitional_ = on;
    offer(pobierzDana());
}

void PoleStawkiVat::ustawDana(int code, Notify notify) {
    offer(code);
    PoleWyboru::ustawDana(code, notify);
}

void PoleStawkiVat::ustawZwolnione(Notify notify) {
    ustawDana(vat_code::exempt, notify);
}

void PoleStawkiVat::ustawPierwszaWartosc(Notify notify) {
    // The first code offered is 22 on any date, by the order of `wszystkieStawki`.
    ustawDana(StawkiVat::offeredOn(date_).front(), notify);
}

PoleTypuTransakcji::PoleTypuTransakcji() {
    offer(transaction_type::domestic);
}

void PoleTypuTransakcji::offer(int chosen) {
    std::vector<Item> items;
    // Starts from the full list and filters it here, so a chosen type of the other register keeps
    // its place in code order.
    for (const TypTransakcji& type : TypTransakcji::offeredIn(std::nullopt)) {
        if (serves(type, kind_) || type.code == chosen) items.push_back({std::string(type.name), type.code});
    }
    setItems(std::move(items));
    PoleWyboru::ustawDana(chosen, Notify::No);
}

void PoleTypuTransakcji::ustawRodzajRejestru(VatRegister kind) {
    kind_ = kind;
    const int chosen = pobierzDana();
    // Checked before `offer`, which would otherwise keep a type of the other register on the list.
    const bool stays = std::ranges::count(TypTransakcji::offeredIn(kind), chosen, &TypTransakcji::code) > 0;
    offer(stays ? chosen : transaction_type::domestic);
}

void PoleTypuTransakcji::wszystkie() {
    kind_.reset();
    offer(pobierzDana());
}

void PoleTypuTransakcji::ustawDana(int type, Notify notify) {
    offer(type);
    PoleWyboru::ustawDana(type, notify);
}

std::string PoleNipuProste::Parts::shown() const {
    // Trimming removes the joining space when either part is empty.
    return text::trim(prefix + " " + number);
}

PoleNipuProste::PoleNipuProste() : PoleTekstowe(width::taxPrefix + 1 + width::taxNumber) {}

void PoleNipuProste::ustawDana(std::string_view nip, std::string_view prefix) {
    set_ = {text::trim(prefix), text::trim(nip)};
    PoleTekstowe::ustawDana(set_.shown());
}

PoleNipuProste::Parts PoleNipuProste::parts() const {
    const std::string typed = text::trim(pobierzDana());
    // Unchanged text returns the parts as they were set, for the split can't be recovered from it:
    // an empty prefix with the number "PL5260001246" would come back as "PL" and "5260001246".
    if (typed == set_.shown()) return set_;
    const std::string upper = text::upper(typed);
    // Two leading letters make a prefix: "pl 5260001246" gives "PL" and "5260001246". Other text
    // is a number without a prefix, kept as typed. The size test comes first because it guards the
    // two index reads.
    if (upper.size() < 2 || !isLetter(upper[0]) || !isLetter(upper[1])) return {"", typed};
    return {upper.substr(0, 2), text::trim(upper.substr(2))};
}

std::string PoleNipuProste::pobierzNip() const {
    return parts().number;
}

std::string PoleNipuProste::pobierzKod() const {
    return parts().prefix;
}

void PoleNipuProste::wczytaj(const Row& row) {
    ustawDana(row[header::NIP], row[header::NIP_KOD]);
}

void PoleNipuProste::wstawDane(Row& row) const {
    row[header::NIP] = pobierzNip();
    row[header::NIP_KOD] = pobierzKod();
}

}  // namespace sp
