#pragma once

#include <vector>

#include "conversion/draft.h"
#include "numbering/document_number_field.h"
#include "platform/ui/window.h"
#include "suite/fields/currency_fields.h"
#include "suite/fields/customer_field.h"

namespace sp {

/// Receives the goods of an internal invoice, which itself moves no stock, on a PZ in złoty. It opens only for an FW
/// that was issued on a supplier's invoice.
class UtworzPZNaPodstawieFakturyWewnetrznej : public OknoModalne {
public:
    explicit UtworzPZNaPodstawieFakturyWewnetrznej(DocumentKey invoice);

private:
    bool init() override;
    void layOut();
    bool fieldsValid();
    std::vector<DraftLine> receivedLines() const;
    Row newHeader(bool withInvoice) const;
    void utworz();

    DocumentKey invoiceKey_;
    Row invoice_{obrotyd::table};
    PoleZwijane symbol_{std::vector<std::string>{"PZ"}};
    PoleZwijane typDokumentu_{std::vector<std::string>{"faktura"}};
    PoleNumeruDokumentu numer_{"PZ"};
    PoleDaty dataDokumentu_;
    PoleKlienta kontrahent_;
    PoleWaluty waluta_;
    PoleKursu kurs_{waluta_, dataDokumentu_};
};

}  // namespace sp
