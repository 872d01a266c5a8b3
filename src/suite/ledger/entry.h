#pragma once

// Handing a posting to the ledger.
//
//     Wpis entry = Wpis::dokumentSpichrzowy(header);
//     entry.kwoty = ...;
//     entry.naOK = [key] { markPosted(key); };
//     if (quiet) EdycjaWpisuDyskretna::zapiszIzamknij(entry);
//     else open<EdycjaWpisu>("Księgowanie dokumentu spichrzu", entry)->bNaKoniec = next;

#include "data/keys.h"
#include "data/ledger_tables.h"
#include "suite/business/customer_data.h"
#include "suite/business/document_values.h"
#include "suite/registers/register.h"

namespace sp {

/// A ledger entry with its settlement, or a settlement alone. Amounts are in złoty unless said otherwise.
struct Wpis {
    /// Everything but the amounts, the account and the texts, as a header of `OBROTYD` has it.
    static Wpis dokumentSpichrzowy(const Row& header);

    /// Says which side the entry is on, unless `rejestr` does.
    Symbol symbol;
    std::string numerDokumentu;
    /// The invoice or receipt number, if any. The entry is found by either number.
    std::string faktura;
    Date data;
    /// Each, when empty, is `data`.
    Date dataFaktury;
    Date dataVat;
    Date dataKsiegowania;

    std::string kontrahent;
    /// Without it, the register's.
    std::optional<CustomerData> daneKontrahenta;
    int typTransakcji = 0;
    /// 1 for sales, 2 for purchases, 0 for none. By default an entry without `kwoty` is in no VAT register.
    std::optional<int> rejestr;
    bool moznaZmienicRodzajRejestru = true;
    int kolumnaPKPiR = 0;
    bool moznaZmienicKolumnePKPiR = true;

    /// Per VAT rate. With them the entry's totals are their sums, and `kwota` is not looked at.
    std::vector<RateAmount> kwoty;
    Decimal kwota;
    std::string waluta;
    Decimal kurs;
    std::string tabela;
    Date dataTabeli;

    /// 0 takes the customer's account.
    int konto = 0;
    std::string opis;
    std::string notatki;

    bool niePodlegaRozliczeniu = false;
    /// Only the settlement of `kwota` is stored.
    bool tylkoRozliczenie = false;
    /// What there is to settle, in `waluta`; without it, the gross total in złoty.
    std::optional<Decimal> wartoscRozrachunku;
    /// In `waluta`.
    Decimal zaplacono;
    std::string formaZaplaty;
    Date terminZaplaty;

    /// Runs inside the transaction that stores the entry, so that a document's state is written with it or not at all.
    Action naOK;
};

/// Shows the entry, with "Konto", "Opis" and the like for the user to complete; the amounts are fixed. Its buttons are
/// "OK" and "Anuluj", and `bNaKoniec` runs after either.
class EdycjaWpisu : public EdycjaKartoteki {
public:
    EdycjaWpisu(std::string_view title, Wpis entry);

private:
    void addFields() override;

    Wpis entry_;
};

struct EdycjaWpisuDyskretna {
    /// Stores the entry as "OK" would, with no window, and answers its row; throws `Failure` when it cannot.
    static Row zapiszIzamknij(const Wpis& entry);
};

/// Finding the ledger's records of a document. Each is a row with the fields of `ledger_record`.
struct WyszukajDokument {
    /// The entries that bear any of the numbers, each once, those of the first number first; without any entry, the
    /// settlements that do. A blank number finds nothing.
    static std::vector<Row> wyszukajDokumentKsiegowy(const std::vector<std::string>& numbers);
    /// Opens "Wpis księgowy" or "Rozrachunek".
    static void pokaz(const Row& record);
};

const Kartoteka& ledgerRegister();

}  // namespace sp
