/*
 * Takes one document from its key to stored postings. rozpocznij checks the kind, finds the
 * header, asks mayBePosted, builds the postings and passes them to ksieguj, which stores them
 * through a HandOver. Refusals with a text go through blad, and lUkryj_ decides whether that text
 * is kept in cRezultat and whether questions may be asked. A PostingRun, when set, supplies the
 * advance item and the rules.
 */
#include "posting/document_posting.h"

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "navigation/documents.h"
#include "posting/account_split_window.h"
#include "posting/hand_over.h"
#include "posting/posting_run.h"

namespace sp {
namespace {

constexpr SymbolGroup postedKinds{"WZ",  "WZ+", "KWZ", "KPZ", "PZ",  "FA", "FA+", "KFA", "RR",  "KRR", "FW",
                                  "KFW", "PW",  "RW",  "FP",  "KFP", "FZ", "KFZ", "BO",  "MM-", "MM+"};
constexpr SymbolGroup internalMovements{"RW", "PW"};
constexpr SymbolGroup customerSales{"WZ", "WZ+"};
constexpr SymbolGroup deductingAdvances{"FA", "KFA", "WZ", "KWZ"};

constexpr char kindNotPosted[] = "Ten typ dokumentu nie podlega księgowaniu.";
constexpr char stagedForExport[] = "Dokument został przygotowany do eksportu.";

std::string notSubjectText(const std::string& number) {
    return "Dokument " + number + " nie podlega księgowaniu.";
}

std::optional<GoodsKey> advanceItem(const Symbol& symbol, const PostingRun* run) {
    if (!symbol.in(deductingAdvances)) return std::nullopt;
    // Inside a run the item comes from the run; a document posted alone looks it up itself.
    return run != nullptr ? run->advanceItem : postingsAdvanceItem();
}

std::vector<AccountGroup> accountGroups(const PostedDocument& document, const std::vector<Row>& lines) {
    const Row& header = document.header;
    // VAT is worked out anew for each restriction, and an empty one covers the whole document. The
    // schemes may therefore miss the whole by a grosz: at 23% on net prices two shares of 0.10
    // give 0.02 of VAT each, while 0.20 gives 0.05. That is why splitByAccounts also gets the
    // document's own amounts.
    const auto amountsOf = [&](const Restriction& only) {
        return obliczVat(header, FunkcjeSpichrzu::wartoscDokumentu(header, lines, only));
    };
    std::vector<SchemeShare> shares;
    for (const std::string& code : FunkcjeSpichrzu::schematyKsiegowaniaDokumentu(lines)) {
        shares.push_back(
            {SchematKsiegowania(code).kontoKsiegowe(document.key.symbol.text()), amountsOf({.scheme = code})});
    }
    return splitByAccounts(shares, amountsOf({}), {VatBasis::of(header), oFirma().CzyWVAT, customerAccount(document)});
}

/// None when the user rejects the split among accounts.
std::vector<Posting> postingsOf(const PostedDocument& document, const PostingRun* run) {
    const std::vector<Row> lines = linesOf(document.key).all();
    // Without schemes the whole document makes one posting, and no split is shown for consent.
    if (!oFirma().KsiegujPrzyUzyciuSchematowKsiegowych) {
        return {postingOfWhole(document, lines, advanceItem(document.key.symbol, run))};
    }
    const std::vector<AccountGroup> groups = accountGroups(document, lines);
    if (!RozbicieNaKonta::accepted(groups)) return {};
    return postingsOfGroups(document, groups, FunkcjeSpichrzu::sumyDokumentu(document.header, lines).gross,
                            oFirma().CzyWVAT);
}

}  // namespace

KsiegowanieDokumentuSpichrzu::KsiegowanieDokumentuSpichrzu(DocumentKey key, Action bBlokPonowienia, bool lUkryj,
                                                           std::string cOpisGdyNicNieMa)
    : nSposobKsiegowaniaWSpichrzu(oFirma().sposobKsiegowaniaWSpichrzu),
      nSposobRozrachunkowWSpichrzu(oFirma().sposobRozrachunkowWSpichrzu),
      key_(std::move(key)),
      bBlokPonowienia_(std::move(bBlokPonowienia)),
      lUkryj_(lUkryj),
      cOpisGdyNicNieMa_(std::move(cOpisGdyNicNieMa)) {}

bool KsiegowanieDokumentuSpichrzu::rozpocznij() {
    if (!key_.symbol.in(postedKinds)) return blad(kindNotPosted);
    std::optional<Row> header = findHeader(key_);
    if (!header) return blad("Nie odnaleziono dokumentu " + key_.fullNumber() + ".");
    PostedDocument document(std::move(*header));
    // Set before mayBePosted, whose texts quote this number.
    cNumerDokumentu = document.number;
    if (!mayBePosted(document)) return false;

    try {
        std::vector<Posting> postings = postingsOf(document, przebieg);
        // An empty list means the split was rejected: nothing is stored and no text is given, yet
        // the answer is still true. A Failure caught below ends the same way, with its text passed
        // to blad. False is kept for documents refused before this point.
        if (!postings.empty()) ksieguj(std::move(document), std::move(postings));
    } catch (const Failure& failure) {
        blad(failure.what());
    }
    return true;
}

bool KsiegowanieDokumentuSpichrzu::exportedOrNotSubject() const {
    // The outcome is recognised by its exact wording, so these texts must keep coming from the
    // shared constants and notSubjectText, with the same number in them.
    return cRezultat == stagedForExport || cRezultat == kindNotPosted || cRezultat == notSubjectText(cNumerDokumentu);
}

bool KsiegowanieDokumentuSpichrzu::blad(const std::string& text) {
    if (!lUkryj_) return niepowodzenie(text);
    cRezultat = text;
    return false;
}

bool KsiegowanieDokumentuSpichrzu::mayBePosted(const PostedDocument& document) {
    // A WZ already joined into a WZ+ is refused outright under lUkryj_, and otherwise needs
    // consent. Consent only lifts this obstacle; the state is still checked below.
    if (key_.symbol == "WZ" && document.header[obrotyd::ZREALIZ]) {
        if (lUkryj_) return blad("Dokument " + cNumerDokumentu + " został połączony w dokument WZ+.");
        if (!pytanie("Dokument został połączony w dokument WZ+. Czy jesteś pewien, że chcesz go zaksięgować?")) {
            return false;
        }
    }
    switch (document.header[obrotyd::STAN]) {
        // A posted document passes when lZmienStan is off and is refused only when it is on.
        case posting_state::posted: return !lZmienStan || blad(alreadyPostedText(cNumerDokumentu));
        case posting_state::notSubject: return mayBePostedThoughNotSubject(document);
        case posting_state::notPosted: return mayBePostedAsInvoiced(document);
        default: return true;
    }
}

bool KsiegowanieDokumentuSpichrzu::mayBePostedThoughNotSubject(const PostedDocument& document) {
    const Symbol& symbol = key_.symbol;
    // Answering no does not end here: it falls through to the refusal at the bottom, as it does
    // under lUkryj_, where nothing is asked.
    if (symbol.in(internalMovements) && !lUkryj_ &&
        pytanie("Czy na pewno chcesz zaksięgować dokument " + symbol.text() + "?")) {
        return true;
    }
    // This refusal has a text of its own, so exportedOrNotSubject does not count it among
    // documents not subject to posting.
    if (symbol.in(customerSales) && document.header[obrotyd::LPARA] && document.header[obrotyd::LFISK]) {
        return blad(
            "Paragon fiskalny nie zakończony fakturą, należy zaksięgować księgując raport dobowy bądź okresowy "
            "wydrukowany z wykorzystaniem drukarki fiskalnej.");
    }
    return blad(notSubjectText(cNumerDokumentu));
}

bool KsiegowanieDokumentuSpichrzu::mayBePostedAsInvoiced(const PostedDocument& document) {
    const Symbol& symbol = key_.symbol;
    const auto confirmed = [&] {
        return pytanie("Czy na pewno chcesz zaksięgować niezafakturowany dokument " + symbol.text() + "?");
    };
    if (document.invoice.empty()) {
        // The one refusal here that leaves no text, so the caller sees just false.
        if (nSposobKsiegowaniaWSpichrzu == posting_method::exportRecord) return false;
        if (!lUkryj_ && (symbol.in(symbols::supplierReceipts) || symbol.in(internalMovements))) return confirmed();
        return blad("Należy najpierw zafakturować dokument przed jego zaksięgowaniem.");
    }
    // A customer sale whose invoice number is its own number counts as not invoiced and needs
    // consent. Under lUkryj_ it passes unasked, and so does a document with a different invoice
    // number.
    return lUkryj_ || document.invoice != document.number || !symbol.in(customerSales) || confirmed();
}

void KsiegowanieDokumentuSpichrzu::ksieguj(PostedDocument document, std::vector<Posting> postings) {
    const int method = nSposobKsiegowaniaWSpichrzu;
    // Leans on the numeric order of the posting_method constants; a method outside this range
    // stores nothing and gives no message.
    if (method < posting_method::ledger || method > posting_method::settlementOnly) return;
    EntryDefaults defaults{.fallbackDescription = cOpisGdyNicNieMa_};
    const bool makesEntries =
        method == posting_method::ledger || nSposobRozrachunkowWSpichrzu == settlement_method::ownEntry;
    // The rule is fetched only when entries will be made and some automatic posting is on;
    // otherwise defaults stays without one.
    if (makesEntries && (oFirma().ksiegowanieAutomatyczne || oFirma().rozrachunkiAutomatyczne)) {
        defaults.rule = przebieg != nullptr ? przebieg->rules.of(key_.symbol) : PostingRules().of(key_.symbol);
    }
    // bBlokPonowienia_ is moved away here, so one object serves one posting.
    const auto handOver =
        std::make_shared<HandOver>(std::move(document), std::move(postings),
                                   HandOver::Terms{method, nSposobRozrachunkowWSpichrzu, lUkryj_, lZmienStan,
                                                   std::move(defaults), std::move(bBlokPonowienia_)});
    // Storing comes before any word of success: a Failure thrown here goes to rozpocznij, and
    // neither the texts below nor finish are reached.
    handOver->store();
    if (lUkryj_) {
        // With posting_method::settlementOnly neither text applies, and cRezultat stays as it was.
        if (method == posting_method::ledger) cRezultat = "Dokument został zaksięgowany.";
        if (method == posting_method::exportRecord) cRezultat = stagedForExport;
    } else if (method == posting_method::exportRecord) {
        powiadomienie("Dokument " + cNumerDokumentu +
                      " został przygotowany do wyeksportowania.\r\n\r\nDokumenty możesz wyeksportować w opcji "
                      "\"Spichrz\\Operacje\\Eksportowanie dokumentów spichrzowych\".");
    }
    handOver->finish();
}

void navigation::postDocument(const DocumentKey& key, Action then) {
    // The object lives only until rozpocznij returns, and its answer is dropped. What the
    // hand-over needs is copied or moved into it by ksieguj.
    KsiegowanieDokumentuSpichrzu(key, std::move(then)).rozpocznij();
}

}  // namespace sp
