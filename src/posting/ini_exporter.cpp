#include "posting/ini_exporter.h"

#include "data/settings.h"
#include "posting/export_record.h"

namespace sp {
namespace {

using namespace eksport;

/// Readers of the file do not take KFZ and KFP for corrections.
constexpr SymbolGroup markedAsCorrections{"KFA", "KWZ", "KPZ", "KFW", "KRR"};

const char* yesNo(bool yes) {
    return yes ? "tak" : "nie";
}

}  // namespace

void EksporterDokumentuSpichrzowegoQn::rekord(const Row& staged) {
    section_ = "Dokument " + std::to_string(++count_);
    set("TYP", "Dokument spichrzowy");
    set("NUMER DOKUMENTU", staged[NUMER_DOK]);
    set("KONTRAHENT", staged[NAZWA_SKR]);
    set("DATA DOKUMENTU", staged[DATA_DOK].toString());
    set("DATA DOSTAWY", staged[DATA_DOST].toString());
    set("DATA FAKTURY", staged[DATA_FAKT].toString());
    writeAmounts(staged);
    writeCustomer(staged);
    writeTerms(staged);
    if (oFirma().ksiegowanieAutomatyczne) writeRule(staged[SYMBOL]);
}

void EksporterDokumentuSpichrzowegoQn::writeAmounts(const Row& staged) {
    set("NETTO", staged[NETTO].fixed(2));
    set("BRUTTO", staged[BRUTTO].fixed(2));
    set("VAT", staged[VAT].fixed(2));
    writeRates(staged, false);
    set("NETTO-0", staged[NETTO0].fixed(2));
    set("NETTO ZWOLNIONE", staged[NETTOZWOL].fixed(2));
    set("NETTO NIE PODLEGA", staged[NETTO_NP].fixed(2));
    if (StawkiVat::okresPrzejsciowy(staged[DATA_DOK])) writeRates(staged, true);
}

/// Codes that stand for the same percentage share their keys, which then hold the sums.
void EksporterDokumentuSpichrzowegoQn::writeRates(const Row& staged, bool transitional) {
    const auto add = [this](const std::string& key, Decimal amount) {
        set(key, (Decimal::parse(file_.get(section_, key)).value_or(0) + amount).fixed(2));
    };
    for (const ExportedRate& rate : exportedRates) {
        if (rate.transitional() != transitional) continue;
        const std::string percent = percentLabel(rate, staged);
        add("NETTO-" + percent, staged[rate.net]);
        add("VAT-" + percent, staged[rate.vat]);
    }
}

void EksporterDokumentuSpichrzowegoQn::writeCustomer(const Row& staged) {
    set("KONTRAHENT-NAZWA PELNA", staged[NAZWA_PEL]);
    set("KONTRAHENT-ULICA", staged[ADRES]);
    set("KONTRAHENT-MIEJSCOWOSC", staged[MIEJSCOWOS]);
    set("KONTRAHENT-KOD POCZTOWY", staged[KOD]);
    set("KONTRAHENT-KRAJ", staged[KRAJ]);
    set("KONTRAHENT-NIP", staged[NIP]);
    set("KONTRAHENT-NIP KOD", staged[NIP_KOD]);
}

void EksporterDokumentuSpichrzowegoQn::writeTerms(const Row& staged) {
    set("SYMBOL DOKUMENTU", staged[SYMBOL]);
    set("FAKTURA", yesNo(staged[L_FAKT]));
    set("PARAGON", yesNo(staged[LPARA]));
    set("PARAGON FISKALNY", yesNo(staged[LPARA] && staged[LFISK]));
    set("KOREKTA", yesNo(markedAsCorrections.contains(staged[SYMBOL])));
    set("NUMER FAKTURY", staged[FAKTURA]);
    set("ZAPŁACONO", staged[WARTOSC_Z].fixed(2));
    set("FORMA ZAPŁATY", staged[FORMA_Z]);
    set("TERMIN ZAPŁATY", staged[TERMIN_Z].toString());
    set("TYP FAKTURY", std::to_string(staged[TYP_FAKT]));
    set("NOTATKI", staged[NOTATKI]);
    set("UWAGI", staged[UWAGI]);
    set("WALUTA", staged[WALUTA]);
    if (staged[WALUTA].empty()) return;
    set("KURS", staged[KURS].toString());
    set("TABELA", staged[TABELA]);
    if (!staged[TABELA_D].empty()) set("TABELA Z DNIA", staged[TABELA_D].toString());
}

void EksporterDokumentuSpichrzowegoQn::writeRule(const Symbol& symbol) {
    const PostingRules::Rule rule = rules_.of(symbol);
    if (rule.account != 0) set("KONTO", std::to_string(rule.account));
    if (!rule.description.empty()) set("OPIS", rule.description);
}

}  // namespace sp
