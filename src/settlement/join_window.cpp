/*
 * Lets the user mark warehouse documents in a grid, then join them into one or flip their joined
 * flag. The marks live in `zaznaczono_`, keyed by document and apart from the grid's rows, so they
 * do not depend on what is listed. The first mark sets the customer, which narrows the list
 * through `listed`, and the reference header that later marks are checked against. `Polacz` hands
 * the marked keys, that header and the terms from the issue dialog to `joinDocuments`, then closes
 * the window and opens the new document.
 */
#include "settlement/join_window.h"

#include <algorithm>

#include "data/lookups.h"
#include "entry/realisation_dialog.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "registers/columns.h"
#include "settlement/join.h"
#include "warehouse_documents/open_document.h"

namespace sp {
namespace {

using namespace obrotyd;

constexpr Color markedColor{51, 122, 183};

// Locks all the headers before changing the first, and saves them under one commit, so that the
// documents change state together.
void setJoined(const std::vector<Row>& headers, bool joined) {
    std::vector<LockedRow> locked;
    locked.reserve(headers.size());
    for (const Row& header : headers) locked.push_back(lock(header));
    Transaction step;
    for (LockedRow& header : locked) {
        header[ZREALIZ] = joined;
        header.save();
    }
    step.commit();
}

}  // namespace

PlanLaczeniaWZ::PlanLaczeniaWZ() : PlanDokumentow("Łączenie dokumentów WZ", {680, 500}) {}

Condition PlanLaczeniaWZ::listed() const {
    const Condition uninvoiced = ofOpenFolder() && FAKTURA == "" && oneOf(SYMBOL, SymbolGroup{"WZ", "WZ+"});
    // An empty customer field lists the documents of all customers; the first mark fills it.
    return kontrahent_.brakWartosci() ? uninvoiced : uninvoiced && NAZWA_SKR == kontrahent_.pobierzDana();
}

bool PlanLaczeniaWZ::init() {
    zbiornik_.place("Kontrahent", 150, kontrahent_, {240, 5, 260}).wymagane();
    kontrahent_.zWizytowka();
    kontrahent_.bZmiana = [this] { Odznacz(); };
    setBand(zbiornik_, 30);
    setUpGrid();

    // The F4 button takes the `itemSelected` that `setUpGrid` assigns, so `setUpGrid` has to run
    // first.
    addButtons({
        previewButton(),
        {"Zaznacz", Icon::Mark, Key::F4, przegladarka_.itemSelected},
        {"Z/O zmień", Icon::All, Key::None, [this] { ZmienZaznaczenie(); }},
        {"Połącz", Icon::Join, Key::F5, [this] { Polacz(); }},
        {"Zm. st. połączenia", Icon::State, Key::None, [this] { ZmienStanLaczenia(); }},
        searchButton(),
    });
    ramka().rozmiesc(3);
    ramka().addTotal("Liczba dokumentów", liczbaDokumentow_);
    ramka().addTotal("Wartość", wartoscDokumentow_);
    liczbaDokumentow_.disable();
    wartoscDokumentow_.disable();
    startAtEnd();
    return true;
}

void PlanLaczeniaWZ::setUpGrid() {
    przegladarka_.setColumns(columns::joined({
        {
            {"Łączony", 5, [this](const Row& header) { return marked(header); }},
            columns::documentNumber(),
            columns::documentDate(),
            columns::customer(25),
            columns::taxNumber(),
            columns::settlementKind(),
        },
        columns::values(WARTOSC_D),
        {{"Ceny\nbrutto", 7, CENA_BRT}, {"Połączony", 7, ZREALIZ}},
    }));
    przegladarka_.itemSelected = przegladarka_.onCurrent([this](const Row& header) { Zaznacz(header); });
    przegladarka_.onKey = [this](Key key) {
        if (key == Key::Space) przegladarka_.itemSelected();
        return key == Key::Space;
    };
    // Whatever is added below this return takes effect only in a coloured grid.
    if (Opcje().tabelaBezKoloru) return;
    przegladarka_.colorBlock = [this](const Row& header) {
        return marked(header) ? RowColors{.background = markedColor} : RowColors{};
    };
}

// The marks.

void PlanLaczeniaWZ::Zaznacz(const Row& header) {
    // `erase` answers 0 when the document had no mark, and only then is one tried. After a refusal
    // the marks are as they were, so `marksChanged` is skipped.
    if (zaznaczono_.erase(DocumentKey::of(header)) == 0) {
        if (const auto refusal = mark(header)) {
            niepowodzenie(*refusal);
            return;
        }
    }
    marksChanged();
}

std::optional<std::string> PlanLaczeniaWZ::mark(const Row& header) {
    if (Waluta::obca(header[WALUTA])) return foreignNotJoined;
    if (header[ZREALIZ] && !pytanie("Ten dokument był już wcześniej połączony, czy na pewno chcesz kontynuować?")) {
        // Declining looks like success to the callers: no reason comes back, and the document
        // simply stays unmarked.
        return std::nullopt;
    }
    // The reference is replaced only when no mark is left. With A marked first and then B,
    // unmarking A leaves A's header as the measure for C, and as the one that `Polacz` passes on.
    if (zaznaczono_.empty()) {
        reference_ = header;
        kontrahent_.ustawDana(header[NAZWA_SKR]);
    } else if (auto refusal = joinRefusal(reference_, header)) {
        return refusal;
    }
    // `marksMade_` is not reset or lowered, so a document marked again goes to the end: A, B, then
    // A off and on gives B 2 and A 3.
    zaznaczono_[DocumentKey::of(header)] = {++marksMade_, header[WARTOSC_D]};
    return std::nullopt;
}

void PlanLaczeniaWZ::Odznacz() {
    zaznaczono_.clear();
    marksChanged();
}

void PlanLaczeniaWZ::ZmienZaznaczenie() {
    if (!zaznaczono_.empty()) return Odznacz();
    // Reasons for refusal are dropped here: documents that do not fit the first one marked are
    // passed over without a message. The question about an earlier joining is still asked for each
    // document that has the flag.
    for (const Row& header : przegladarka_.query().all()) mark(header);
    marksChanged();
}

void PlanLaczeniaWZ::marksChanged() {
    Decimal value;
    for (const auto& [key, mark] : zaznaczono_) value += mark.value;
    wartoscDokumentow_.ustawDana(value);
    liczbaDokumentow_.ustawDana(std::ssize(zaznaczono_));

    // Remembered before the filter is renewed, because the list may then hold other rows; the
    // cursor returns by id.
    const std::optional<Row> current = przegladarka_.current();
    aktualizujFiltr();
    if (current) przegladarka_.goTo(current->id());
}

std::vector<DocumentKey> PlanLaczeniaWZ::markedKeys() const {
    std::vector<DocumentKey> keys;
    keys.reserve(zaznaczono_.size());
    for (const auto& [key, mark] : zaznaczono_) keys.push_back(key);
    // The map iterates by key, so the order of marking has to be restored from the marks.
    std::ranges::sort(keys, {}, [this](const DocumentKey& key) { return zaznaczono_.at(key).order; });
    return keys;
}

// What is done with them.

void PlanLaczeniaWZ::ZmienStanLaczenia() {
    std::vector<Row> headers;
    for (const DocumentKey& key : markedKeys()) headers.push_back(requireHeader(key));
    const bool ofMarks = !headers.empty();
    if (!ofMarks) {
        const std::optional<Row> current = przegladarka_.current();
        if (!current) return;
        headers.push_back(*current);
    }

    // One flagged document is enough to turn the whole selection off. Of three with one flagged,
    // all three become not joined; repeating the command then makes all three joined.
    const bool joined = std::ranges::none_of(headers, [](const Row& header) { return header[ZREALIZ]; });
    const std::string question = ofMarks ? "Czy jesteś pewien, że chcesz zmienić stan wybranych dokumentów na "
                                         : "Czy jesteś pewien, że chcesz zmienić stan wybranego dokumentu na ";
    const std::string state = std::string(joined ? "" : "nie ") + (ofMarks ? "połączone" : "połączony");
    if (!pytanie(question + '"' + state + "\"?")) return;
    setJoined(headers, joined);
    przegladarka_.refreshAll();
}

void PlanLaczeniaWZ::Polacz() {
    const std::vector<DocumentKey> sources = markedKeys();
    if (sources.size() < 2) {
        niepowodzenie("Zaznacz przynajmniej dwa dokumenty WZ tego samego typu wystawione dla tego samego kontrahenta.");
        return;
    }
    const std::optional<IssueTerms> terms = RealizujOkno::pobierz({
        .cSymbol = "WZ",
        .cKontrahent = kontrahent_.pobierzDana(),
        .cWaluta = reference_[WALUTA],
        .lLaczenieWZ = true,
    });
    if (!terms) return;
    if (terms->lUsunLaczoneWZ && std::ranges::count(sources, Symbol("WZ+"), &DocumentKey::symbol) > 0) {
        niepowodzenie("Nie można połączyć dokumentów WZ+ w dokument WZ (usuwając poprzednie dokumenty).");
        return;
    }

    // The number is worked out before the question is asked, so it can be taken while the question
    // is open. `joinDocuments` then throws, and the window stays with its marks.
    const DocumentKey target = joinedKey(*terms);
    const DocumentKey asPlain{target.year, "WZ", target.month, target.number};
    const std::string which = "wybrane dokumenty WZ [" + std::to_string(sources.size()) + "] w jeden dokument ";
    if (!pytanie("Czy jesteś pewien, że chcesz połączyć " + which + asPlain.fullNumber() + "?")) return;

    joinDocuments(sources, reference_, *terms, target);
    powiadomienie("Połączono " + which + target.fullNumber());
    destroy();
    // Only the local `target` is used once the window has been told to close.
    openDocument({EntryMode::Edit, target});
}

}  // namespace sp
