#pragma once

#include "lines/goods_picker_columns.h"
#include "platform/ui/window.h"

namespace sp {

class OknoEdycji;

/// The buttons that stand between "Wybierz" and "Anuluj", in the order given.
enum class PickerButton { New, Clone, Edit, Turnover, Sales, Search, All, Reservations, Warehouse };

/// What a window wants of its goods picker.
///
///     using enum PickerColumn;
///     open<OknoWyboruTowaru>(GoodsPickerSetup{
///         .layoutKey = "NowaOfertaDodajTowar",
///         .symbol = "OF",
///         .prices = {.customer = nazwaKontrahenta(), .currency = waluta, .rate = kurs, .date = data},
///         .marksIndividualPrices = true,
///         .columns = {Index, Name, SalePrice, Available, Unit, Vat},
///         .buttons = {PickerButton::New, PickerButton::Sales, PickerButton::Search, PickerButton::Warehouse},
///         .chosen = guarded([this](const GoodsKey& goods) { if (wstawTowar(goods)) edytujWartosci(true); }),
///         .scanned = guarded([this](const std::string& code) { barcode(code); }),
///     });
struct GoodsPickerSetup {
    /// The layout, and the state of "Wszystko" where there is such a button, are stored under it. Without that button
    /// every item is listed, whatever its stock.
    std::string layoutKey;
    /// Pickers of one name share their last sort and choice until the program ends; by default the layout key.
    std::string memoryKey;
    /// Of the document being entered: it decides whether services are listed.
    Symbol symbol;
    bool servicesOnly = false;
    /// A dialog, which stays open on an empty list; otherwise the picker leaves its owner usable.
    bool modal = false;

    PickerPrices prices;
    /// Colours the items that the customer gets dearer or cheaper than others do, where the options ask for it.
    bool marksIndividualPrices = false;
    std::vector<PickerColumn> columns;
    std::vector<PickerButton> buttons;

    // At most one of these runs, after the picker has closed.
    std::function<void(const GoodsKey&)> chosen;
    /// Without it a scanned code is ignored.
    std::function<void(const std::string&)> scanned;
    Action cancelled;
    /// With it, "Wybierz" on an empty list closes a dialog too.
    Action chosenNothing;
};

/// The goods of the current warehouse that suit a document, with the actions of the picker's buttons.
class PrzegladarkaWyboruTowaru : public ProstaPrzegladarka {
public:
    PrzegladarkaWyboruTowaru(Window& window, Symbol symbol, bool servicesOnly);

    /// Applies the current warehouse and the switch to the rows, the stock columns and the window's title.
    void aktualizuj();
    void useColumns(const std::vector<PickerColumn>& columns, const PickerPrices& prices);
    /// Sorts by the index, the name or the barcode, if the grid has that column.
    void restoreSort(const std::string& column);

    void nowy();
    void edytuj();
    void klonuj();
    void wyszukaj();
    void rezerwacje();

    bool lPokazWszystkie = true;

private:
    void follow(const std::shared_ptr<OknoEdycji>& editor);

    Window& window_;
    Symbol symbol_;
    bool servicesOnly_;
    std::vector<std::string> stockColumns_;
    std::vector<std::string> sharedSorts_;
    std::string appliedTitle_;
};

/// The window in which an item is picked for a document, a norm or a stocktaking sheet.
class OknoWyboruTowaru : public OknoModalne {
public:
    explicit OknoWyboruTowaru(GoodsPickerSetup setup);

    /// The picker that is open now, or null. An entry window brings it to the front instead of opening another, and
    /// destroys its own when it closes.
    static std::shared_ptr<OknoWyboruTowaru> oInstance();

    void anuluj() override;

private:
    bool init() override;
    void focusRegained() override;
    void closing() override;
    bool barcode(const std::string& code) override;

    Button buttonFor(PickerButton which);
    void wybierz();

    GoodsPickerSetup setup_;
    PrzegladarkaWyboruTowaru przegladarka_;
    RamkaPrzyciskow ramka_;
};

}  // namespace sp
