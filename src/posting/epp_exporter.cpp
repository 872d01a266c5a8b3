#include "posting/epp_exporter.h"

#include "data/settings.h"
#include "platform/values/text.h"
#include "posting/export_record.h"
#include "suite/business/transaction_types.h"

namespace sp {
namespace {

using namespace eksport;

/// The EDI++ types that go by their invoice's number and date.
constexpr SymbolGroup invoiceTypes{"FZ", "KFZ", "FS", "KFS"};

struct TypeRule {
    SymbolGroup symbols;
    bool needsInvoice;
    const char* type;
};
constexpr TypeRule typeRules[] = {
    {{"PZ"}, true, "FZ"},   {{"RR"}, true, "FR"},         {{"WZ", "WZ+"}, true, "FS"},
    {{"KPZ"}, true, "KFZ"}, {{"KWZ"}, true, "KFS"},       {symbols::transfers, false, "MMW"},
    {{"ZO"}, false, "ZK"},  {{"FA", "FA+"}, false, "FS"}, {{"KFA"}, false, "KFS"},
};

// The percentages by which EDI++ marks the two rates that have none.
constexpr int exemptPercent = -1;
constexpr int notSubjectPercent = -4;

std::optional<int> transactionCode(int transactionType) {
    static const std::vector<TypTransakcji> types = TypTransakcji::offeredIn(std::nullopt);
    for (const TypTransakcji& type : types) {
        if (type.code == transactionType) return type.ediCode;
    }
    return std::nullopt;
}

std::string streetOf(const CompanySettings& firm) {
    const std::string house = text::trim(firm.ulica) + " " + text::trim(firm.numerDomu);
    return text::blank(firm.numerLokalu) ? house : house + "/" + text::trim(firm.numerLokalu);
}

}  // namespace

Symbol eppDocumentType(const Row& staged) {
    Symbol symbol = staged[SYMBOL];
    const bool invoiced = !staged[FAKTURA].empty();
    if (invoiced && staged[LPARA] && symbol.sequence() == "WZ") return "PA";
    for (const TypeRule& rule : typeRules) {
        if (symbol.in(rule.symbols) && (invoiced || !rule.needsInvoice)) return rule.type;
    }
    return symbol;
}

EksporterDokumentuSpichrzowegoEpp::EksporterDokumentuSpichrzowegoEpp(std::filesystem::path path)
    : file_(std::move(path)) {
    const CompanySettings& firm = oFirma();
    file_.sekcja(PlikEpp::Sekcja::Info);
    file_.pole(1, "1.05");
    file_.pole(2, 0);
    file_.pole(3, 1250);
    file_.pole(4, std::string(NazwaProgramu) + " " + std::string(cNumerWersji), 255);
    file_.pole(5, "QN");
    file_.pole(6, firm.nazwaSkrocona, 40);
    file_.pole(7, firm.nazwaPelna, 80);
    file_.pole(8, firm.miejscowosc, 30);
    file_.pole(9, firm.kodPocztowy, 10);
    file_.pole(10, streetOf(firm), 50);
    file_.pole(11, firm.nip, 13);
    for (const int position : {12, 13, 14, 15}) file_.pole(position, "");
    file_.pole(16, false);
    file_.pole(20, today());
}

void EksporterDokumentuSpichrzowegoEpp::rekord(const Row& staged) {
    file_.sekcja(PlikEpp::Sekcja::Naglowek);
    writeIdentity(staged);
    writeTerms(staged);
    for (const ExportedRate& rate : exportedRates) {
        writeRate(percentLabel(rate, staged), StawkiVat::wartosc(rate.code, staged[DATA_DOK]), staged[rate.net],
                  staged[rate.vat]);
    }
    writeRate("0%", 0, staged[NETTO0]);
    writeRate("zw", exemptPercent, staged[NETTOZWOL]);
    writeRate("npo", notSubjectPercent, staged[NETTO_NP]);
}

void EksporterDokumentuSpichrzowegoEpp::writeIdentity(const Row& staged) {
    const Symbol type = eppDocumentType(staged);
    const bool invoice = type.in(invoiceTypes);
    file_.pole(1, type.text(), 3);
    file_.pole(2, 1);
    file_.pole(3, staged[LPARA] && staged[LFISK]);
    file_.pole(7, staged[invoice ? FAKTURA : NUMER_DOK], 30);
    file_.pole(12, staged[NAZWA_SKR], 20);
    file_.pole(13, staged[NAZWA_SKR], 40);
    file_.pole(14, staged[NAZWA_PEL], 255);
    file_.pole(15, staged[MIEJSCOWOS], 30);
    file_.pole(16, staged[KOD], 6);
    file_.pole(17, staged[ADRES], 50);
    file_.pole(18, text::trim(staged[NIP_KOD]) + " " + text::trim(staged[NIP]), 20);
    file_.pole(22, staged[invoice ? DATA_FAKT : DATA_DOK]);
    file_.pole(23, staged[DATA_DOST]);
    file_.pole(24, staged[DATA_DOST]);
    file_.pole(61, staged[NIP_KOD], 2);
    file_.pole(62, !staged[NIP_KOD].empty());
}

void EksporterDokumentuSpichrzowegoEpp::writeTerms(const Row& staged) {
    file_.pole(26, !staged[CENA_BRT]);
    file_.pole(28, staged[NETTO]);
    file_.pole(29, staged[VAT]);
    file_.pole(30, staged[BRUTTO]);
    file_.pole(31, Decimal(0));
    file_.pole(34, staged[FORMA_Z], 30);
    file_.pole(35, staged[TERMIN_Z]);
    file_.pole(36, staged[WARTOSC_Z]);
    file_.pole(37, staged[BRUTTO]);
    for (const int position : {38, 39, 53, 54}) file_.pole(position, 0);
    file_.pole(40, true);
    file_.pole(47, staged[WALUTA], 3);
    file_.pole(48, staged[KURS]);
    file_.pole(49, staged[UWAGI], 255);
    if (!staged[NOTATKI].empty()) file_.pole(50, staged[NOTATKI], 50);
    if (const auto code = transactionCode(staged[TYP_FAKT])) file_.pole(55, *code);
}

void EksporterDokumentuSpichrzowegoEpp::writeRate(std::string_view label, Decimal percent, Decimal net, Decimal vat) {
    if (net.isZero() && vat.isZero()) return;
    file_.sekcja(PlikEpp::Sekcja::Zawartosc);
    file_.pole(1, label);
    file_.pole(2, percent);
    file_.pole(3, net);
    file_.pole(4, vat);
    file_.pole(5, net + vat);
}

}  // namespace sp
