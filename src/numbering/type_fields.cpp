/*
 * Fills two drop-down fields and translates between what they show and what a header stores. The
 * settlement field turns three header flags into one of four texts and back; the margin scheme
 * field turns a short stored text into a full name and back through a single table. Neither class
 * keeps a value of its own: each answer is derived from the text shown at that moment, so the
 * texts compared here must be the same ones that are put on offer.
 */
#include "numbering/type_fields.h"

#include "data/document_tables.h"
#include "platform/values/text.h"

namespace sp {
namespace {

constexpr char invoice[] = "faktura";
constexpr char selfBilling[] = "samofakturowanie";
constexpr char noInvoice[] = "bez faktury";
constexpr char receipt[] = "paragon";

std::vector<std::string> settlementsOf(const Symbol& symbol) {
    if (symbol.empty()) return {invoice, selfBilling, noInvoice, receipt};
    if (symbol == "FA") return {invoice, selfBilling};
    if (symbol == "KFA") return {invoice};
    if (symbol == "KWZ") return {invoice, noInvoice};
    return {invoice, noInvoice, receipt};
}

// The order decides when several flags are set: with both `LFAKT` and `LPARA` the answer is
// "faktura", and `LFAKT_SF` counts only when the other two are clear.
const char* settlementOf(const Row& header) {
    if (header[obrotyd::LFAKT]) return invoice;
    if (header[obrotyd::LPARA]) return receipt;
    return header[obrotyd::LFAKT_SF] ? selfBilling : noInvoice;
}

struct MarginScheme {
    const char* stored;
    const char* fullName;
    /// Accepted when read, never written.
    const char* alias;
};

constexpr MarginScheme marginSchemes[] = {
    {"", "", ""},
    {"Biura podróży", "Procedura marży dla biur podróży", "Biura podróży"},
    {"Towary używane", "Procedura marży - towary używane", "Używane"},
    {"Dzieła sztuki", "Procedura marży - dzieła sztuki", "Dzieła sztuki"},
    {"Kolekcj.-antyki", "Procedura marży - przedmioty kolekcjonerskie i antyki", "Antyki"},
};

}  // namespace

PoleTypuDokumentu::PoleTypuDokumentu(const Symbol& symbol) : PoleZwijane(settlementsOf(symbol)) {}

void PoleTypuDokumentu::ustawDana(std::string_view text, Notify notify) {
    // Lowering the given text is enough, because the four constants are in lower case themselves.
    ustawZawartosc(text::lower(text), notify);
}

void PoleTypuDokumentu::ustawDanaZBazyDanych(const Row& header) {
    const char* const settlement = settlementOf(header);
    // The first attempt also tells whether the text is on offer. For "KFA" with only `LPARA` set
    // it is not, so "paragon" is added to the list and then chosen.
    if (ustawZawartosc(settlement, Notify::No)) return;
    addItem(settlement);
    ustawZawartosc(settlement, Notify::No);
}

void PoleTypuDokumentu::wstawDane(Row& header) const {
    // The three answers compare the same text, so at most one flag is set; "bez faktury" clears
    // them all.
    header[obrotyd::LFAKT] = LFAKT();
    header[obrotyd::LFAKT_SF] = LFAKT_SF();
    header[obrotyd::LPARA] = LPARA();
}

bool PoleTypuDokumentu::LFAKT() const {
    return pobierzDana() == invoice;
}

bool PoleTypuDokumentu::LFAKT_SF() const {
    return pobierzDana() == selfBilling;
}

bool PoleTypuDokumentu::LPARA() const {
    return pobierzDana() == receipt;
}

PoleTypuFaktury::PoleTypuFaktury() {
    std::vector<std::string> names;
    for (const MarginScheme& scheme : marginSchemes) names.emplace_back(scheme.fullName);
    setItems(names);
}

void PoleTypuFaktury::ustawDana(std::string_view stored, Notify notify) {
    ustawZawartosc(pobierzOpis(stored), notify);
}

std::string PoleTypuFaktury::pobierzDana() const {
    return pobierzWartosc(pobierzZawartosc());
}

std::string PoleTypuFaktury::pobierzOpis(std::string_view stored) {
    const std::string wanted = text::lower(text::trim(stored));
    for (const MarginScheme& scheme : marginSchemes) {
        // An old text is replaced by the current one on the next write: "Antyki" matches the
        // alias, is shown under its full name, and goes back as "Kolekcj.-antyki".
        if (wanted == text::lower(scheme.stored) || wanted == text::lower(scheme.alias)) return scheme.fullName;
    }
    return {};
}

std::string PoleTypuFaktury::pobierzWartosc(std::string_view fullName) {
    for (const MarginScheme& scheme : marginSchemes) {
        // Compared exactly, letter case included, because the names on offer come from this same
        // table.
        if (fullName == scheme.fullName) return scheme.stored;
    }
    return {};
}

}  // namespace sp
