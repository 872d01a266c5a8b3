/*
 * Turns a configuration into named texts and back. For each owner one list pairs a name with a
 * pointer to the field behind it. `toTexts` reads through those pointers and `applyTexts` writes
 * through them, so both directions agree on names and on which settings belong to whom. Invoice
 * number formats take a separate path in both functions, because their years are not known in
 * advance.
 */
#include "data/stored_settings.h"

#include <charconv>
#include <variant>

namespace sp {
namespace {

// A setting's stored name and where its value lives. The pointer leads into the object the list
// was built from, so a list must not outlive that object, and writing through it changes the
// object itself.
struct Member {
    std::string name;
    // `ToText` and `FromText` need an overload for each of these types, or `std::visit` does not
    // compile. A setting of a new type has to be added in all three places.
    std::variant<bool*, int*, Decimal*, std::string*> value;
};
using Members = std::vector<Member>;

// The field's C++ name becomes its stored name, so renaming a field means that texts stored under
// the old name are no longer found. Expects the object to be called `values` where it is used.
#define SP_MEMBER(name) \
    { #name, &values.name }

// The part of `Settings` that goes with the workstation. A field belongs either here or in
// `moduleSettings`; listed in both, it would be stored for both owners and the texts applied last
// would win.
Members rememberedChoices(Settings& values) {
    return {
        SP_MEMBER(cDomyslnySpichrz),
        SP_MEMBER(cDomyslnySpichrzNazwa),
        SP_MEMBER(nDomyslnySpichrzTyp),
        SP_MEMBER(SpichrzUsunLaczoneWZ),
        SP_MEMBER(SpichrzPolaczPozycjeWZ),
        SP_MEMBER(DomyslnyTypDokumentuDlaWZ),
        SP_MEMBER(PoziomWiecejMniejOknaWprowadzaniaDokumentu),
        SP_MEMBER(lDrukarkaFiskalna),
    };
}

// The firm's part of `Settings`, stored without a prefix. The price names and the two sets of
// print settings are not plain members, so `membersOf` adds them.
Members moduleSettings(Settings& values) {
    return {
        SP_MEMBER(CenyBrutto),
        SP_MEMBER(WspolnaNumeracjaWZ),
        SP_MEMBER(FakturaRozszerzenie),
        SP_MEMBER(SystemMarz),
        SP_MEMBER(SpichrzIMPP),
        SP_MEMBER(IloscIMPP),
        SP_MEMBER(ProdukcjaIMPP),
        SP_MEMBER(PreferowanaNumeracja),
        SP_MEMBER(SpichrzDomyslnaIloscTowaruNaDokumencie),
        SP_MEMBER(PreferowanyTypDokumentuDlaWZ),
        SP_MEMBER(WydrukInfoWZ),
        SP_MEMBER(IloscIMPP_Wydruk),
        SP_MEMBER(ProdukcjaIMPP_Wydruk),
        SP_MEMBER(SpichrzINDEX),
        SP_MEMBER(SpichrzINDEXWOsobnejKolumnie),
        SP_MEMBER(NaWZDrukujCeny),
        SP_MEMBER(NaFADrukujCeny),
        SP_MEMBER(NaFAWartosciObokSiebie),
        SP_MEMBER(SpichrzDrukujIlosc),
        SP_MEMBER(SprzedawcaWJednejLinii),
        SP_MEMBER(WWalucieBezPLN),
        SP_MEMBER(SpichrzStanyZEAN),
        SP_MEMBER(NaFADrukujSkroconaNazwe),
        SP_MEMBER(cFakturaMailTemat),
        SP_MEMBER(cFakturaMailTresc),
    };
}

// Called once for each of the two sets of print settings. The names are the same both times, and
// only the prefix given by `membersOf` tells them apart.
Members printSettings(SpichrzUstawieniaWydrukow& values) {
    return {
        SP_MEMBER(FakturaProformaZVAT),
        SP_MEMBER(WielkoscCzcionkiFaktury),
        SP_MEMBER(WielkoscCzcionkiFakturyUwagi),
        SP_MEMBER(IloscDrukowanychFaktur),
        SP_MEMBER(DrukowanaFakturaOryginalKopia),
        SP_MEMBER(WysylanaFakturaOryginalKopia),
        SP_MEMBER(DrukujPrzelewNaFakturze),
        SP_MEMBER(DrukujPrzelewQRNaFakturze),
        SP_MEMBER(IloscDrukowanychWZ),
        SP_MEMBER(lDrukujLacznaWageNaWZ),
        SP_MEMBER(FormatFaktury),
        SP_MEMBER(FormatFakturyNabywcaSz),
        SP_MEMBER(FormatFakturyNabywcaWy),
        SP_MEMBER(FormatFakturyNabywcaX),
        SP_MEMBER(FormatFakturyNabywcaY),
        SP_MEMBER(FormatFakturyFormyPodNabywca),
        SP_MEMBER(MiejsceNaPodpisyNaFakturze),
        SP_MEMBER(RedukcjaProcentowaOdstepow),
        SP_MEMBER(lDodatkowyOdstepPoRazem),
        SP_MEMBER(lDodatkowyOdstepPoSlownie),
        SP_MEMBER(lDrukujStopkeFakturyNaDole),
        SP_MEMBER(lDrukujStopkeWZNaDole),
        SP_MEMBER(DrukujNiezaplaconeFakturyNaFakturze),
        SP_MEMBER(DrukujFakturyZaplaconoPozostalo),
        SP_MEMBER(DrukujRachunekZamiastFaktura),
        SP_MEMBER(DrukujDataSprzedazy),
        SP_MEMBER(FakturaWewnetrznaNazwa),
        SP_MEMBER(FakturaMarzaCenaJednostkowaIWartosc),
        SP_MEMBER(DrukujDateZaplatyNaFakturze),
        SP_MEMBER(DrukujNaFakturzeNazwaTowaruUslugiWJednejKolumnie),
        SP_MEMBER(DrukujNaFakturzeZezwolNaPKWIUNaFakturzeZaliczkowej),
        SP_MEMBER(DoNazwyPDFDodajRokMiesiac),
        SP_MEMBER(DoNazwyPDFDodajKwoteBrutto),
        SP_MEMBER(FakturaDrukujWartoscVAT),
        SP_MEMBER(FakturaDrukujWartoscBrutto),
        SP_MEMBER(FakturaOODrukujTabelaSum),
        SP_MEMBER(lFakturaOODrukujStawkeOO),
        SP_MEMBER(FakturaDrukujZawszePelnaTabeleSum),
        SP_MEMBER(DrukujOdbiorcaFakturyRachunku),
        SP_MEMBER(cFakturaDrukujPodpisOdbiorcy),
        SP_MEMBER(lFakturaDrukujOsobaZamiastPodpisOsoby),
        SP_MEMBER(nDrukujOdsuniecieRamkiFirmy),
        SP_MEMBER(nSzerokoscLogaWRamceFirmy),
        SP_MEMBER(lFakturaDrukujZawszeWartoscVATWPodsumowaniu),
        SP_MEMBER(lFakturaDrukujKolejneStronyBezPelnegoNaglowka),
        SP_MEMBER(lFakturaDrukujKontoWNaglowku),
        SP_MEMBER(lFakturaDrukujEMailWNaglowku),
        SP_MEMBER(lFakturaDrukujTelefonWNaglowku),
        SP_MEMBER(lFakturaDrukujJednostkeMiary),
        SP_MEMBER(lFakturaDrukujWszystkiePozycjeFakturKorygujacych),
        SP_MEMBER(lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej),
        SP_MEMBER(lFakturaDrukujLogoNaCalaSzerokosc),
        SP_MEMBER(lFakturaDrukujLogoNaDoleNaCalaSzerokosc),
        SP_MEMBER(lFakturaDrukujLogoNaDoleNaSamymDole),
        SP_MEMBER(lFakturaDrukujStopkeWysrodkowana),
        SP_MEMBER(lFakturaDrukujLogoWypelnijGoreAutomatycznie),
        SP_MEMBER(lFakturaUkryjNIPFirmyNaWydruku),
        SP_MEMBER(lFakturaDrukujKraj),
        SP_MEMBER(lFZDrukujUkryjTerminRealizacji),
        SP_MEMBER(lFZDrukujSzczegolyZamowienia),
        SP_MEMBER(nWyrownanieQR),
        SP_MEMBER(lRWPWDrukujBrutto),
        SP_MEMBER(lPZDrukujWartoscWZlotowkach),
        SP_MEMBER(ZamowDrukujRabat),
        SP_MEMBER(ZamowDrukujNettoIBrutto),
    };
}

// Leaves out the fields that come from the row of `FIRMA`, and `numberFormats`, which is a map and
// so has no fixed member to point to.
Members companySettings(CompanySettings& values) {
    return {
        SP_MEMBER(telefon),
        SP_MEMBER(email),
        SP_MEMBER(CzyWVAT),
        SP_MEMBER(RejestryNVat),
        SP_MEMBER(metodaKasowa),
        SP_MEMBER(PodstawaZwolnieniaZVATTyp),
        SP_MEMBER(PodstawaZwolnieniaZVAT),
        SP_MEMBER(gospodarkaSpichrzowa),
        SP_MEMBER(automatycznyIndeks),
        SP_MEMBER(wersjaSieciowa),
        SP_MEMBER(sposobKsiegowaniaWSpichrzu),
        SP_MEMBER(sposobRozrachunkowWSpichrzu),
        SP_MEMBER(KsiegujPrzyUzyciuSchematowKsiegowych),
        SP_MEMBER(ksiegowanieAutomatyczne),
        SP_MEMBER(rozrachunkiAutomatyczne),
        SP_MEMBER(RegulyKsiegowaniaWazniejszeOdUstawienKontrahenta),
        SP_MEMBER(innyCzlon),
        SP_MEMBER(trzeciCzlonNumeruFakturyDostepnyDlaFA),
        SP_MEMBER(trzeciCzlonNumeruFakturyDostepnyDlaWZ),
        SP_MEMBER(domyslnaFormaPlatnosci),
        SP_MEMBER(domyslnaFormaPlatnosciParagon),
        SP_MEMBER(domyslnieZaplataZero),
        SP_MEMBER(uwagiDoFaktur),
        SP_MEMBER(cKontrahentBrak),
        SP_MEMBER(PZFAKTD),
        SP_MEMBER(ZZIUNZKT),
        SP_MEMBER(mailServer),
        SP_MEMBER(mailUser),
        SP_MEMBER(mailSender),
        SP_MEMBER(mailSignature),
    };
}

// These go with the firm's texts, not the workstation's, although they concern how windows behave.
Members options(Options& values) {
    return {
        SP_MEMBER(tabelaBezKoloru),
        SP_MEMBER(szukajPoZnakachPoczatkowych),
        SP_MEMBER(ukryjCeneZakupu),
        SP_MEMBER(WyroznijCenyIndywidualne),
        SP_MEMBER(ZapamietajPozycjeWyboruTowaru),
        SP_MEMBER(ZapobiegajZmianomVAT),
        SP_MEMBER(SpichrzPokazujCeneZakupuPrzyWyborzeTowaruWCzasieSprzedazy),
        SP_MEMBER(SpichrzPozwalajZmieniacCenyWCzasieInwentaryzacji),
        SP_MEMBER(SpichrzPozycjePokazujEAN13),
        SP_MEMBER(SpichrzPozycjePokazujOpis),
        SP_MEMBER(SpichrzPozycjePokazujPKWiU),
        SP_MEMBER(SpichrzPrzyWystawianiuDokumentuDrukujPZ),
        SP_MEMBER(SpichrzPrzyWystawianiuDokumentuDrukujWZ),
        SP_MEMBER(WystawiajacFaktureNaPodstawieParagonuDodajInformacjeNaTematZrodlowegoParagonu),
    };
}

#undef SP_MEMBER

// Collects the settings of one owner as pointers into `all`, which must stay alive and in place
// while the list is used.
Members membersOf(Configuration& all, SettingsOwner owner) {
    if (owner == SettingsOwner::Workstation) return rememberedChoices(all.module);

    Members members = moduleSettings(all.module);
    // Copies the entries under a longer name; the pointers still lead to the same fields. Without
    // the prefixes, FormatFaktury of both print sets would share one key in `SettingTexts` and one
    // value would be lost.
    const auto add = [&](const std::string& prefix, const Members& more) {
        for (const Member& member : more) members.push_back({prefix + member.name, member.value});
    };
    add("SpiDrukUstawieniaBiezace.", printSettings(all.module.SpiDrukUstawieniaBiezace));
    add("SpiDrukUstawieniaGlowne.", printSettings(all.module.SpiDrukUstawieniaGlowne));
    add("oFirma.", companySettings(all.company));
    add("Opcje.", options(all.options));
    // Names count from 1 while the array counts from 0: the first element is stored as
    // "aCenySprzedazy.1", the fourth as "aCenySprzedazy.4". The position is part of the name, so
    // reordering the array would swap stored values.
    for (int level = 1; std::string & name : all.module.aCenySprzedazy) {
        members.push_back({"aCenySprzedazy." + std::to_string(level++), &name});
    }
    return members;
}

// Writes the form that `FromText` reads back, so the two must change together; a true bool, for
// instance, is "1" in both.
struct ToText {
    std::string operator()(const bool* value) const { return *value ? "1" : "0"; }
    std::string operator()(const int* value) const { return std::to_string(*value); }
    std::string operator()(const Decimal* value) const { return value->toString(); }
    std::string operator()(const std::string* value) const { return *value; }
};

struct FromText {
    // Only a view: the text must outlive the visitor. `applyTexts` keeps to this by viewing
    // strings held in its map.
    std::string_view text;

    void operator()(bool* value) const { *value = text == "1"; }
    // On text with no leading number, or a number too large for int, `from_chars` leaves the
    // target untouched, which is how the setting keeps its value.
    void operator()(int* value) const { std::from_chars(text.data(), text.data() + text.size(), *value); }
    // Falls back to the present value when the text does not parse.
    void operator()(Decimal* value) const { *value = Decimal::parse(text).value_or(*value); }
    void operator()(std::string* value) const { *value = text; }
};

// Followed by the year, as in "FormatNumeru.2025". No member name may begin with this, since
// `applyTexts` takes each such text for a number format.
constexpr std::string_view formatPrefix = "FormatNumeru.";

}  // namespace

// Takes its own copy because `membersOf` needs a configuration it may point into for writing; the
// caller's stays as it is.
SettingTexts toTexts(Configuration configuration, SettingsOwner owner) {
    SettingTexts texts;
    for (const Member& member : membersOf(configuration, owner))
        texts[member.name] = std::visit(ToText{}, member.value);
    if (owner == SettingsOwner::Firm) {
        for (const auto& [year, pattern] : configuration.company.numberFormats) {
            // A year with an empty pattern gets no text, the same as a year that has no format of
            // its own.
            if (!pattern.empty()) texts[std::string(formatPrefix) + std::to_string(year)] = pattern;
        }
    }
    return texts;
}

// Goes by the member list, so texts with unknown names are passed over. Number formats are added
// to those already there or replace them; a year without a text keeps its entry.
void applyTexts(Configuration& configuration, SettingsOwner owner, const SettingTexts& texts) {
    for (const Member& member : membersOf(configuration, owner)) {
        if (const auto text = texts.find(member.name); text != texts.end())
            std::visit(FromText{text->second}, member.value);
    }
    // Here the texts lead rather than the members, because only their names tell which years have
    // a format.
    for (const auto& [name, pattern] : texts) {
        if (!name.starts_with(formatPrefix)) continue;
        int year = 0;
        // Calls the int overload directly. From "FormatNumeru.2025" the 13 characters of the
        // prefix are cut, leaving "2025", and the pattern is filed under 2025.
        FromText{std::string_view(name).substr(formatPrefix.size())}(&year);
        configuration.company.numberFormats[year] = pattern;
    }
}

}  // namespace sp
