/*
 * Builds the table from which an options window can show and change the print settings. An entry
 * ties a page and a caption to the address of one field, and the type of that field picks the
 * alternative of the variant: a switch, a number or a text. Nothing is copied out of the settings,
 * so a write through an entry changes them directly, and storing them afterwards is left to the
 * caller.
 */
#include "suite/printing/print_options.h"

namespace sp {

// The settings are taken by non-const reference because the entries point into them. They must
// stay alive and in place for as long as the returned list is used.
std::vector<PrintOption> printOptions(Settings& values) {
    // This has to be a reference: the addresses taken from a local copy would dangle as soon as
    // the function returned.
    SpichrzUstawieniaWydrukow& paper = values.SpiDrukUstawieniaBiezace;
    // Page names are kept in one place because entries are grouped by this text, and a spelling
    // that differed in one entry would amount to another page.
    const std::string invoices = "Faktury";
    const std::string kinds = "Rodzaje faktur";
    const std::string documents = "Dokumenty";
    // A new entry belongs inside the block of its page, which keeps the options of a page
    // together. A number needs its range as well: left out, both ends stay 0. The copies of an
    // invoice run from 1 to 9, while the font size starts at 0, which stands for the ordinary
    // size. The range is only handed on with the entry, and nothing here checks the stored value
    // against it.
    return {
        {invoices, "Liczba egzemplarzy faktury", &paper.IloscDrukowanychFaktur, 1, 9},
        {invoices, "Wielkość czcionki (0: zwykła)", &paper.WielkoscCzcionkiFaktury, 0, 14},
        {invoices, "Tekst pod podpisem odbiorcy", &paper.cFakturaDrukujPodpisOdbiorcy},
        {invoices, "Indeks towaru", &values.SpichrzINDEX},
        {invoices, "Indeks w osobnej kolumnie", &values.SpichrzINDEXWOsobnejKolumnie},
        {invoices, "Jednostka miary", &paper.lFakturaDrukujJednostkeMiary},
        {invoices, "Kwota VAT każdej pozycji", &paper.FakturaDrukujWartoscVAT},
        {invoices, "Wartość brutto każdej pozycji", &paper.FakturaDrukujWartoscBrutto},
        {invoices, "Termin płatności", &paper.DrukujDateZaplatyNaFakturze},
        {invoices, "Kwota zapłacona i pozostała do zapłaty", &paper.DrukujFakturyZaplaconoPozostalo},
        {invoices, "„Data sprzedaży” zamiast „Data dostawy”", &paper.DrukujDataSprzedazy},
        {invoices, "Numer dokumentu WZ", &values.WydrukInfoWZ},
        {invoices, "Skrócona nazwa kontrahenta", &values.NaFADrukujSkroconaNazwe},

        {kinds, "Tytuł faktury wewnętrznej", &paper.FakturaWewnetrznaNazwa},
        {kinds, "„Rachunek” zamiast „Faktura” (firma bez VAT)", &paper.DrukujRachunekZamiastFaktura},
        {kinds, "Pro forma z podziałem na stawki VAT", &paper.FakturaProformaZVAT},
        {kinds, "Faktura marża z cenami i wartościami pozycji", &paper.FakturaMarzaCenaJednostkowaIWartosc},
        {kinds, "Faktura walutowa: w złotych tylko kwota VAT", &values.WWalucieBezPLN},
        {kinds, "Korekta ze wszystkimi pozycjami", &paper.lFakturaDrukujWszystkiePozycjeFakturKorygujacych},
        {kinds, "Korekta z uwagą przy dodanej pozycji",
         &paper.lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej},
        {kinds, "Faktura zaliczkowa z pozycjami zamówienia", &paper.lFZDrukujSzczegolyZamowienia},
        {kinds, "Faktura zaliczkowa bez terminu realizacji", &paper.lFZDrukujUkryjTerminRealizacji},
        {kinds, "Rok i miesiąc w nazwie pliku PDF", &paper.DoNazwyPDFDodajRokMiesiac},
        {kinds, "Kwota brutto w nazwie pliku PDF", &paper.DoNazwyPDFDodajKwoteBrutto},

        {documents, "Liczba egzemplarzy WZ", &paper.IloscDrukowanychWZ, 1, 9},
        {documents, "Miejsca po przecinku w ilościach", &values.IloscIMPP_Wydruk, 0, 4},
        {documents, "Miejsca po przecinku w produkcji", &values.ProdukcjaIMPP_Wydruk, 0, 4},
        {documents, "Telefon firmy", &paper.lFakturaDrukujTelefonWNaglowku},
        {documents, "Adres e-mail firmy", &paper.lFakturaDrukujEMailWNaglowku},
        {documents, "Kraj także w polskich adresach", &paper.lFakturaDrukujKraj},
        {documents, "Ceny na WZ", &values.NaWZDrukujCeny},
        {documents, "Łączna waga na WZ", &paper.lDrukujLacznaWageNaWZ},
        {documents, "Wartość brutto na RW i PW", &paper.lRWPWDrukujBrutto},
        {documents, "Wartość walutowego PZ w złotych", &paper.lPZDrukujWartoscWZlotowkach},
        {documents, "Rabat na zamówieniach i ofertach", &paper.ZamowDrukujRabat},
        {documents, "Netto i brutto na zamówieniach i ofertach", &paper.ZamowDrukujNettoIBrutto},
    };
}

}  // namespace sp
