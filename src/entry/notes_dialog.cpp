/*
 * Shows the notes of a document or the reason and two texts of a correction, and lets them be
 * edited when a `Save` was given. Whether `correctionReason` is set picks the layout, the buttons
 * and the form in which the texts are handed back. The dialog stores nothing itself: edited texts
 * leave it through `save_`, after which the window closes.
 */
#include "entry/notes_dialog.h"

#include "data/document_tables.h"
#include "data/notes.h"
#include "platform/storage/query.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"

namespace sp {
namespace {

// Line breaks are blanked to keep the caption on one line. A remark of 80 characters is shown
// whole; one of 81 loses its last character and gains "...".
std::string menuCaption(const std::string& remark) {
    constexpr int longest = 80;
    return text::blankLineBreaks(text::left(remark, longest)) + (text::length(remark) > longest ? "..." : "");
}

}  // namespace

NotesDialog::NotesDialog(DocumentNotes shown, Save save)
    : OknoModalne("Uwagi", {500, 440}), shown_(std::move(shown)), save_(std::move(save)) {}

bool NotesDialog::init() {
    if (shown_.correctionReason) {
        layOutCorrection();
    } else {
        layOutNotes();
    }

    const std::string closeHint = "Naciśnij jeśli chcesz zamknąć to okno.";
    if (!save_) {
        for (PoleOpisu* field : {&uwagi_, &powod_, &bylo_, &winnoByc_}) field->setReadOnly();
        addButtons({{"OK", Icon::Ok, Key::None, [this] { destroy(); }}});
        button("OK").setHint(closeHint);
        button("OK").setInputFocus();
        return true;
    }
    addButtons({{"OK", Icon::Ok, Key::None, [this] { zapiszNotatkiIPowodKorekty(); }}});
    button("OK").setHint("Naciśnij jeśli chcesz zapisać zmiany.");
    // The button fills `uwagi_`, which is not placed in the layout of a correction.
    if (!shown_.correctionReason) {
        addButtons({{"Uwagi", Icon::Notes, Key::None, [this] { pobierzOpisFaktury(); }}});
        button("Uwagi").setHint(
            "Naciśnij jeśli chcesz wprowadzić jedną z wcześniej zdefiniowanych w kartotekach uwagę do faktury.");
    }
    addButtons({{"Anuluj", Icon::Cancel, Key::None, [this] { anuluj(); }}});
    button("Anuluj").setHint(closeHint);
    return true;
}

void NotesDialog::layOutNotes() {
    // The macro panel writes into the notes, so it appears only if they can be saved. Otherwise
    // the field takes over its space: both versions end at 430, as 210 + 220 or 50 + 380.
    if (save_) {
        form().place(uwagi_, {10, 210, 480, 220});
        form().place(makra_, {10, 50, PoleMakrFaktury::size.width, PoleMakrFaktury::size.height});
    } else {
        form().place(uwagi_, {10, 50, 480, 380});
    }
    uwagi_.setLabel("Treść uwag");
    uwagi_.ustawDana(shown_.notes);
}

void NotesDialog::layOutCorrection() {
    const auto place = [this](std::string_view caption, PoleOpisu& field, Rect rect, const std::string& text) {
        // The caption starts where the field's rectangle ends: at 250 + 165 = 415 for the reason
        // and at 50 + 175 = 225 for the two texts, which leaves 25 below the field at 250.
        form().label(caption, {rect.x, rect.y + rect.height});
        form().place(field, rect).setLabel(caption);
        field.ustawDana(text);
    };
    // The two texts share the one notes value. Saving packs them again with `zakodujNotatki`, in
    // the same order.
    const NoteParts parts = dekodujNotatki(shown_.notes);
    place("Powód korekty", powod_, {10, 250, 480, 165}, *shown_.correctionReason);
    place("Było", bylo_, {10, 50, 235, 175}, parts.first);
    place("Winno być", winnoByc_, {255, 50, 235, 175}, parts.second);
}

// A blank reason keeps the dialog open, while blank notes or texts are accepted. `save_` runs
// before `destroy`, so an exception from it skips the closing.
void NotesDialog::zapiszNotatkiIPowodKorekty() {
    if (!shown_.correctionReason) {
        save_({uwagi_.pobierzDana()});
    } else if (text::blank(powod_.pobierzDana())) {
        nieprawidlowePole("Proszę wypełnić powód korekty", powod_);
        return;
    } else {
        save_({zakodujNotatki({bylo_.pobierzDana(), winnoByc_.pobierzDana()}), powod_.pobierzDana()});
    }
    destroy();
}

void NotesDialog::pobierzOpisFaktury() {
    std::vector<MenuItem> remarks;
    for (const Row& row : from(fakturao::table).rows()) {
        const std::string& remark = row[fakturao::OPIS];
        // The lambda holds its own copy of the remark, because the row is gone by the time the
        // menu is used. The full text is inserted, not the shortened caption.
        remarks.push_back({menuCaption(remark), guarded([this, remark] { uwagi_.ustawDana(remark); })});
    }
    if (remarks.empty()) {
        niepowodzenie(
            "Nie wprowadzono jeszcze żadnych uwag do faktur. Możesz to zrobić w opcji "
            R"("Kartoteki i ustawienia\Sprzedaż i spichrz\Uwagi do faktur")");
        return;
    }
    popUpMenu(std::move(remarks));
}

}  // namespace sp
