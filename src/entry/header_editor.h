#pragma once

#include "entry/receipt_panel.h"
#include "numbering/document_number_field.h"
#include "numbering/invoice_number_field.h"
#include "numbering/type_fields.h"
#include "platform/ui/edit_window.h"
#include "suite/fields/currency_fields.h"
#include "suite/fields/customer_field.h"
#include "suite/fields/payment_fields.h"
#include "suite/fields/tax_fields.h"

namespace sp {

/// What an entry window hears, in this order, after every save of its header that was stored. Any may be left unset.
struct HeaderListener {
    std::function<void(int number, int month)> zmianaNumeruDokumentu;
    std::function<void(const std::string& invoiceNumber)> zmianaNumeruFaktury;
    std::function<void(Decimal paid)> zmianaZaplaty;
};

/// The dialog that changes the header of a stored document of `OBROTYD`. A new number takes the document's lines,
/// corrections and advances along.
///
///     open<EdycjaNaglowka>("Edycja nagłówka dokumentu", header, HeaderListener{...});
class EdycjaNaglowka : public OknoEdycji {
public:
    EdycjaNaglowka(std::string_view title, const Row& header, HeaderListener listener = {});

private:
    void TworzPola() override;
    void WypelnijPola(const Row& header) override;
    bool PolaWypelnione() override;
    void ZapiszZmiany(Row& header) override;
    Row store() override;
    void saved(const Row& header) override;

    HeaderListener listener_;
};

}  // namespace sp
