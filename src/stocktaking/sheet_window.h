#pragma once

#include "platform/storage/storage.h"
#include "platform/ui/fields.h"
#include "platform/ui/plan.h"
#include "stocktaking/preparation.h"
#include "stocktaking/settlement.h"

namespace sp {

/// Shows the sheet of its mode that was made last, and makes the next. While it is open, no other workstation can
/// open a sheet of any mode, which is why whole sheets are written without record locks.
class PlanArkuszaInwentaryzacyjnego : public Plan {
public:
    /// A firm that pays no VAT gets the count sheet in place of the list for VAT.
    explicit PlanArkuszaInwentaryzacyjnego(SheetMode mode = SheetMode::CountSheet);

    void drukuj() override;
    /// Leads the user through the settlement of a stocktaking, at whose end this window closes.
    void PodajDate(SettlementForm form = SettlementForm::Differences);

private:
    bool init() override;
    void closing() override { section_.reset(); }
    bool barcode(const std::string& code) override;

    std::vector<Button> buttons();
    void showParameters(const std::optional<std::string>& warehouseName = {});
    void showTotals(const SheetTotals& totals);
    void fillCountedPrices();

    void rozpocznij();
    void resetuj(const SheetRequest& request);

    void nowy();
    void wstawTowar(const GoodsKey& goods);
    void edycja();
    void przywroc();
    void wyzeruj();
    void setAllCounts(const std::function<Decimal(const Row&)>& count);

    bool hasDifferences() const;
    void rozlicz(SettlementForm form, Date date);
    void ksieguj();
    void printCounts(bool filled);

    const SheetMode mode_;
    std::optional<Lock> section_;
    SheetParameters parameters_;
    /// The parameters in words.
    std::string scope_;

    ProstaPrzegladarka przegladarka_;
    PoleZlotowki razem_{{.digits = 12, .negative = true, .unit = "zł"}};
    PoleZlotowki vat_{{.digits = 12, .negative = true, .unit = "zł"}};
};

class PlanRemanentu : public PlanArkuszaInwentaryzacyjnego {
public:
    PlanRemanentu() : PlanArkuszaInwentaryzacyjnego(SheetMode::Stocktaking) {}
};

class PlanArkuszaInwentaryzacyjnegoDlaVat : public PlanArkuszaInwentaryzacyjnego {
public:
    PlanArkuszaInwentaryzacyjnegoDlaVat() : PlanArkuszaInwentaryzacyjnego(SheetMode::VatList) {}
};

}  // namespace sp
