#pragma once

// Making a new document out of a customer order or an offer, which itself stays as it is.

#include "conversion/draft.h"

namespace sp {

/// How questions and messages name an order or an offer: "ZO        7/2025 dla kontrahenta ALFA".
std::string numberAndCustomer(const DocumentKey& key, const std::optional<Row>& header);

/// The header of an open order or offer. One that is realised or gone is refused with an error.
std::optional<Row> openSource(const DocumentKey& source);

/// Lets the user choose the new document's year and confirm the question, and then hands on the source's header as it
/// is by then. Returns at once. The year is for `make` to switch to.
void deriveFrom(const DocumentKey& source, std::string question, std::function<void(const Row& source, int year)> make);

/// The source's lines, less those whose item has been deleted.
struct CarriedLines {
    explicit CarriedLines(const DocumentKey& source);

    std::vector<DraftLine> lines;
    std::vector<DraftLine> skipped;
};

/// Gives a new header its customer's present name and address; a one-off customer keeps those of the source.
void takeCustomer(const Row& source, Row& header);

/// A pro-forma invoice of that year with the source's terms, still without lines.
DocumentDraft proFormaDraft(const Row& source, int year);

/// Names the lines that were left out of the new document, if any, and asks whether to open it.
[[nodiscard]] bool wantsToOpen(const DocumentKey& made, const CarriedLines& carried);

}  // namespace sp
