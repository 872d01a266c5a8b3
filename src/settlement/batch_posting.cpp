/*
 * Posts warehouse documents in bulk and reports what came of each one. The list shows the
 * invoiced, still unposted documents of the open folder; "Wszystko" reads the posting rules, warns
 * about incomplete ones, asks for consent, posts the listed documents one after another and opens
 * a summary. A document of the run goes through `postInBatch`, which turns a `Failure` into the
 * text of its outcome, so one that cannot be posted does not stop those after it.
 */
#include "settlement/batch_posting.h"

#include <algorithm>

#include "data/codes.h"
#include "data/settings.h"
#include "platform/storage/batch.h"
#include "platform/ui/dialogs.h"
#include "platform/values/failure.h"
#include "posting/document_posting.h"
#include "posting/posting_rules.h"
#include "posting/posting_run.h"
#include "registers/columns.h"

namespace sp {
namespace {

using namespace obrotyd;

class Summary : public OknoModalne {
public:
    explicit Summary(std::vector<PostingOutcome> outcomes) : OknoModalne("Podsumowanie księgowania", {780, 480}) {
        // The columns read the outcomes through member pointers, so a renamed or retyped field of
        // `PostingOutcome` has to be followed here.
        grid_.setColumns(
            {{"Numer dokumentu", 17, &PostingOutcome::number}, {"Efekt księgowania", 120, &PostingOutcome::text}});
        grid_.setRows(std::move(outcomes));
    }

private:
    bool init() override {
        form().place(grid_, {10, 45, 760, 425});
        addButtons({{"OK", Icon::Ok, Key::None, [this] { destroy(); }}});
        button("OK").setHint("Naciśnij, aby zamknąć to okno");
        return true;
    }

