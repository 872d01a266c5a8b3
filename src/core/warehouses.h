#pragma once

#include "core/dictionary_list.h"
#include "platform/ui/lookup_field.h"

namespace sp {

/// The list of warehouses.
class PlanSpichrzu : public DictionaryList {
public:
    PlanSpichrzu();

    /// False, with a message, while the warehouse has goods.
    static bool MoznaUsunac(const std::string& code);

private:
    bool init() override;
    std::shared_ptr<OknoEdycji> openEditor(const Row& warehouse) override;
    void usun(const Row& warehouse) override;
};

/// Chooses a warehouse by its code.
class PoleSpichrzu : public PolePrzegladarki {
public:
    PoleSpichrzu();

    Decimal Marza() const;
    /// A `warehouse_kind`.
    int Typ() const;
    std::string JM() const;
};

}  // namespace sp
