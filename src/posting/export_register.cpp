#include "posting/export_register.h"

#include <unordered_set>

#include "data/document_tables.h"
#include "data/posting_tables.h"
#include "data/settings.h"
#include "platform/files/temporary_folder.h"
#include "platform/storage/batch.h"
#include "platform/ui/fields.h"
#include "platform/values/text.h"
#include "posting/document_posting.h"
#include "posting/epp_exporter.h"
#include "posting/hand_over.h"
#include "posting/ini_exporter.h"
#include "suite/mail/send_mail.h"

namespace sp {
namespace {

constexpr char iniType[] = ".ini";
constexpr char eppType[] = ".epp";

using RowIds = std::unordered_set<RowId>;

class PeriodDialog : public OknoModalne {
public:
    explicit PeriodDialog(std::function<void(Date, Date)> chosen)
        : OknoModalne("Przygotowanie dokumentów do eksportu", {340, 135}), chosen_(std::move(chosen)) {}

private:
    struct Bound {
        PoleZaznaczenia on;
        PoleDaty day;

        Date value() const { return on.pobierzDana() ? day.pobierzDana() : Date(); }
    };

    bool init() override {
        const Date month(RokKsiegowy(), MiesiacKsiegowy(), 1);
        form().label("Data dokumentu", {10, 105});
        place(first_, "Od", 75, month);
        place(last_, "Do", 45, ostatniDzienMiesiaca(month));
        addOkCancel(
            [this] {
                destroy();
                chosen_(first_.value(), last_.value());
            },
            Key::F2, "Utwórz");
        return true;
    }

    void place(Bound& bound, std::string_view caption, int y, Date day) {
        form().place(bound.on, {10, y, 100}).setCaption(caption);
        bound.on.ustawDana(true);
        form().place(bound.day, {130, y}).setLabel(caption);
        bound.day.ustawDana(day);
    }

