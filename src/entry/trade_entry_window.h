#pragma once

#include "entry/entry_window.h"
#include "lines/goods_picker.h"
#include "suite/fields/currency_fields.h"
#include "suite/fields/tax_fields.h"

namespace sp {

/// The entry window of a document with prices: it has the customer's terms, a currency and totals. The fields below
/// are wired, stored, loaded and locked here; a window only places those that it shows, on `zbiornik_`.
class TradeEntryWindow : public WprowadzanieDokumentowSpichrzu {
public:
    bool moznaDodacTowar() override;

    /// Sets the customer and the tax number from code, without the customer's defaults.
    void ustawKontrahenta(std::string_view shortName);
    /// Fetches no rate.
    void ustawWalute(std::string_view currency);
    /// The customer's price level, 1 to 4.
    int preferowanaCena() const { return kontrahent_.nPreferowanaCena() + 1; }

protected:
    /// Header fields stay left of this edge.
    static constexpr int headerWidth = 665;

    /// The rate is that of the day before `data_`, or before `secondRateDate` when that is earlier.
    TradeEntryWindow(EntryRequest request, Size size, const PoleDaty* secondRateDate = nullptr);

    /// Shows `zbiornik_` at the remembered level, with "Edytuj nagłówek" beside its top row, and the grid below it.
    /// Call it after the fields are placed. The top row is at y `height` - 25.
    void showHeaderAndLines(int height);
    /// Puts "Netto" and "Brutto" on the button bar, or one of them as "Razem" in a firm that pays no VAT.
    void addTotals() { addTotals(brutto_); }
    void addTotals(PoleZlotowki& onlyTotal);
    /// Takes the customer, transaction type, tax number, currency, rate and kind of prices from any header.
    void wczytajWarunki(const Row& header);

    /// The picker's layout key, columns, buttons and prices; its symbol and callbacks are filled in here.
    virtual GoodsPickerSetup pickerSetup() const = 0;
    /// The customer, currency, rate and date of the header.
    PickerPrices pickerPrices() const;

    /// The discount of a new line; by default the customer's.
    virtual Decimal Rabat() const { return kontrahent_.nRabat(); }

    /// The user has chosen a customer: takes the transaction type, and the currency if `takesCustomerCurrency`.
    virtual void wypelnijDomyslneDaneKontrahenta(const Row& customer);
    virtual bool takesCustomerCurrency() const { return true; }
    /// The customer has changed, also from code: takes the tax number.
    virtual void zmianaKontrahenta();
    virtual void zmianaTypuTransakcji() {}

    enum class Rate { Keep, Fetch };
    /// Brings the rate, the units of the totals and the gross-prices box in line with the currency. Call it as well
    /// when an answer of the rules below may have changed.
    virtual void zmianaWaluty(Rate rate);
    virtual bool WalutaDostepna() const { return true; }
    /// Whether an open header may be gross at all, whether it must be, and what it starts as. A correction keeps what
    /// it was given.
    virtual bool cenaBruttoAktywna() const { return true; }
    virtual bool cenaBruttoWymuszona() const { return false; }
    virtual bool domyslnieBrutto() const;
    /// Sets the box by these rules, dropping the user's choice.
    void ustawWCenachBrutto();

    void wypelnijNaglowek(Row& header) const override;
    void wczytajNaglowek(const Row& header) override;
    /// The totals.
    void writeBack(Row& header) const override;
    void blokadaNaglowka(bool locked) override;
    std::shared_ptr<Window> openPicker() override;
    std::optional<Row> insertLine(const Row& header, const GoodsKey& goods) override;

    RamkaWiecejMniej zbiornik_;
    PoleTypuTransakcji transakcja_;
    /// Disabled, unless a window enables it.
    PoleNipuProste nip_;
    PoleWaluty waluta_;
    PoleKursu kurs_;
    PoleZaznaczenia wCenachBrutto_{"W cenach brutto"};
    /// "Nr zamówienia kth". It does not lock with the header unless a window asks for that.
    PoleTekstowe numerZamowienia_{30};
    PoleZlotowki netto_;
    PoleZlotowki brutto_;

private:
    void wlaczWylaczWalute();
    void ustalWCenachBrutto();

    PrzyciskZIkona edytujNaglowek_;
    bool grossIsChoice_ = false;
};

}  // namespace sp
