#pragma once

// Joining several WZ documents of one customer into one. No stock moves: the goods left with the documents joined.

#include <optional>
#include <string>
#include <vector>

#include "data/keys.h"
#include "platform/storage/row.h"

namespace sp {

struct IssueTerms;

inline constexpr char foreignNotJoined[] = "Obecnie dokumenty w walutach nie mogą być łączone";

/// Why a document cannot be joined with the reference one; nothing when it can.
std::optional<std::string> joinRefusal(const Row& reference, const Row& header);

/// Lines that differ only in quantity and cost become one, in the place of the first, at their weighted costs.
std::vector<Row> aggregateLines(const std::vector<Row>& lines);

/// A WZ when the joined documents are deleted, otherwise a WZ+; numbered above the documents of both kinds.
DocumentKey joinedKey(const IssueTerms& terms);

/// Makes the document `target`, in one step. Its kind of transaction and of prices are the reference header's. Throws
/// `Failure`, writing nothing, when the number has been taken or a document may no longer be joined.
void joinDocuments(const std::vector<DocumentKey>& sources, const Row& reference, const IssueTerms& terms,
                   const DocumentKey& target);

}  // namespace sp
