#pragma once

#include "core/posting_scheme.h"
#include "platform/ui/edit_window.h"
#include "platform/ui/editable_grid.h"
#include "suite/fields/ledger_account_field.h"

namespace sp {

/// The field that lies over an account's cell in the grid of rules.
class KomorkaKontaKsiegowego : public PoleKontaKsiegowego {
public:
    KomorkaKontaKsiegowego() { setBackground({250, 250, 150}); }
};

class PrzegladarkaSchematuKsiegowania : public PrzegladarkaEdytowalna<SchematKsiegowania::Rule> {
public:
    PrzegladarkaSchematuKsiegowania();
};

/// Edits a posting scheme: its code, its name and its accounts.
class EdycjaSchematuKsiegowan : public OknoEdycji {
public:
    EdycjaSchematuKsiegowan(std::string_view title, Row scheme) : OknoEdycji(title, std::move(scheme), Kind::Dialog) {}

private:
    void TworzPola() override;
    void WypelnijPola(const Row& scheme) override;
    bool PolaWypelnione() override;
    std::optional<Condition> IstniejeKluczSQL() override;
    void ZapiszZmiany(Row& scheme) override;

    PoleTekstowe kod_{25};
    PoleTekstowe nazwa_{50};
    PrzegladarkaSchematuKsiegowania reguly_;
};

}  // namespace sp
