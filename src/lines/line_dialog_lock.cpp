/*
 * Turns a refused stock lock into a message and an empty answer; exceptions of other kinds go on
 * to the caller.
 */
#include "lines/line_dialog_lock.h"

#include "platform/ui/dialogs.h"

namespace sp {

std::optional<GoodsLock> lockForLineDialog(const GoodsKey& goods, const std::function<void()>& refused) {
    try {
        return lockStock(goods);
    } catch (const LockRefused& refusal) {
        refused();
        niepowodzenie(refusal.what());
        return std::nullopt;
    }
}

}  // namespace sp
