#pragma once

#include <deque>

#include "platform/storage/storage.h"
#include "posting/ledger_entries.h"

namespace sp {

/// `oFirma().sposobRozrachunkowWSpichrzu`.
namespace settlement_method {
/// The ledger entry carries its own settlement.
inline constexpr int withEntry = 0;
inline constexpr int ownEntry = 1;
inline constexpr int markOnly = 2;
}  // namespace settlement_method

/// Takes the postings of one document to the ledger, the export table or the settlements, and writes the document's
/// states with them. It is shared, because it lives on in the editors that it opens, one after another.
class HandOver : public std::enable_shared_from_this<HandOver> {
public:
    struct Terms {
        int postingMethod = posting_method::ledger;
        int settlementMethod = settlement_method::withEntry;
        bool quiet = false;
        bool writeStates = true;
        EntryDefaults defaults;
        /// Runs once, after the last settlement step.
        Action then;
    };

    HandOver(PostedDocument document, std::vector<Posting> postings, Terms terms);

    /// Stores, in one transaction, all that needs no editor; throws `Failure`.
    void store();
    /// Goes through the editors that are left for the user. In quiet mode it waits for them.
    void finish();

private:
    struct States {
        bool posted = false;
        bool settled = false;
    };

    bool editsEntries() const;
    bool editsSettlements() const;
    States statesOfSettlement() const;
    void storePosting(const Posting& posting) const;
    void write(LockedRow& header, States states) const;
    void edit(std::string_view title, Wpis entry, States states);
    void markSettled();
    void next();

    PostedDocument document_;
    std::vector<Posting> postings_;
    Terms terms_;
    std::deque<std::function<void(HandOver&)>> steps_;
    /// The document is posted, and by this very posting.
    bool posted_ = false;
};

std::string alreadyPostedText(const std::string& documentNumber);

}  // namespace sp
