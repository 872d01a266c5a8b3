#pragma once

#include "data/keys.h"

namespace sp {

class PostingRules;

/// What a run of many postings finds once, before its first, for all of them. Like the list of its documents, it stays
/// as the run found it: what another workstation sets meanwhile is for the next run.
struct PostingRun {
    explicit PostingRun(const PostingRules& rules);

    const PostingRules& rules;
    /// The service on which advances are deducted.
    std::optional<GoodsKey> advanceItem;
};

/// The service on which a posting deducts advances, found without asking.
std::optional<GoodsKey> postingsAdvanceItem();

}  // namespace sp