    Przegladarka<PostingOutcome> grid_;
};

/// What the rule lacks, as the warning words it; empty for a complete one.
std::string_view lackOf(const PostingRules::Rule& rule) {
    // Zero means "not set" for either half of the rule. The trailing space is needed because
    // `missingRules` appends the symbol directly: a WZ rule with an account but no settlement
    // gives "- księgowania rozrachunków WZ".
    if (rule.account == 0) return rule.settlement == 0 ? "- księgowania i rozrachunków " : "- księgowania ";
    return rule.settlement == 0 ? "- księgowania rozrachunków " : "";
}

/// A line for each kind among the documents whose rule is incomplete, in the order in which the kinds occur.
std::string missingRules(const PostingRules& rules, const Query& documents) {
    // Starts from the symbols that rules cover and drops those with a complete rule. When none is
    // left, the documents are not queried at all.
    std::vector<std::string> incomplete = PostingRules::covered.members();
    std::erase_if(incomplete, [&](const std::string& symbol) { return lackOf(rules.of(symbol)).empty(); });
    if (incomplete.empty()) return {};

    const Query suspects = documents.where(oneOf(SYMBOL, incomplete)).only({SYMBOL});
    OknoPostepu progress(suspects.count(), "Trwa zbieranie informacji o dokumentach do zaksięgowania.");
    std::string lines;
    for (const Row& header : suspects.rows()) {
        const std::string& symbol = header[SYMBOL];
        // `std::erase` returns how many entries it removed, so the first document of a kind adds
        // the line and later ones of that kind add nothing. Once the list is empty no further
        // document can matter and the loop ends early.
        if (std::erase(incomplete, symbol) > 0) lines += std::string(lackOf(rules.of(symbol))) + symbol + "\r\n";
        if (incomplete.empty()) break;
        progress.zrob();
    }
    return lines;
}

bool confirmRun(const std::string& missing) {
    // With rules missing, two questions need a "yes": this one and the general one below. Without
    // them just the general one is asked.
    if (!missing.empty() &&
        !pytanie("Nie została zdefiniowana reguła księgowania:\r\n" + missing +
                 "\r\nJeżeli zdecydujesz się kontynuować operację nie wszystkie dokumenty mogą zostać zaksięgowane "
                 "prawidłowo.\r\nReguły księgowania możesz zdefiniować w opcjach.\r\n\r\nCzy chcesz kontynuować?")) {
        return false;
    }
    return pytanie(
        "Czy chcesz zaksięgować wszystkie dokumenty, które nie zostały do tej pory jeszcze zaksięgowane?\r\n"
        "Księgowanie dokumentów odbędzie się na podstawie wprowadzonych reguł księgowania.");
}

std::vector<PostingOutcome> postAll(const Query& documents, const PostingRules& rules) {
    // The documents are chosen by their posting state, so the keys are gathered in full before the
    // first posting; the loop below then does not depend on a query whose result may shrink as it
    // works.
    std::vector<DocumentKey> keys;
    for (const Row& header : documents.only({ROK, SYMBOL, MIESIAC, NUMER}).rows()) {
        keys.push_back(DocumentKey::of(header));
    }

    OknoPostepu progress(std::ssize(keys), "Trwa księgowanie dokumentów");
    // Both the batch and the run are declared before the loop and so outlive each posting in it;
    // `postInBatch` hands on a pointer to `run`.
    const StepBatch batch;
    const PostingRun run(rules);
    std::vector<PostingOutcome> outcomes;
    for (const DocumentKey& key : keys) {
        outcomes.push_back(postInBatch(key, run));
        progress.zrob();
    }
    return outcomes;
}

}  // namespace

PostingOutcome postInBatch(const DocumentKey& key, const PostingRun& run) {
    const std::string number = key.fullNumber();
    KsiegowanieDokumentuSpichrzu posting(key, {}, true, "Księgowanie dokumentu " + number);
    // Set before `rozpocznij()`, which does the work by it. A bare pointer is enough because
    // `posting` ends with this function, while the caller still holds `run`.
    posting.przebieg = &run;
    try {
        posting.rozpocznij();
    } catch (const Failure& failure) {
        // The reason for the failure takes the place of the result text. Exceptions of types other
        // than `Failure` are not caught and would end the whole run.
        return {number, failure.what()};
    }
    return {number, posting.cRezultat};
}

PlanKsiegowania::PlanKsiegowania() : PlanDokumentow("Księgowanie dokumentów spichrzowych") {}

Condition PlanKsiegowania::listed() const {
    return ofOpenFolder() && STAN == posting_state::notPosted && FAKTURA != "";
}

bool PlanKsiegowania::init() {
    przegladarka_.setColumns(columns::joined({
        {
            columns::documentNumber(),
            columns::documentDate(),
            columns::customer(25),
            columns::taxNumber(),
            columns::settlementKind(),
            {"Numer faktury/\nparagonu", 25, FAKTURA},
            {"Data faktury/\nparagonu", 10, DATA_FAKT},
        },
        columns::values(WARTOSC_D),
        {columns::postingState(), columns::paymentForm(), columns::transportForm()},
    }));
    addButtons({
        previewButton(),
        {"Księguj", Icon::Post, Key::F7, onDocument(Ksieguj)},
        {"Wszystko", Icon::All, Key::None, [this] { ksiegujWszystko(); }},
        {"Zmień stan ks", Icon::State, Key::None, onDocument(ZmienStanKsiegowania)},
        searchButton({{"Numer faktury/paragonu", {FAKTURA}}, {"Kontrahent", {NAZWA_SKR}}}),
    });
    aktualizujFiltr();
    return true;
}

void PlanKsiegowania::ksiegujWszystko() {
    // One of the two automatic settings is enough to go on; the function refuses when both are
    // off.
    if (!oFirma().ksiegowanieAutomatyczne && !oFirma().rozrachunkiAutomatyczne) {
        niepowodzenie(
            "Funkcję tę można używać jedynie po zdefiniowaniu reguł automatycznego księgowania dokumentów w opcjach "
            "księgowania dokumentów spichrzowych.");
        return;
    }
    // Read once and used for both the warning and the posting, so the user agrees to the very
    // rules that are then applied.
    const PostingRules rules;
    const Query documents = przegladarka_.query();
    if (!confirmRun(missingRules(rules, documents))) return;

    std::vector<PostingOutcome> outcomes = postAll(documents, rules);
    // With nothing to post there is no summary to show.
    if (!outcomes.empty()) open<Summary>(std::move(outcomes));
}

}  // namespace sp
