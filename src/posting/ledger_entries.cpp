/*
 * Builds the entries that the ledger receives for a document and one of its postings. Both kinds
 * start from the same common part: an ordinary entry then gets its account, amounts by rate and
 * settlement value, while a settlement alone gets only what is to be paid. The firm's settings are
 * read anew for each entry and decide how far the rule counts. The entries are returned to the
 * caller and not stored here.
 */
#include "posting/ledger_entries.h"

#include <algorithm>

#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"

namespace sp {
namespace {

/// What they leave to be paid may differ from what they post, by the advances deducted in them.
constexpr SymbolGroup settledAtOwnValue{"FA", "KFA", "WZ", "KWZ"};

// Each caller passes its own setting as `automatic`, so the rule's description can be in force for
// ledger entries and not for settlements, or the reverse.
Wpis commonPart(const PostedDocument& document, const EntryDefaults& defaults, bool automatic) {
    Wpis entry = Wpis::dokumentSpichrzowy(document.header);
    entry.faktura = document.invoice;
    entry.dataFaktury = document.invoiceDate;
    const bool described = automatic && !defaults.rule.description.empty();
    entry.opis = described ? defaults.rule.description : defaults.fallbackDescription;
    return entry;
}

/// 0 makes the ledger take the customer's account.
int accountOf(const PostedDocument& document, const Posting& posting, const PostingRules::Rule& rule) {
    // An account fixed by the posting wins even in a firm without automatic posting.
    if (posting.account != 0) return posting.account;
    const CompanySettings& firm = oFirma();
    if (!firm.ksiegowanieAutomatyczne || rule.account == 0) return 0;
    // With rule account 700 and customer account 201, the firm's setting decides between 700 and
    // 0, which leaves 201 to the ledger. A customer without an account gets 700 either way.
    return firm.RegulyKsiegowaniaWazniejszeOdUstawienKontrahenta || customerAccount(document) == 0 ? rule.account : 0;
}

bool belongsInVatRegister(const PostedDocument& document, const Posting& posting) {
    if (posting.netOnly) return false;
    if (document.header[header::TYP_FAKT] != transaction_type::domestic) return true;
    // A domestic document needs something to register: 100 net at a taxable rate counts even with
    // no VAT, 100 net not subject to VAT does not.
    return std::ranges::any_of(posting.amounts, [](const RateAmount& amount) {
        return (amount.code != vat_code::notSubject && !amount.net.isZero()) || !amount.vat.isZero();
    });
}

std::string notesOf(const PostedDocument& document) {
    if (document.supplierInvoice.empty()) return "";
    // The entry of such an invoice goes under the supplier's number, so the note keeps the
    // document's own.
    if (document.key.symbol.in(symbols::internalInvoices)) return "Faktura wewnętrzna: " + text::trim(document.number);
    return document.supplierNote() + " z dnia: " + document.header[header::DATA_DOK].toString();
}

}  // namespace

Wpis ledgerEntry(const PostedDocument& document, const Posting& posting, const EntryDefaults& defaults,
                 bool withSettlement) {
    const Symbol& symbol = document.key.symbol;
    Wpis entry = commonPart(document, defaults, oFirma().ksiegowanieAutomatyczne);
    // This must come before the next step, which may replace `data`: the VAT date then keeps the
    // original date.
    if (entry.dataVat.empty()) entry.dataVat = entry.data;
    if (symbol.in(symbols::internalInvoices) && !document.invoiceDate.empty()) entry.data = document.invoiceDate;
    entry.konto = accountOf(document, posting, defaults.rule);
    entry.notatki = notesOf(document);
    entry.moznaZmienicKolumnePKPiR = !symbol.in(symbols::advanceInvoices);

    entry.kwota = posting.amount;
    entry.moznaZmienicRodzajRejestru = belongsInVatRegister(document, posting);
    if (entry.moznaZmienicRodzajRejestru) entry.kwoty = posting.amounts;

    const bool foreign = Waluta::obca(entry.waluta);
    entry.niePodlegaRozliczeniu = !withSettlement || !posting.settles;
    if (foreign || symbol.in(settledAtOwnValue)) entry.wartoscRozrachunku = posting.settlementValue;
    if (posting.paidInFull) entry.zaplacono = entry.wartoscRozrachunku.value_or(sumaZKwot(posting.amounts).gross);
    return entry;
}

Wpis settlementEntry(const PostedDocument& document, const Posting& posting, const EntryDefaults& defaults) {
    const bool automatic = oFirma().rozrachunkiAutomatyczne;
    Wpis entry = commonPart(document, defaults, automatic);
    entry.tylkoRozliczenie = true;
    entry.moznaZmienicRodzajRejestru = false;
    entry.konto = automatic ? defaults.rule.settlement : 0;
    entry.notatki = document.supplierNote();
    entry.kwota = posting.receivable;
    // What the header says was paid is converted with the entry's own currency, so that may be
    // cleared only afterwards.
    entry.zaplacono = posting.paidInFull ? entry.kwota : Kursy::przelicz(entry.zaplacono, entry.kurs, entry.waluta);
    entry.waluta.clear();
    return entry;
}

int customerAccount(const PostedDocument& document) {
    const auto customer = findCustomer(document.header[header::NAZWA_SKR]);
    return customer ? (*customer)[klient::KONTO_KS] : 0;
}

}  // namespace sp
