#pragma once

// A busy clerk's day at random, through the real windows: receipts, issues, changed and removed lines, deleted
// documents, corrections, invoices and postings, transfers to a second warehouse, production by a norm, and customer
// orders reserved, released and realised. And the rules that the books must keep after every step of it.
//
//     Clerk clerk(2025);
//     clerk.step();
//     EXPECT_THAT(brokenRules(opening), IsEmpty());
//
// The clerk answers every box, a refusal included, as a clerk would: other workstations may hold what it wants.

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "data/keys.h"
#include "platform/values/decimal.h"
#include "platform/values/failure.h"
#include "support/driver.h"

namespace sp::test {

class Firm;

/// Reads again while the storage cannot be reached, as when its server restarts, for up to a minute.
template <class Read>
auto patiently(const Read& read) {
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);;) {
        try {
            return read();
        } catch (const Failure&) {
            if (std::chrono::steady_clock::now() > until) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
}

/// The goods that the day deals in, in warehouse "01"; some of them go to warehouse "02", and "STOL" is made of them.
extern const std::vector<std::string> dayGoods;
/// Gives them their opening stock and their prices, opens warehouse "02" and sets the norm of "STOL"; answers that
/// stock.
std::map<GoodsKey, Decimal> stockTheGoods(Firm& firm);

enum class ClerkStep {
    receipt,
    issue,
    changeLine,
    removeLine,
    deleteDocument,
    correction,
    review,
    transfer,
    production,
    order
};

std::string_view nameOf(ClerkStep step);
/// Whether the step may take a document or a line away.
bool mayRemove(ClerkStep step);

class Clerk {
public:
    /// The same seed gives the same steps, on every machine.
    explicit Clerk(unsigned seed);

    /// Each is told, if set: which step begins, before it acts; which document it takes up, before it changes it (a new
    /// one as soon as its header is stored); and that the program has stored the document again, after each line of a
    /// new one and at the end of the step. For a correction the document is the corrected one.
    std::function<void(ClerkStep)> starting;
    std::function<void(const DocumentKey&)> takingUp;
    std::function<void(const DocumentKey&)> stored;
    /// And, for a document that the program stores whole in one step and whose key the clerk learns only from the
    /// program (a realised order's WZ, which it opens; an MM+, whose number the window showed when it closed on
    /// "Wprowadź"), that the program has confirmed it under that key. Nothing else can have removed it yet.
    std::function<void(const DocumentKey&)> confirmed;

    void step();
    /// Steps that it never takes; it chooses again instead.
    std::set<ClerkStep> leftOut;

    /// The texts of the refusals that it answered.
    const std::vector<std::string>& refusals() const { return refusals_; }

private:
    int any(int count);
    bool chance(int percent) { return any(100) < percent; }
    std::string quantity(int most) { return std::to_string(1 + any(most)); }

    /// Answers the key of the new document, once its header is stored.
    std::optional<DocumentKey> enter(const Symbol& symbol, std::string_view customer);
    void transfer();
    void produce();
    void order();
    /// Answers the boxes and windows of realising an order into a WZ, without invoicing it.
    void realise();
    void changeLine();
    void removeLine();
    void deleteDocument();
    void correct();
    void review();

    /// A stored receipt or issue, opened as the register would; nothing when there is none or it was refused.
    std::optional<DocumentKey> takeUpStored();
    std::optional<Screen> openStored(const DocumentKey& key, bool correction = false);
    /// "Dodaj", then the item in the picker: answers whether the line's dialog is open.
    bool pickLine(Screen& document, std::string_view index);
    /// Leaves through "Zakończ" and answers its chain, invoicing and posting now and then.
    void finish(std::optional<Screen> document);
    /// Answers the boxes of a line's step and cancels the line's dialog that a refusal left open. Answers whether the
    /// line went through without a refusal.
    bool dismissDialogs(Screen& document, bool yes = false);
    /// Answers every box on top; `yes` to the question of the step itself, `chain` for the questions of "Zakończ".
    /// Answers how many refusals it answered.
    int dismissBoxes(bool yes = false, bool chain = false);
    void closeAll();
    void tell(const std::function<void(const DocumentKey&)>& hook, const DocumentKey& key) const {
        if (hook) hook(key);
    }

    std::mt19937 random_;
    std::vector<std::string> refusals_;
    /// Each clerk's suppliers number their invoices apart.
    std::string supplierPrefix_;
    int supplierInvoices_ = 0;
};

/// What breaks the rules of the books, in words; empty when they hold. Every item's stock is its opening stock and its
/// journal, and its reservation the lines of the open orders that reserve it; every header sums its lines, which it
/// has; no line lacks its header; no key and no invoice number of an issue is given twice. Given `withoutLines`, the
/// headers that have no lines go there instead.
std::vector<std::string> brokenRules(const std::map<GoodsKey, Decimal>& opening,
                                     std::vector<DocumentKey>* withoutLines = nullptr);

/// Of the documents, their lines, the goods and the orders, in order of entry: the same on both storages for the same
/// day.
std::string digestOfTheBooks();

}  // namespace sp::test
