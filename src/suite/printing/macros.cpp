/*
 * Fills the per cent macros of a text with the data of one stored document. The table of values is
 * built first, then the text is walked once and copied, with a value put in wherever a known name
 * stands between two signs. The face decides whether title, number and date are those of the
 * invoice or of the document, and the invoice face falls back to the document when its header has
 * no invoice issued by the firm.
 */
#include "suite/printing/macros.h"

#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/printing/amounts.h"
#include "suite/printing/document_printouts.h"

namespace sp::printing {
namespace {

/// By their names in lower case.
std::map<std::string, std::string> macrosOf(const StoredDocument& document, Face face) {
    const Row& row = document.header;
    // A header table without the column gives an empty text, so the macro vanishes instead of
    // reading a field that is not there.
    const auto textOf = [&](const Field<std::string>& field) { return row.table().has(field) ? row[field] : ""; };
    const auto twoDigits = [](int number) { return text::padLeft(std::to_string(number), 2, '0'); };
    const bool invoice = face == Face::Invoice && document.invoiced();
    const Date date = row[invoice ? obrotyd::DATA_FAKT : header::DATA_DOK];
    const Party issuer = Party::firm();
    const Party customer = document.customer();
    // For these symbols the firm is the buyer, so the buyer's and the recipient's macros take its
    // data, not the customer's.
    const bool firmBuys = document.key.symbol.in({"RR", "KRR", "FW", "KFW", "PZ", "KPZ", "ZD"});
    const Party& buyer = firmBuys ? issuer : customer;
    // The levy for the promotion funds of farm produce is a thousandth of the net value.
    const Decimal promotionFund = zaokraglij(document.totals.net / 1000, 2);
    return {
        {"faktura", invoice ? invoiceTitle(document) : documentTitle(document)},
        {"numer", invoice ? text::trim(row[obrotyd::FAKTURA]) : document.number()},
        {"rok", std::to_string(date.year())},
        {"miesiac", twoDigits(date.month())},
        {"dzien", twoDigits(date.day())},
        {"nazwawystawiajacego", issuer.name},
        {"nipwystawiajacego", issuer.taxNumber},
        {"adreswystawiajacego", issuer.address()},
        {"podpis", text::blank(oFirma().mailSignature) ? issuer.name : oFirma().mailSignature},
        {"nazwanabywcy", buyer.name},
        {"nipnabywcy", buyer.taxNumber},
        {"adresnabywcy", buyer.address()},
        {"nazwaodbiorcy", buyer.name},
        {"adresodbiorcy", buyer.address()},
        {"numerkonta", textOf(obrotyd::KONTO)},
        {"funduszpromocji", amountText(promotionFund)},
        {"formaplatnosci", textOf(header::ZAPLATA)},
        {"terminplatnosci", row[header::TERMIN].toString()},
        {"wartoscfaktury", amountText(document.totals.gross)},
        {"waluta", document.foreignCurrency().empty() ? "zł" : document.foreignCurrency()},
    };
}

}  // namespace

std::string expandMacros(std::string_view source, const StoredDocument& document, Face face) {
    const auto macros = macrosOf(document, face);
    std::string result;
    for (size_t at = 0; at < source.size();) {
        // In "5% %numer%" the first sign pairs with the second around a space, which names no
        // macro. A sign without a partner is plain text.
        const size_t end = source[at] == '%' ? source.find('%', at + 1) : source.npos;
        const auto macro =
            end == source.npos ? macros.end() : macros.find(text::lower(source.substr(at + 1, end - at - 1)));
        if (macro == macros.end()) {
            // Copying one character and not the whole failed pair lets its closing sign open the
            // next macro, as "%numer%" needs in the example above.
            result += source[at++];
        } else {
            result += macro->second;
            at = end + 1;
        }
    }
    return result;
}

}  // namespace sp::printing
