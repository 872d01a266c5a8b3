#pragma once

// The editors of a new cash document and of a new bank transfer. They open filled in, with "OK" and "Anuluj";
// `bNaKoniec` runs after either.
//
//     open<EdycjaKasy>(DokumentKasowy{.symbol = "KP", .kwota = paid})->bNaKoniec = guarded([this] { destroy(); });

#include "data/ledger_tables.h"
#include "suite/registers/register.h"

namespace sp {

const Kartoteka& cashRegister();
const Kartoteka& transferRegister();

struct DokumentKasowy {
    /// "KP" received, "KW" paid out.
    std::string symbol = "KP";
    /// In złoty; below zero for money that goes the other way.
    Decimal kwota;
    std::string kontrahent;
    std::string numerDokumentu;
    /// Empty is today.
    Date dataDokumentu;
};

/// "Wprowadzanie nowego dokumentu kasowego": "Rodzaj", "Data", "Kontrahent", "Numer dokumentu", "Kwota". Stores a row
/// of `kasa`.
class EdycjaKasy : public EdycjaKartoteki {
public:
    explicit EdycjaKasy(const DokumentKasowy& document);
};

struct Przelew {
    struct PodzielonaPlatnosc {
        Decimal vat;
        std::string nip;
    };

    /// In złoty. The parties say which way the money goes, so the signs of the amounts are dropped.
    Decimal kwota;
    /// Short names of customers; empty is the firm.
    std::string odbiorca;
    std::string zleceniodawca;
    std::string tytulem;
    std::optional<PodzielonaPlatnosc> podzielonaPlatnosc;
};

/// "Wprowadzanie nowego przelewu": "Zleceniodawca", "Odbiorca", "Kwota", "Tytułem", "Podzielona płatność", "Kwota VAT",
/// "NIP". Stores a row of `przelewy`.
class EdycjaPrzelewu : public EdycjaKartoteki {
public:
    explicit EdycjaPrzelewu(const Przelew& transfer);
};

}  // namespace sp
