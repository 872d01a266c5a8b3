#pragma once

#include "core/warehouses.h"
#include "numbering/document_number_field.h"
#include "platform/ui/plan.h"
#include "suite/fields/customer_field.h"
#include "warehouse_documents/transfer.h"

namespace sp {

/// Receives a transfer into a warehouse. Nothing is written before "Wprowadź", which stores the whole MM+ or none of
/// it, together with the goods that the warehouse lacks.
class PlanMM : public Plan {
public:
    explicit PlanMM(DokumentMM transfer);

private:
    bool init() override;
    void placeFields();
    void showLines();
    bool complete();
    Row newHeader() const;
    void wstaw();
    void notatki();

    DokumentMM oDokumentMM_;
    Panel zbiornik_;
    PoleZwijane symbol_{{"MM+"}};
    PoleNumeruDokumentu numer_{"MM+"};
    PoleDaty data_;
    PoleKlienta kontrahent_;
    PoleSpichrzu spichrz_;
    Przegladarka<DokumentMM::Line> przegladarka_;
};

}  // namespace sp
