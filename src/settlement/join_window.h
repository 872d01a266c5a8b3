#pragma once

#include <map>

#include "registers/document_register.h"
#include "suite/fields/customer_field.h"

namespace sp {

/// The uninvoiced WZ and WZ+ documents, among which the user marks those of one customer to be joined.
class PlanLaczeniaWZ : public PlanDokumentow {
public:
    PlanLaczeniaWZ();

private:
    struct Mark {
        /// Grows in order of marking.
        int order = 0;
        /// Net, when the document was marked.
        Decimal value;
    };

    bool init() override;
    void setUpGrid();
    Condition listed() const override;

    void Zaznacz(const Row& header);
    /// Marks the document unless the user declines; answers why it may not be marked, if so.
    std::optional<std::string> mark(const Row& header);
    void Odznacz();
    void ZmienZaznaczenie();
    void marksChanged();
    bool marked(const Row& header) const { return zaznaczono_.contains(DocumentKey::of(header)); }
    /// In order of marking.
    std::vector<DocumentKey> markedKeys() const;

    void ZmienStanLaczenia();
    void Polacz();

    std::map<DocumentKey, Mark> zaznaczono_;
    int marksMade_ = 0;
    /// The header marked first. The others must agree with it, even after it has been unmarked.
    Row reference_{obrotyd::table};

    Panel zbiornik_;
    PoleKlienta kontrahent_;
    PoleZlotowki liczbaDokumentow_{{.digits = 10, .decimals = 0}};
    PoleZlotowki wartoscDokumentow_{{.digits = 15, .negative = true, .unit = "zł"}};
};

}  // namespace sp
