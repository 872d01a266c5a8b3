#pragma once

#include "data/symbol.h"
#include "registers/document_register.h"

namespace sp {

/// The documents of the accounting year that carry an invoice number, the firm's own or a supplier's.
class PlanFaktur : public PlanDokumentow {
public:
    PlanFaktur();

protected:
    using PlanDokumentow::PlanDokumentow;

    static constexpr SymbolGroup offeredSymbols{"FA",  "FA+", "FZ",  "FP", "FW", "KFA", "KFZ", "KFW",
                                                "KPZ", "KRR", "KWZ", "PZ", "RR", "WZ",  "WZ+"};

    Button invoiceSearchButton();
    /// The last rows of the filter: the invoice date and value.
    void addDateAndValueCriteria();

private:
    bool init() override;
    Condition listed() const override;
    void addCriteria();
};

}  // namespace sp
