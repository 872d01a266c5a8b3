#pragma once

// The few answers that the module needs from the suite's bookkeeping.

#include "data/keys.h"

namespace sp {

namespace FunkcjeKsiegowe {
/// Whether the firm settles VAT by the cash method. It has one method for all days.
bool metodaKasowa(Date date = {});
}  // namespace FunkcjeKsiegowe

namespace FunkcjeRozliczenia {
/// The gross total, in the document's currency.
Decimal wartoscRozrachunkuDokumentuSpichrzowego(const DocumentKey& key);
}  // namespace FunkcjeRozliczenia

namespace FunkcjeAmortyzacji {
/// No improvements are recorded for a fixed asset, so its full value is the initial one.
Decimal wartoscPoczatkowaPelna(std::string_view inventoryNumber, Decimal initialValue);
}  // namespace FunkcjeAmortyzacji

}  // namespace sp
