#pragma once

#include "core/macro_panel.h"
#include "platform/ui/window.h"

namespace sp {

struct DocumentNotes {
    /// In their stored form.
    std::string notes;
    /// Only a correction has one, and its notes are then the two parts "Było" and "Winno być".
    std::optional<std::string> correctionReason;
};

/// "Uwagi": the notes of a document, or the reason and the two texts of a correction.
class NotesDialog : public OknoModalne {
public:
    /// May throw, which leaves the dialog open.
    using Save = std::function<void(const DocumentNotes&)>;

    /// Without `save` it only shows them.
    NotesDialog(DocumentNotes shown, Save save);

private:
    bool init() override;
    void layOutNotes();
    void layOutCorrection();
    void zapiszNotatkiIPowodKorekty();
    void pobierzOpisFaktury();

    DocumentNotes shown_;
    Save save_;
    PoleOpisu uwagi_;
    PoleMakrFaktury makra_{&uwagi_};
    PoleOpisu powod_;
    PoleOpisu bylo_;
    PoleOpisu winnoByc_;
};

}  // namespace sp
