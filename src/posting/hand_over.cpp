#include "posting/hand_over.h"

#include <utility>

#include "data/document_tables.h"
#include "posting/export_record.h"

namespace sp {
namespace {

void saveQuietly(const Wpis& entry, const std::string& failureText) {
    try {
        EdycjaWpisuDyskretna::zapiszIzamknij(entry);
    } catch (const Failure& failure) {
        throw Failure(failureText + " " + failure.what());
    }
}

}  // namespace

std::string alreadyPostedText(const std::string& documentNumber) {
    return "Dokument " + documentNumber + " został już zaksięgowany.";
}

HandOver::HandOver(PostedDocument document, std::vector<Posting> postings, Terms terms)
    : document_(std::move(document)), postings_(std::move(postings)), terms_(std::move(terms)) {}

bool HandOver::editsEntries() const {
    return terms_.postingMethod == posting_method::ledger && !terms_.quiet;
}

/// After a ledger entry the settlement is the user's, in quiet mode too.
bool HandOver::editsSettlements() const {
    return terms_.settlementMethod == settlement_method::ownEntry &&
           (terms_.postingMethod == posting_method::ledger || !terms_.quiet);
}

HandOver::States HandOver::statesOfSettlement() const {
    return {.posted = terms_.postingMethod == posting_method::settlementOnly, .settled = true};
}

void HandOver::store() {
    if (editsEntries() || postings_.empty()) return;
    const bool settles = terms_.settlementMethod == settlement_method::markOnly ||
                         (terms_.settlementMethod == settlement_method::ownEntry && !editsSettlements());
    const States states{.posted = terms_.postingMethod != posting_method::settlementOnly || settles,
                        .settled = settles};
    if (!states.posted) return;

    std::optional<LockedRow> header;
    if (terms_.writeStates) header.emplace(lock(document_.header));
    Transaction transaction;
    if (header) write(*header, states);
    for (const Posting& posting : postings_) storePosting(posting);
    transaction.commit();
    posted_ = true;
}

void HandOver::storePosting(const Posting& posting) const {
    if (terms_.postingMethod == posting_method::ledger) {
        const bool withSettlement = terms_.settlementMethod == settlement_method::withEntry;
        saveQuietly(ledgerEntry(document_, posting, terms_.defaults, withSettlement),
                    "Wystąpił błąd w trakcie wprowadzania dokumentu.");
    }
    if (terms_.postingMethod == posting_method::exportRecord && posting.carriesNet) {
        EksportDokumentuSpichrzowego::zapiszDoEksportu(document_, posting);
    }
    if (terms_.settlementMethod == settlement_method::ownEntry && !editsSettlements() && posting.settles) {
        saveQuietly(settlementEntry(document_, posting, terms_.defaults),
                    "Wystąpił błąd w trakcie wprowadzania rozrachunku.");
    }
}

/// An editor may have stood open for long, so what was decided on is checked again under the lock.
void HandOver::write(LockedRow& header, States states) const {
    using namespace obrotyd;
    if (header[STAN] == posting_state::posted && !posted_) throw Failure(alreadyPostedText(document_.number));
    const Row& read = document_.header;
    if (DocumentKey::of(header) != document_.key || header[WARTOSC_D] != read[WARTOSC_D] ||
        header[WARTOSC_F] != read[WARTOSC_F] || header[FAKTURA] != read[FAKTURA] ||
        header[NAZWA_SKR] != read[NAZWA_SKR]) {
        throw Failure("Dokument " + document_.number + " został w międzyczasie zmieniony. Zaksięguj go ponownie.");
    }
    if (states.posted) header[STAN] = posting_state::posted;
    if (states.settled) header[STAN_R] = settlement_state::settled;
    header.save();
}

void HandOver::finish() {
    const bool withSettlement = terms_.settlementMethod == settlement_method::withEntry;
    for (const Posting& posting : postings_) {
        if (editsEntries()) {
            steps_.emplace_back([&posting, withSettlement](HandOver& self) {
                self.edit("Księgowanie dokumentu spichrzu",
                          ledgerEntry(self.document_, posting, self.terms_.defaults, withSettlement), {.posted = true});
            });
        }
        if (!posting.settles) continue;
        if (editsSettlements()) {
            steps_.emplace_back([&posting](HandOver& self) {
                self.edit("Wprowadzanie rozrachunku", settlementEntry(self.document_, posting, self.terms_.defaults),
                          self.statesOfSettlement());
            });
        } else if (editsEntries() && terms_.settlementMethod == settlement_method::markOnly) {
            steps_.emplace_back(&HandOver::markSettled);
        }
    }
    next();
}

void HandOver::next() {
    if (steps_.empty()) {
        if (const Action then = std::exchange(terms_.then, {})) then();
        return;
    }
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    step(*this);
}

void HandOver::edit(std::string_view title, Wpis entry, States states) {
    const auto self = shared_from_this();
    if (terms_.writeStates) {
        entry.naOK = [self, states] {
            LockedRow header = lock(self->document_.header);
            self->write(header, states);
        };
    }
    const auto editor = open<EdycjaWpisu>(title, std::move(entry));
    if (!editor) return;
    editor->bNaOK = [self, states](const Row&) { self->posted_ = self->posted_ || states.posted; };
    if (!terms_.quiet) {
        editor->bNaKoniec = [self] { self->next(); };
        return;
    }
    editor->wait();
    next();
}

void HandOver::markSettled() {
    try {
        if (terms_.writeStates) {
            LockedRow header = lock(document_.header);
            write(header, statesOfSettlement());
        }
    } catch (const Failure& failure) {
        niepowodzenie(failure.what());
    }
    next();
}

}  // namespace sp
