#include "posting/export_record.h"

#include <algorithm>

#include "data/document_tables.h"
#include "platform/storage/storage.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/business/customer_data.h"

namespace sp {
namespace {

void writeCustomer(const CustomerData& customer, Row& row) {
    using namespace eksport;
    row[NAZWA_PEL] = customer.nazwa;
    row[ADRES] = customer.ulica;
    row[MIEJSCOWOS] = customer.miejscowosc;
    row[KOD] = customer.kod;
    row[KRAJ] = customer.kraj;
}

void writeCurrency(const Row& header, Row& row) {
    using namespace eksport;
    if (Waluta::obca(header[header::WALUTA])) return row.copy(header, {WALUTA, KURS, TABELA, TABELA_D});
    row[WALUTA] = "PLN";
    row[KURS] = 1;
}

void writeAmount(const RateAmount& amount, Row& row) {
    using namespace eksport;
    if (amount.code == vat_code::zero) row[NETTO0] = amount.net;
    if (amount.code == vat_code::exempt) row[NETTOZWOL] = amount.net;
    if (amount.code == vat_code::notSubject) row[NETTO_NP] = amount.net;
    const auto* rate = std::ranges::find(exportedRates, amount.code, &ExportedRate::code);
    if (rate == std::end(exportedRates)) return;
    row[rate->net] = amount.net;
    row[rate->vat] = amount.vat;
}

}  // namespace

std::string percentLabel(const ExportedRate& rate, const Row& staged) {
    return text::padLeft(StawkiVat::wartosc(rate.code, staged[eksport::DATA_DOK]).toString(), 2, '0');
}

void EksportDokumentuSpichrzowego::zapiszDoEksportu(const PostedDocument& document, const Posting& posting) {
    using namespace eksport;
    const Row& header = document.header;
    const NetAndGross total = sumaZKwot(posting.amounts);

    Row row(table);
    row.copy(header, {SYMBOL, NAZWA_SKR, NIP, NIP_KOD, DATA_DOK, DATA_DOST, LPARA, CENA_BRT, TYP_FAKT});
    row[NUMER_DOK] = document.number;
    row[FAKTURA] = document.invoice;
    row[DATA_FAKT] = document.invoiceDate;
    row[L_FAKT] = header[obrotyd::LFAKT] || header[obrotyd::LFAKT_SF];
    row[LFISK] = header[obrotyd::LPARA] && header[obrotyd::LFISK];
    row[WARTOSC_Z] = posting.paidInFull ? total.gross : header[obrotyd::WARTOSC_Z];
    row[FORMA_Z] = header[obrotyd::ZAPLATA];
    row[TERMIN_Z] = header[obrotyd::TERMIN];
    row[NOTATKI] = document.supplierNote();
    writeCustomer(Kontrahent::kopiuj(header), row);
    writeCurrency(header, row);
    row[NETTO] = total.net;
    row[BRUTTO] = total.gross;
    row[VAT] = total.gross - total.net;
    for (const RateAmount& amount : posting.amounts) writeAmount(amount, row);
    append(std::move(row));
}

}  // namespace sp
