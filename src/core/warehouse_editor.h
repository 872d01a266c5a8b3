#pragma once

#include "core/scheme_list.h"
#include "core/units.h"

namespace sp {

/// Edits a warehouse, keeps the default warehouse in step with it, and offers to re-price its goods by its markup.
class EdycjaSpichrzu : public OknoEdycji {
public:
    EdycjaSpichrzu(std::string_view title, Row warehouse) : OknoEdycji(title, std::move(warehouse)) {}

private:
    void TworzPola() override;
    bool PolaWypelnione() override;
    std::optional<Condition> IstniejeKluczSQL() override;
    void saved(const Row& warehouse) override;

    PoleTekstowe numer_{3};
    PoleTekstowe opis_{50};
    PoleZwijane typ_{{"Towary i usługi", "Usługi", "Towary"}};
    PoleJednostkiMiary jednostka_;
    PoleZlotowki narzut_{{.digits = 3, .decimals = 2, .unit = "%"}};
    PoleSchematuKsiegowania schemat_;
};

}  // namespace sp
