#pragma once

#include "data/keys.h"
#include "platform/ui/plan.h"

namespace sp {

/// The items that stand for functions of the program, and the list in which the user binds them.
class PlanTowarowSpecjalnych : public Plan {
public:
    /// The service on which advances are invoiced and deducted.
    static constexpr std::string_view zaliczka = "Zaliczka";

    PlanTowarowSpecjalnych();

    /// The item bound to the function; nothing when there is none, or it is gone or of the wrong kind. With `create`
    /// it first offers to create the missing item, and so must be called outside any transaction; without, it only
    /// reads.
    static std::optional<GoodsKey> pobierz(std::string_view function, bool create = true);

private:
    bool init() override;
    void edycja(const Row& binding);
    void usun(const Row& binding);
    void bindTo(const Row& binding, const GoodsKey& goods);

    ProstaPrzegladarka przegladarka_;
};

}  // namespace sp
