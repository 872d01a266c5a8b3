/*
 * Lists the corrections of the open folder and opens either side of each pair. The first column
 * names the corrected document and the second the correction itself. A row selected in the grid
 * leads to the correction, while the preview menu also offers the document it corrects.
 */
#include "registers/correction_register.h"

#include "platform/ui/dialogs.h"
#include "registers/columns.h"
#include "registers/document_register.h"
#include "suite/business/document_texts.h"
#include "warehouse_documents/correction_chooser.h"
#include "warehouse_documents/open_document.h"

namespace sp {
namespace {

using namespace obrotyd;

/// Shown once for a run of corrections of the same document.
std::string correctedNumber(const Row& correction, const Row* above) {
    // `above` is null on the first row. Three neighbouring corrections of one document show its
    // number, then two blanks; under another sort order the number can appear again further down.
    if (above && DocumentKey::correctedBy(*above) == DocumentKey::correctedBy(correction)) return {};
    return FunkcjeSpichrzu::numerDokumentuKorekta(correction);
}

void previewCorrected(const Row& correction) {
    // Does nothing when the row yields no corrected document.
    if (const auto corrected = DocumentKey::correctedBy(correction)) openDocument({EntryMode::Preview, *corrected});
}

}  // namespace

PlanDokumentowKorygujacych::PlanDokumentowKorygujacych() : Plan("Dokumenty korygujące", {620, 500}) {}

bool PlanDokumentowKorygujacych::init() {
    przegladarka_.setColumns({
        {"Numer\ndokumentu", 17, correctedNumber, {.order = {KROK, KSYMBOL, KMIESIAC, KNUMER}}},
        columns::documentNumber("Numer\ndokumentu korygującego", 17),
        {"Data\nkorekty", 10, DATA_DOK},
        columns::customer(25),
        columns::taxNumber(),
    });
    // A corrected document's number above zero is what tells a correction from other headers.
    przegladarka_.setQuery(from(table).where(PlanDokumentow::ofOpenFolder() && KNUMER > 0));
    przegladarka_.itemSelected = przegladarka_.onCurrent(PlanDokumentow::Podglad);
    setGrid(przegladarka_);
    addButtons({
        {"Nowy", Icon::New, Key::F2, [] { FakturaKorygujaca::wybierz(); }},
        {"Podgląd", Icon::Preview, Key::F3, [this] { PodgladMenu(); }},
        {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }},
    });
    return true;
}

void PlanDokumentowKorygujacych::PodgladMenu() {
    // The first entry reuses the grid's own selection action, so both ways of previewing a
    // correction stay the same.
    popUpMenu({
        {"Dokumentu korygu~jącego", guarded(przegladarka_.itemSelected)},
        {"Dokumentu korygo~wanego", guarded(przegladarka_.onCurrent(previewCorrected))},
    });
}

}  // namespace sp
