#pragma once

// The settings of the firm and of the workstation, and what else the module knows of its host. Reading is cheap. What
// another workstation changes is seen within a second, though never in the middle of a transaction. While no firm is
// open everything has its default, and changes stay in memory.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/print_settings.h"
#include "platform/values/decimal.h"

namespace sp {

/// The module's own settings.
struct Settings {
    /// Sale prices are kept and entered gross.
    bool CenyBrutto = false;
    /// Corrections of sales take their numbers from the sequence of the invoices.
    bool WspolnaNumeracjaWZ = false;
    /// The proposed third part of an invoice number.
    std::string FakturaRozszerzenie;
    /// Sale prices follow the purchase price and the markup.
    bool SystemMarz = false;
    /// Decimals of prices, of quantities, and of quantities in production norms: 0 to 4.
    int SpichrzIMPP = 2;
    int IloscIMPP = 3;
    int ProdukcjaIMPP = 3;
    /// 0 numbers by the year, 1 by the month.
    int PreferowanaNumeracja = 0;
    Decimal SpichrzDomyslnaIloscTowaruNaDokumencie = 1;
    std::array<std::string, 4> aCenySprzedazy = {"Cena sprzedaży 1", "Cena sprzedaży 2", "Cena sprzedaży 3",
                                                 "Cena sprzedaży 4"};
    /// A new WZ is settled by: 1 an invoice, 2 a receipt, otherwise `DomyslnyTypDokumentuDlaWZ`.
    int PreferowanyTypDokumentuDlaWZ = 0;

    // Printing and mail.
    bool WydrukInfoWZ = true;
    int IloscIMPP_Wydruk = 3;
    int ProdukcjaIMPP_Wydruk = 3;
    bool SpichrzINDEX = false;
    bool SpichrzINDEXWOsobnejKolumnie = false;
    bool NaWZDrukujCeny = false;
    bool NaFADrukujCeny = false;
    bool NaFAWartosciObokSiebie = false;
    bool SpichrzDrukujIlosc = false;
    bool SprzedawcaWJednejLinii = false;
    bool WWalucieBezPLN = false;
    bool SpichrzStanyZEAN = false;
    bool NaFADrukujSkroconaNazwe = false;
    SpichrzUstawieniaWydrukow SpiDrukUstawieniaBiezace;
    SpichrzUstawieniaWydrukow SpiDrukUstawieniaGlowne;
    std::string cFakturaMailTemat = "%faktura%";
    std::string cFakturaMailTresc = "Witam,\r\n\r\nPrzesyłam dokument %faktura%.\r\n\r\n\r\n%podpis%";

    // The workstation's own.
    /// The current warehouse; "" for none.
    std::string cDomyslnySpichrz;
    std::string cDomyslnySpichrzNazwa;
    int nDomyslnySpichrzTyp = 0;
    bool lDrukarkaFiskalna = false;
    bool SpichrzUsunLaczoneWZ = true;
    bool SpichrzPolaczPozycjeWZ = false;
    std::string DomyslnyTypDokumentuDlaWZ = "faktura";
    int PoziomWiecejMniejOknaWprowadzaniaDokumentu = 0;
};

/// Who the firm is and how it keeps its books.
struct CompanySettings {
    // The row of `FIRMA`.
    std::string nazwaSkrocona;
    std::string nazwaPelna;
    std::string ulica;
    std::string numerDomu;
    std::string numerLokalu;
    std::string kodPocztowy;
    std::string miejscowosc;
    std::string nip;
    /// An `export_format`.
    int formatEksportu = 0;

    std::string telefon;
    std::string email;

    bool CzyWVAT = true;
    /// A firm that pays no VAT keeps VAT registers all the same.
    bool RejestryNVat = false;
    bool metodaKasowa = false;
    int PodstawaZwolnieniaZVATTyp = 0;
    std::string PodstawaZwolnieniaZVAT;

    /// The firm keeps stock.
    bool gospodarkaSpichrzowa = true;
    bool automatycznyIndeks = false;
    /// Several machines share the data.
    bool wersjaSieciowa = false;

    /// A `posting_method`.
    int sposobKsiegowaniaWSpichrzu = 0;
    /// After posting: 0 nothing, 1 a settlement entry of its own, 2 the document is only marked as settled.
    int sposobRozrachunkowWSpichrzu = 0;
    bool KsiegujPrzyUzyciuSchematowKsiegowych = false;
    bool ksiegowanieAutomatyczne = false;
    bool rozrachunkiAutomatyczne = false;
    bool RegulyKsiegowaniaWazniejszeOdUstawienKontrahenta = false;

