#pragma once

#include "data/keys.h"
#include "platform/ui/types.h"

namespace sp {

struct PostedDocument;
struct Posting;
struct PostingRun;

/// Posts one document, once: by the firm's method it becomes a ledger entry, an export record or only a settlement.
///
///     KsiegowanieDokumentuSpichrzu posting(key, {}, true, "Księgowanie dokumentu " + key.fullNumber());
///     posting.rozpocznij();
///     summary.push_back({posting.cNumerDokumentu, posting.cRezultat});
///
/// It may be a local: the editors that it leaves open do not need it. Start it outside any transaction,
/// and hold a `StepBatch` around a run of many.
class KsiegowanieDokumentuSpichrzu {
public:
    /// In quiet mode (`lUkryj`) nothing is asked and no message is shown; a refusal or a failure is left in
    /// `cRezultat`. It still waits for the user at the split among the accounts of schemes, and at the settlement that
    /// follows a ledger entry. `cOpisGdyNicNieMa` describes an entry that the rules give no description.
    explicit KsiegowanieDokumentuSpichrzu(DocumentKey key, Action bBlokPonowienia = {}, bool lUkryj = false,
                                          std::string cOpisGdyNicNieMa = {});

    /// False when the document is refused or the user declines; true says nothing of the outcome.
    bool rozpocznij();

    /// Whether `cRezultat` says that the document was staged, or is of no concern to the books.
    bool exportedOrNotSubject() const;

    /// A `posting_method` and a settlement method; at first the firm's.
    int nSposobKsiegowaniaWSpichrzu;
    int nSposobRozrachunkowWSpichrzu;
    /// When off, a posted document is taken too, and its states are left alone.
    bool lZmienStan = true;
    /// A batch hands in what it has found for all its postings; without it, each posting reads the rules file and
    /// finds the service of advances.
    const PostingRun* przebieg = nullptr;

    std::string cRezultat = "Nieznany";
    std::string cNumerDokumentu = "Nieznany";

private:
    bool blad(const std::string& text);
    bool mayBePosted(const PostedDocument& document);
    bool mayBePostedThoughNotSubject(const PostedDocument& document);
    bool mayBePostedAsInvoiced(const PostedDocument& document);
    void ksieguj(PostedDocument document, std::vector<Posting> postings);

    DocumentKey key_;
    Action bBlokPonowienia_;
    bool lUkryj_;
    std::string cOpisGdyNicNieMa_;
};

}  // namespace sp
