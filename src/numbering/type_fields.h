#pragma once

#include "data/symbol.h"
#include "platform/ui/fields.h"

namespace sp {

/// How a document is settled: "faktura", "samofakturowanie", "bez faktury" or "paragon". It starts on "faktura".
class PoleTypuDokumentu : public PoleZwijane {
public:
    /// Offers what suits the symbol; without one, as in a filter, all four.
    explicit PoleTypuDokumentu(const Symbol& symbol = {});

    using PoleZwijane::ustawDana;
    /// Letter case does not count; a text that is not on offer changes nothing.
    void ustawDana(std::string_view text, Notify notify = Notify::Yes);
    std::string pobierzDana() const { return pobierzZawartosc(); }

    /// From the three flags of a header, silently. What the header says is shown even when it is not on offer.
    void ustawDanaZBazyDanych(const Row& header);
    /// Writes the three flags.
    void wstawDane(Row& header) const;

    bool LFAKT() const;
    bool LFAKT_SF() const;
    bool LPARA() const;
};

/// The margin scheme of an invoice. It shows full names, and its value is the short text of `obrotyd::FAKTURAT`.
class PoleTypuFaktury : public PoleZwijane {
public:
    PoleTypuFaktury();

    void ustawDana(std::string_view stored, Notify notify = Notify::Yes);
    std::string pobierzDana() const;

    /// The full name of a stored text, and the other way round; "" when there is none.
    static std::string pobierzOpis(std::string_view stored);
    static std::string pobierzWartosc(std::string_view fullName);
};

}  // namespace sp
