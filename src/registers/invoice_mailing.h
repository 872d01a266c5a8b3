#pragma once

#include "data/keys.h"
#include "registers/invoice_register.h"

namespace sp {

/// The firm's own invoices and receipts, to be marked and then printed or e-mailed together. Each shows how its
/// sending stands.
class DrukowanieWysylanieMailemFaktur : public PlanFaktur {
public:
    DrukowanieWysylanieMailemFaktur();

private:
    bool init() override;
    Condition listed() const override;
    void addCriteria();

    void zaznacz();
    void ZaznaczWszystkoZmien();
    void ZaznaczWszystko();
    /// Leaves marked exactly the rows on show that pass.
    void markOnly(const std::function<bool(const Row&)>& test);
    void markByAddress(bool withAddress);
    /// With none marked, asks the user to mark some for this purpose.
    std::vector<DocumentKey> markedFor(std::string_view purpose) const;

    void drukuj() override;
    void drukujKoperty();
    void wyslij();
    void wyslijZalegle();

    void zmienStanWysylki();
    void zmienStanWysylkiNa(int state);
    void usun();

    PlanZaznaczanie marks_{przegladarka_};
};

}  // namespace sp
