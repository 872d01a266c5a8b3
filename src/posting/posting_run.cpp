#include "posting/posting_run.h"

#include "goods/special_goods.h"

namespace sp {

PostingRun::PostingRun(const PostingRules& rules)
    : rules(rules), advanceItem(PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka, false)) {}

}  // namespace sp
