/*
 * Turns a stored header into the form in which the books see it, then into postings: one for the
 * whole document, or one for each group of accounts. The constructor settles the invoice number,
 * date and currency first, and both ways of posting rely on that adjusted header. Amounts are in
 * złoty, settlement values in the document's currency.
 */
#include "posting/postings.h"

#include <algorithm>

#include "data/document_tables.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/business/document_texts.h"

namespace sp {
namespace {

bool lacksInvoice(const PostedDocument& document) {
    return document.header[obrotyd::FAKTURA].empty();
}

}  // namespace

// Members are initialized in the order of their declaration; `header` comes first because the
// others are read from it, `stored` having been moved away.
PostedDocument::PostedDocument(Row stored)
    : header(std::move(stored)),
      key(DocumentKey::of(header)),
      number(key.fullNumber()),
      invoice(FunkcjeSpichrzu::numerFaktury(header)),
      invoiceDate(header[obrotyd::DATA_FAKT]),
      supplierInvoice(text::trim(header[obrotyd::FAKTURA_D])) {
    using namespace obrotyd;
    if (lacksInvoice(*this)) {
        invoice = number;
        invoiceDate = header[DATA_DOK];
    }
    // This comes after the fallback above and overrides it: the supplier's number wins over the
    // document's own.
    if (key.symbol.in(symbols::internalInvoices) && !supplierInvoice.empty()) {
        invoice = supplierInvoice;
        invoiceDate = header[DATA_DOK];
        // The currency fields are blanked from an empty row and the rate becomes 1, so the amounts
        // count as złoty.
        header.copy(Row(table), {WALUTA, TABELA, TABELA_D});
        header[KURS] = 1;
    }
    header[WALUTA] = Waluta::krajowa(header[WALUTA]) ? "" : text::trim(header[WALUTA]);
}

std::string PostedDocument::supplierNote() const {
    return supplierInvoice.empty() ? "" : "Faktura dostawcy: " + supplierInvoice;
}

Posting postingOfWhole(const PostedDocument& document, const std::vector<Row>& lines,
                       const std::optional<GoodsKey>& advanceItem) {
    const Row& header = document.header;
    const ValuesByRate values = FunkcjeSpichrzu::wartoscDokumentu(header, lines);
    Posting posting{.amounts = obliczVat(header, values),
                    .netOnly = lacksInvoice(document),
                    .settlementValue = FunkcjeSpichrzu::sumyDokumentu(header, values).gross};
    // Taken before the advances are given back. A sale of 1000 net at 23% with an advance of 500
    // net deducted leaves 615 receivable, while `amount` below becomes 1000: 500 taxed and 500 not
    // subject to VAT.
    posting.receivable = sumaZKwot(posting.amounts).gross;
    if (advanceItem) posting.amounts = obliczVat(header, withAdvancesAsRevenue(header, lines, *advanceItem));
    posting.amount = sumaZKwot(posting.amounts).net;
    return posting;
}

std::vector<Posting> postingsOfGroups(const PostedDocument& document, const std::vector<AccountGroup>& groups,
                                      Decimal settlementValue, bool vatPayer) {
    std::vector<Posting> postings;
    Decimal unsettled = settlementValue;
    for (const AccountGroup& group : groups) {
        const AccountParts& parts = group.parts;
        const NetAndGross total = sumaZKwot(group.amounts);
        // A group with neither net nor VAT has only a settlement, so its single amount is the
        // gross.
        const bool settlementAlone = !parts.net && !parts.vat;
        Posting posting{
            .amounts = group.amounts,
            .amount = settlementAlone ? total.gross : total.net,
            .account = group.account,
            .netOnly = lacksInvoice(document) || settlementAlone || (vatPayer && !parts.vat),
            .carriesNet = parts.net.has_value(),
            .settles = parts.settlement.has_value(),
            .receivable = total.gross,
            .paidInFull = true,
        };
        if (posting.settles) {
            // Converted back without rounding, so that the share is rounded just once, to two
            // places.
            const Decimal share = Kursy::przeliczOdwrotnieBezZaokraglenia(total.gross, document.header[header::KURS],
                                                                          document.header[header::WALUTA]);
            posting.settlementValue = zaokraglij(share, 2);
            unsettled -= posting.settlementValue;
        }
        postings.push_back(std::move(posting));
    }
    // The last settling posting takes the difference: 100.00 over three equal groups gives 33.33,
    // 33.33 and 33.34. If no group settles, nothing is shared out.
    const auto last = std::find_if(postings.rbegin(), postings.rend(), [](const Posting& one) { return one.settles; });
    if (last != postings.rend()) last->settlementValue += unsettled;
    return postings;
}

}  // namespace sp
