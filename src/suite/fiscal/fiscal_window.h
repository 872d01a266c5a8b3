#pragma once

#include "data/keys.h"
#include "platform/ui/window.h"
#include "suite/fields/payment_fields.h"

namespace sp {

struct Kartoteka;
/// The journal of receipts.
const Kartoteka& fiscalJournal();

/// The receipt of the sale as the printer prints it, under the printer's `number`, for the journal; not stored yet.
Row paragonWDzienniku(const Row& header, const std::vector<Row>& lines, std::string_view paymentForm, int number,
                      Date day);

/// "Fiskalizacja paragonu", with "Forma płatności", "Fiskalizuj" and "Anuluj". There is no device: the window says that
/// it is a simulation, and the receipt goes to the journal.
///
/// Fiscalising sets the header's `LFISK`. A sale on a receipt that has no number yet gets the printer's ("F1/2025") in
/// `FAKTURA`, with its date and payment; a sale on an invoice gets it in `PARAGON`.
class OknoFiskalizacji : public OknoModalne {
public:
    /// `afterwards` runs when the window closes, by either button, and also when it refuses to open because the
    /// document is already fiscal.
    explicit OknoFiskalizacji(DocumentKey document, Action afterwards = {});

private:
    bool init() override;
    void fiskalizuj();

    DocumentKey document_;
    Action afterwards_;
    PoleOpisu receipt_;
    PoleFormyZaplaty paymentForm_;
};

}  // namespace sp
