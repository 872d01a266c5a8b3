#pragma once

#include <string>

#include "conversion/draft.h"
#include "entry/realisation_dialog.h"

// The steps that realisation and cloning have in common, in their order.
namespace sp {

/// How questions name a source: by its invoice number, or else by its full number.
std::string sourceNumber(const DocumentKey& key, const Row& header);

/// The terms in a draft's header, dated in that year. The customer's usual forms stand in for those it lacks.
IssueTerms proposedTerms(const Row& header, const Symbol& symbol, int year);

/// Changes to the chosen year; false, after an error, when the firm cannot have such a document.
bool enterTargetYear(const IssueTerms& terms);

/// Whether the document will go through the fiscal printer, which takes gross prices and no negative line.
bool fiscalReceipt(const IssueTerms& terms);

/// Writes what the user settled into the draft and says how it is numbered. The net prices of a fiscal receipt become
/// gross, with a notice.
void applyTerms(DocumentDraft& draft, const IssueTerms& terms, const std::string& thirdPart = {});

/// Offers to invoice a new WZ or PZ, and then to open the document.
void offerFollowUp(const DocumentKey& made, const IssueTerms& terms);

}  // namespace sp
