/*
 * Holds the steps shared by operations that issue one document from another. proposedTerms
 * prepares what the user is asked to confirm, enterTargetYear moves to the chosen year, and
 * applyTerms writes the accepted terms into the draft and leaves it a numbering function. After
 * storeDraft has used that function, offerFollowUp proposes invoicing or opening the result.
 */
#include "conversion/issuing.h"

#include "conversion/target_year.h"
#include "data/codes.h"
#include "data/lookups.h"
#include "navigation/documents.h"
#include "numbering/numbering.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "suite/business/invoice_number.h"
#include "suite/business/vat.h"
#include "warehouse_documents/open_document.h"

namespace sp {
namespace {

using namespace obrotyd;

/// These get their invoice in a later step; the others are invoices themselves.
constexpr SymbolGroup warehouseTargets{"WZ", "PZ"};

void makePricesGross(DocumentDraft& draft, Date date) {
    powiadomienie("Ponieważ został wybrany paragon fiskalny ceny zostaną automatycznie przeliczone na ceny brutto");
    for (DraftLine& line : draft.lines) {
        // A net price of 100 at 23% becomes 123. The caller converts only a draft whose header
        // still says net, so prices are not raised twice.
        if (line.vatCode) line.price = FunkcjeSpichrzu::cenaBrutto(line.price, *line.vatCode, date);
    }
    draft.header[CENA_BRT] = true;
}

void writeInvoiceTerms(Row& header, const IssueTerms& terms) {
    header[DATA_FAKT] = terms.dDataDokumentu;
    header[FAKTURA_MP] = terms.lFakturaMP;
    header[TERMIN] = terms.dDataZaplaty;
    // For an invoice dated 10 May with delivery on 8 May, DATA_FAKT is 10 May and both fields here
    // are 8 May. Without a delivery date all three are 10 May.
    header[DATA_DOST] = header[DATA_DOK] = terms.dDataDostawy.empty() ? terms.dDataDokumentu : terms.dDataDostawy;
}

DocumentKey nextKey(const Symbol& symbol, Date date) {
    if (symbol != "FA") return nextDocumentKey(symbol, date);
    // Month 0 stands for numbering that runs through the whole year.
    return nextDocumentKey({date.year(), symbol, NumerFaktury::formatZawieraMiesiac() ? date.month() : 0});
}

}  // namespace

std::string sourceNumber(const DocumentKey& key, const Row& header) {
    // The table is checked first, since a source such as an order may have no invoice field.
    const bool invoiced = header.table().has(FAKTURA) && !text::blank(header[FAKTURA]);
    return text::trim(invoiced ? header[FAKTURA] : key.fullNumber());
}

IssueTerms proposedTerms(const Row& header, const Symbol& symbol, int year) {
    // A customer who is gone gives an empty row, so the defaults below come out blank instead of
    // failing.
    const Row customer = findCustomer(header[NAZWA_SKR]).value_or(Row(klient::table));
    return {
        .nRok = year,
        .cSymbol = symbol,
        .dDataDokumentu = todayIn(year),
        .cKontrahent = header[NAZWA_SKR],
        .xKontrahent = Kontrahent::kopiuj(header),
        .cZaplata = header[ZAPLATA].empty() ? customer[klient::ZAPLATA] : header[ZAPLATA],
        .dDataZaplaty = header[TERMIN],
        .cTransport = header[TRANSPORT].empty() ? customer[klient::TRANSPORT] : header[TRANSPORT],
        .dDataDostawy = header[DATA_DOST],
        .cWaluta = header[WALUTA],
        .kurs = {header[KURS], header[TABELA], header[TABELA_D]},
    };
}

bool enterTargetYear(const IssueTerms& terms) {
    // The year changes even when the document is then refused, so call this only after the user
    // has accepted the terms.
    switchAccountingYear(terms.nRok);
    if (!terms.cSymbol.in(warehouseTargets) || oFirma().gospodarkaSpichrzowa) return true;
    return niepowodzenie("Nie można wprowadzić dokumentu " + terms.cSymbol.text() +
                         " jeżeli nie jest prowadzona gospodarka spichrzowa");
}

bool fiscalReceipt(const IssueTerms& terms) {
    return terms.lPara && settings().lDrukarkaFiskalna;
}

void applyTerms(DocumentDraft& draft, const IssueTerms& terms, const std::string& thirdPart) {
    Row& header = draft.header;
    if (fiscalReceipt(terms) && !header[CENA_BRT]) makePricesGross(draft, terms.dDataDokumentu);

    terms.writeTo(header);
    header[ZAPLATA] = terms.cZaplata;
    header[TRANSPORT] = terms.cTransport;
    header[STAN] = terms.cSymbol == "FP" ? posting_state::notSubject : posting_state::notPosted;
    // Clears the dates that headerFrom copied from the source. Invoices get theirs again just
    // below, while WZ and PZ keep them empty.
    header[TERMIN] = header[DATA_DOST] = Date();
    const bool invoice = !terms.cSymbol.in(warehouseTargets);
    if (invoice) writeInvoiceTerms(header, terms);

    // Everything is captured by value because this runs later, inside storeDraft, where the
    // numbering section is already held.
    draft.number = [symbol = terms.cSymbol, date = terms.dDataDokumentu, invoice, thirdPart](Row& numbered) {
        nextKey(symbol, date).writeTo(numbered);
        if (invoice) numbered[FAKTURA] = nextInvoiceNumber(symbol, date, thirdPart);
    };
}

void offerFollowUp(const DocumentKey& made, const IssueTerms& terms) {
    const Action offerToOpen = [made] {
        if (pytanie("Czy chcesz teraz otworzyć utworzony dokument?")) openDocument({EntryMode::Edit, made});
    };
    // The first test keeps the invoicing question to WZ and PZ. If the user agrees, the offer to
    // open is handed on to the invoicing step; otherwise it is made at once.
    if (made.symbol.in(warehouseTargets) &&
        pytanie(terms.lPara ? "Czy chcesz teraz wystawić paragon?" : "Czy chcesz teraz zafakturować dokument?")) {
        navigation::invoiceDocument(made, offerToOpen);
    } else {
        offerToOpen();
    }
}

}  // namespace sp
