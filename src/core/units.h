/*
 * Declares the editor, the list and the lookup field for units of measure. The list's deletion
 * check is static, so it can be asked by name without opening the list.
 */
#pragma once

// Units of measure.

#include "core/dictionary_list.h"
#include "platform/ui/lookup_field.h"

namespace sp {

class EdycjaJednostekMiary : public OknoEdycji {
public:
    explicit EdycjaJednostekMiary(const Row& unit);

private:
    void TworzPola() override;
    void WypelnijPola(const Row& unit) override;
    bool PolaWypelnione() override;
    std::optional<Condition> IstniejeKluczSQL() override;
    void ZapiszZmiany(Row& unit) override;
    // Runs whenever the checkbox changes and once after a stored unit is loaded, to keep miejsca_
    // in step with kontrola_.
    void zmianaKontroli();

    PoleTekstowe nazwa_{10};
    PoleZaznaczenia kontrola_{"Kontroluj ilość miejsc po przecinku"};
    PoleObrotowe miejsca_{0, 4};
};

class PlanJednostekMiary : public DictionaryList {
public:
    PlanJednostekMiary();

    /// False, with a message, while goods are counted in the unit.
    static bool moznaUsunac(const std::string& name);

private:
    bool init() override;
    std::shared_ptr<OknoEdycji> openEditor(const Row& unit) override;
    void usun(const Row& unit) override;
};

class PoleJednostkiMiary : public PolePrzegladarki {
public:
    PoleJednostkiMiary();

    int IloscMiejscPoPrzecinku() const;
};

}  // namespace sp
