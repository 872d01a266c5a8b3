/*
 * Holds the print options as one plain value that is copied and compared whole. It has no
 * constructor and checks no ranges, so code that reads a number must cope with whatever was put
 * there. Every number and flag has an initial value, without which a fresh object would hold
 * indeterminate ones.
 */
#pragma once

#include <string>

namespace sp {

/// How invoices and other documents are laid out on paper.
struct SpichrzUstawieniaWydrukow {
    // The struct is an aggregate, so the order of the fields matters to code that initialises it
    // by position.
    bool FakturaProformaZVAT = false;
    int WielkoscCzcionkiFaktury = 0;
    int WielkoscCzcionkiFakturyUwagi = 0;
    int IloscDrukowanychFaktur = 2;
    int DrukowanaFakturaOryginalKopia = 4;
    int WysylanaFakturaOryginalKopia = 4;
    // A number, unlike the QR flag below, so it can tell more than two cases apart. Test it by
    // value: comparing it with true matches 1 alone.
    int DrukujPrzelewNaFakturze = 1;
    bool DrukujPrzelewQRNaFakturze = false;
    int IloscDrukowanychWZ = 1;
    bool lDrukujLacznaWageNaWZ = false;
    int FormatFaktury = 0;
    int FormatFakturyNabywcaSz = 210;
    int FormatFakturyNabywcaWy = 0;
    int FormatFakturyNabywcaX = 0;
    int FormatFakturyNabywcaY = 0;
    bool FormatFakturyFormyPodNabywca = false;
    int MiejsceNaPodpisyNaFakturze = 100;
    int RedukcjaProcentowaOdstepow = 0;
    bool lDodatkowyOdstepPoRazem = false;
    bool lDodatkowyOdstepPoSlownie = false;
    bool lDrukujStopkeFakturyNaDole = false;
    bool lDrukujStopkeWZNaDole = false;
    bool DrukujNiezaplaconeFakturyNaFakturze = false;
    bool DrukujFakturyZaplaconoPozostalo = true;
    bool DrukujRachunekZamiastFaktura = false;
    bool DrukujDataSprzedazy = false;
    // Empty until set. The text fields are what can make a copy of this struct allocate memory,
    // and so throw.
    std::string FakturaWewnetrznaNazwa;
    bool FakturaMarzaCenaJednostkowaIWartosc = false;
    bool DrukujDateZaplatyNaFakturze = true;
    bool DrukujNaFakturzeNazwaTowaruUslugiWJednejKolumnie = false;
    bool DrukujNaFakturzeZezwolNaPKWIUNaFakturzeZaliczkowej = false;
    bool DoNazwyPDFDodajRokMiesiac = false;
    bool DoNazwyPDFDodajKwoteBrutto = false;
    bool FakturaDrukujWartoscVAT = false;
    bool FakturaDrukujWartoscBrutto = false;
    // Also a number among flags; 0 is the initial case.
    int FakturaOODrukujTabelaSum = 0;
    bool lFakturaOODrukujStawkeOO = false;
    bool FakturaDrukujZawszePelnaTabeleSum = false;
    bool DrukujOdbiorcaFakturyRachunku = false;
    std::string cFakturaDrukujPodpisOdbiorcy;
    bool lFakturaDrukujOsobaZamiastPodpisOsoby = false;
    int nDrukujOdsuniecieRamkiFirmy = 150;
    int nSzerokoscLogaWRamceFirmy = 400;
    bool lFakturaDrukujZawszeWartoscVATWPodsumowaniu = false;
    bool lFakturaDrukujKolejneStronyBezPelnegoNaglowka = false;
    bool lFakturaDrukujKontoWNaglowku = true;
    bool lFakturaDrukujEMailWNaglowku = true;
    bool lFakturaDrukujTelefonWNaglowku = true;
    bool lFakturaDrukujJednostkeMiary = true;
    bool lFakturaDrukujWszystkiePozycjeFakturKorygujacych = false;
    bool lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej = true;
    bool lFakturaDrukujLogoNaCalaSzerokosc = false;
    bool lFakturaDrukujLogoNaDoleNaCalaSzerokosc = false;
    bool lFakturaDrukujLogoNaDoleNaSamymDole = false;
    bool lFakturaDrukujStopkeWysrodkowana = false;
    bool lFakturaDrukujLogoWypelnijGoreAutomatycznie = false;
    bool lFakturaUkryjNIPFirmyNaWydruku = false;
    bool lFakturaDrukujKraj = false;
    bool lFZDrukujUkryjTerminRealizacji = false;
    bool lFZDrukujSzczegolyZamowienia = true;
    int nWyrownanieQR = 0;
    bool lRWPWDrukujBrutto = false;
    bool lPZDrukujWartoscWZlotowkach = false;
    bool ZamowDrukujRabat = true;
    bool ZamowDrukujNettoIBrutto = true;

    // Whole assignment takes in new fields without a change here, and copying an object onto
    // itself does no harm.
    void kopiuj(const SpichrzUstawieniaWydrukow& other) { *this = other; }
    // Compares every field, so a new one counts as a difference at once.
    bool operator==(const SpichrzUstawieniaWydrukow&) const = default;
};

}  // namespace sp
