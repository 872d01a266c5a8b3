/*
 * Answers a few bookkeeping questions from the firm's settings, the gross value of a warehouse
 * document, or simply the initial value passed in by the caller.
 */
#include "suite/business/bookkeeping.h"

#include "data/settings.h"
#include "suite/business/document_values.h"

namespace sp {

bool FunkcjeKsiegowe::metodaKasowa(Date) {
    return oFirma().CzyWVAT && oFirma().metodaKasowa;
}

Decimal FunkcjeRozliczenia::wartoscRozrachunkuDokumentuSpichrzowego(const DocumentKey& key) {
    return FunkcjeSpichrzu::wartoscDokumentuBrutto(key);
}

Decimal FunkcjeAmortyzacji::wartoscPoczatkowaPelna(std::string_view, Decimal initialValue) {
    return initialValue;
}

}  // namespace sp
