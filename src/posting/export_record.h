#pragma once

#include "data/posting_tables.h"
#include "posting/postings.h"

namespace sp {

/// The columns of `EKSPORT` that hold a rate with VAT.
struct ExportedRate {
    int code;
    Field<Decimal> net;
    Field<Decimal> vat;

    bool transitional() const { return code >= 81; }
};

inline constexpr ExportedRate exportedRates[] = {
    {22, eksport::NETTO22, eksport::VAT22}, {12, eksport::NETTO12, eksport::VAT12},
    {7, eksport::NETTO07, eksport::VAT07},  {3, eksport::NETTO03, eksport::VAT03},
    {81, eksport::NETTO81, eksport::VAT81}, {82, eksport::NETTO82, eksport::VAT82},
    {83, eksport::NETTO83, eksport::VAT83}, {84, eksport::NETTO84, eksport::VAT84},
};

/// What the rate stands for on the staged document's date, as the files name it: "23", "08".
std::string percentLabel(const ExportedRate& rate, const Row& staged);

/// A posting that waits in `EKSPORT` for an export file.
struct EksportDokumentuSpichrzowego {
    static void zapiszDoEksportu(const PostedDocument& document, const Posting& posting);
};

}  // namespace sp