    /// The invoice number format of each year that has its own.
    std::map<int, std::string> numberFormats;
    /// Each third part has its own sequence of invoice numbers.
    bool innyCzlon = false;
    bool trzeciCzlonNumeruFakturyDostepnyDlaFA = true;
    bool trzeciCzlonNumeruFakturyDostepnyDlaWZ = true;

    std::string domyslnaFormaPlatnosci;
    std::string domyslnaFormaPlatnosciParagon;
    bool domyslnieZaplataZero = false;
    std::string uwagiDoFaktur;
    /// The short name of the customer that stands for none.
    std::string cKontrahentBrak;
    /// The invoice of a PZ is dated as the PZ is.
    bool PZFAKTD = false;
    /// Lines of an internet order take their names from the goods register.
    bool ZZIUNZKT = false;

    /// A URL such as "smtps://poczta.example:465". The password is never a setting.
    std::string mailServer;
    std::string mailUser;
    std::string mailSender;
    std::string mailSignature;
};

/// How the windows behave.
struct Options {
    bool tabelaBezKoloru = false;
    bool szukajPoZnakachPoczatkowych = false;
    bool ukryjCeneZakupu = false;
    bool WyroznijCenyIndywidualne = false;
    bool ZapamietajPozycjeWyboruTowaru = false;
    bool ZapobiegajZmianomVAT = false;
    bool SpichrzPokazujCeneZakupuPrzyWyborzeTowaruWCzasieSprzedazy = false;
    bool SpichrzPozwalajZmieniacCenyWCzasieInwentaryzacji = false;
    bool SpichrzPozycjePokazujEAN13 = false;
    bool SpichrzPozycjePokazujOpis = false;
    bool SpichrzPozycjePokazujPKWiU = false;
    /// "pytaj", "tak" or "nie".
    std::string SpichrzPrzyWystawianiuDokumentuDrukujPZ = "pytaj";
    std::string SpichrzPrzyWystawianiuDokumentuDrukujWZ = "pytaj";
    bool WystawiajacFaktureNaPodstawieParagonuDodajInformacjeNaTematZrodlowegoParagonu = false;
};

const Settings& settings();
const CompanySettings& oFirma();
const Options& Opcje();

/// Each stores what the function changed, and only that. When it cannot, it throws `Failure` and nothing changes.
void changeSettings(const std::function<void(Settings&)>& change);
void changeFirm(const std::function<void(CompanySettings&)>& change);
void changeOptions(const std::function<void(Options&)>& change);

/// Ties the settings to the open storage and to the workstation's preferences for as long as it lives; afterwards they,
/// the accounting period and the host's hooks are back at their defaults.
class [[nodiscard]] OpenFirm {
public:
    explicit OpenFirm(std::string dataFolder);
    OpenFirm(const OpenFirm&) = delete;
    ~OpenFirm();
};

/// Takes in at once what other workstations have changed.
void reloadSettings();

/// The firm's data folder, ending in a separator.
const std::string& KatalogKorzenia();

struct Siec {
    static bool wersjaSieciowa() { return oFirma().wersjaSieciowa; }
};

/// The rights of this workstation: all are granted until withdrawn.
struct KontrolaUzytkownikow {
    static constexpr std::string_view salePrice =
        R"(Wywołanie w oknie "Kartoteka towarów" funkcji "Wartość Cena sprzedaży")";
    static constexpr std::string_view salesHistory = R"(Wywołanie w oknie "Kartoteka towarów" funkcji "Sprzedaż")";
    static constexpr std::string_view turnoverHistory = R"(Wywołanie w oknie "Kartoteka towarów" funkcji "Obroty")";

    static bool dostep(std::string_view right);
    static void ustawDostep(std::string_view right, bool granted);
};

/// Today's year and month until others are chosen.
int RokKsiegowy();
int MiesiacKsiegowy();
/// The Polish name of month 1 to 12.
std::string MiesiacE(int month);
/// Also tells the host. The month becomes the one nearest to today.
void ZmianaRokuKsiegowego(int year);
void ZmianaMiesiacaKsiegowego(int month);

inline constexpr std::string_view NazwaProgramu = "Spichrz";
inline constexpr std::string_view cNumerWersji = "1.0";

/// What the host does when the module asks. Any may be left unset.
struct HostHooks {
    std::function<void()> refreshMainWindow;
    std::function<void()> closeWindows;
    std::function<void()> accountingPeriodChanged;
    std::function<void(std::string_view)> trace;
    /// Opens the options window at the section of this title.
    std::function<void(std::string_view)> openOptions;
};
HostHooks& hostHooks();

/// The host's main window.
struct GOkno {
    static void Aktualizuj();
    static void ZamknijOkna();
};

struct Diagnostyka {
    static void trace(std::string_view text);
};

}  // namespace sp