    std::function<void(Date, Date)> chosen_;
    Bound first_;
    Bound last_;
};

std::string preferredType() {
    return oFirma().formatEksportu == export_format::epp ? eppType : iniType;
}

std::vector<DocumentKey> documentsDated(Date first, Date last) {
    using namespace obrotyd;
    Query headers = from(table).orderBy({DATA_DOK}).only({ROK, SYMBOL, MIESIAC, NUMER});
    if (!first.empty()) headers = headers.where(DATA_DOK >= first);
    if (!last.empty()) headers = headers.where(DATA_DOK <= last);
    std::vector<DocumentKey> keys;
    for (const Row& header : headers.rows()) keys.push_back(DocumentKey::of(header));
    return keys;
}

/// Answers a line for each document that should have been staged and was not.
std::string stage(const std::vector<DocumentKey>& keys) {
    OknoPostepu progress(std::ssize(keys), "Trwa przygotowanie dokumentów do eksportu");
    const StepBatch batch;
    std::string problems;
    for (const DocumentKey& key : keys) {
        KsiegowanieDokumentuSpichrzu posting(key, {}, true);
        posting.nSposobKsiegowaniaWSpichrzu = posting_method::exportRecord;
        posting.nSposobRozrachunkowWSpichrzu = settlement_method::withEntry;
        posting.lZmienStan = false;
        posting.rozpocznij();
        if (!posting.exportedOrNotSubject()) problems += "\r\n" + key.fullNumber() + " - " + posting.cRezultat;
        progress.zrob();
    }
    return problems;
}

template <class Exporter>
RowIds writeWith(const std::string& path) {
    const Query staged = from(eksport::table);
    OknoPostepu progress(staged.count(), "Trwa eksportowanie danych");
    Exporter exporter(path);
    RowIds written;
    for (const Row& row : staged.rows()) {
        exporter.rekord(row);
        written.insert(row.id());
        progress.zrob();
    }
    exporter.zakoncz();
    return written;
}

RowIds writeStaged(const std::string& path, const std::string& type) {
    return type == eppType ? writeWith<EksporterDokumentuSpichrzowegoEpp>(path)
                           : writeWith<EksporterDokumentuSpichrzowegoQn>(path);
}

/// What another workstation staged meanwhile stays for the next file.
void removeStaged(const RowIds& written) {
    removeAll(from(eksport::table).keep([&](const Row& row) { return written.contains(row.id()); }));
}

void removeAllStaged() {
    const OknoOczekiwania waiting("Trwa usuwanie danych");
    removeAll(from(eksport::table));
}

bool mayWrite(const std::string& path, const std::string& type) {
    if (type != preferredType() &&
        !pytanie("Wybrany typ pliku \"" + text::mid(type, 1, 3) +
                 "\" nie jest zgodny z preferowanym typem plików określonym w danych firmy. Czy mimo to chcesz "
                 "kontynuować?")) {
        return false;
    }
    std::error_code unreadable;
    if (std::filesystem::exists(path, unreadable) &&
        !pytanie("Wybrany plik " + path + " już istnieje. Czy chcesz go zastąpić?")) {
        return false;
    }
    return type == iniType || type == eppType || niepowodzenie("Nierozpoznany typ eksportowanego pliku");
}

}  // namespace

PlanEksportowaniaDokumentowSpichrzowych::PlanEksportowaniaDokumentowSpichrzowych()
    : Plan("Eksportowanie dokumentów spichrzowych", {795, 500}) {}

bool PlanEksportowaniaDokumentowSpichrzowych::init() {
    using namespace eksport;
    przegladarka_.setColumns({
        {"Kontrahent", 20, NAZWA_SKR},
        {"Numer\ndokumentu", 17, NUMER_DOK},
        {"Numer\nfaktury/paragonu", 17, FAKTURA},
        {"Data\ndokumentu", 10, DATA_DOK},
        {"Data\nfaktury/paragonu", 10, DATA_FAKT},
        {"Wartość\nnetto", 12, NETTO},
        {"Wartość\nbrutto", 12, BRUTTO},
        {"Termin\nzapłaty", 10, TERMIN_Z},
    });
    przegladarka_.setQuery(from(table));
    setGrid(przegladarka_);
    addButtons({
        {"Nowy", Icon::New, Key::F2, [this] { nowyPodajDaty(); }},
        {"Zapisz", Icon::Save, Key::F3, [this] { zapiszDoPliku(); }},
        {"Wyślij", Icon::Mail, Key::F7, [this] { wyslij(); }},
        {"Usuń", Icon::Delete, Key::F8, przegladarka_.onCurrent([this](const Row& staged) { usun(staged); })},
        {"Usuń wszystko", Icon::Clear, Key::None, [this] { usunWszystko(); }},
    });
    return true;
}

void PlanEksportowaniaDokumentowSpichrzowych::nowyPodajDaty() {
    open<PeriodDialog>(guarded([this](Date first, Date last) { nowy(first, last); }));
}

void PlanEksportowaniaDokumentowSpichrzowych::nowy(Date first, Date last) {
    removeAllStaged();
    const std::string problems = stage(documentsDated(first, last));
    przegladarka_.refreshAll();
    przegladarka_.setInputFocus();
    if (!problems.empty()) niepowodzenie("Podczas eksportowania wystąpiły następujące problemy:\r\n" + problems);
}

void PlanEksportowaniaDokumentowSpichrzowych::zapiszDoPliku() {
    std::vector<std::string> filters = {"Plik eksportu INI (*.ini)", "Plik eksportu EDI++ (*.epp)",
                                        "Wszystkie pliki (*.*)"};
    if (preferredType() == eppType) std::swap(filters[0], filters[1]);
    const auto path =
        chooseFileToSave({.title = "Zapisz dane do pliku...", .filters = filters, .confirmOverwrite = false});
    if (!path) return;
    const std::string type = text::lower(text::right(*path, 4));
    if (!mayWrite(*path, type)) return;

    removeStaged(writeStaged(*path, type));
    przegladarka_.refreshAll();
    powiadomienie("Zakończono eksportowanie danych");
}

void PlanEksportowaniaDokumentowSpichrzowych::wyslij() {
    const TemporaryFolder folder;
    const std::string path = (folder.path() / ("Eksport" + preferredType())).string();
    const RowIds written = writeStaged(path, preferredType());
    if (!SendMail::wyslijMail("", "Eksport dokumentów", "W załączniku znajdują się wyeksportowane dokumenty", path)) {
        return;
    }
    removeStaged(written);
    przegladarka_.refreshAll();
}

void PlanEksportowaniaDokumentowSpichrzowych::usun(const Row& staged) {
    if (!pytanie("Czy jesteś pewien, że chcesz usunąć wybrany dokument przygotowany do eksportowania?")) return;
    remove(staged);
    przegladarka_.refreshAll();
}

void PlanEksportowaniaDokumentowSpichrzowych::usunWszystko() {
    if (!from(eksport::table).exists()) return;
    if (!pytanie("Czy jesteś pewien, że chcesz usunąć wszystkie dokument przygotowane do eksportowania?")) return;
    removeAllStaged();
    przegladarka_.refreshAll();
}

}  // namespace sp
