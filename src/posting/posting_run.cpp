/*
 * Looks up the advance service as a run is made, and holds the rules by reference, so they must
 * outlive the run.
 */
#include "posting/posting_run.h"

#include "goods/special_goods.h"

namespace sp {

PostingRun::PostingRun(const PostingRules& rules) : rules(rules), advanceItem(postingsAdvanceItem()) {}

std::optional<GoodsKey> postingsAdvanceItem() {
    return PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka, false);
}

}  // namespace sp
