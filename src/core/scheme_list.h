#pragma once

#include "core/dictionary_list.h"
#include "platform/ui/lookup_field.h"

namespace sp {

/// The list of posting schemes. It opens only in a firm that posts by them.
class PlanSchematowKsiegowan : public DictionaryList {
public:
    PlanSchematowKsiegowan();

private:
    bool init() override;
    std::shared_ptr<OknoEdycji> openEditor(const Row& scheme) override;
    void usun(const Row& scheme) override;
};

/// Chooses a posting scheme by its code.
class PoleSchematuKsiegowania : public PolePrzegladarki {
public:
    PoleSchematuKsiegowania();
};

}  // namespace sp
