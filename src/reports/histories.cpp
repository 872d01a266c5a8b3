// The short histories of an item, or of a customer, that editors and pickers open.

#include "goods/special_goods.h"
#include "navigation/goods.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"
#include "platform/values/text.h"
#include "reports/cells.h"

namespace sp {
namespace {

using Columns = std::vector<Column<StatementRow>>;

/// The rows are read once; the two tick boxes choose among them.
class HistoryWindow : public OknoModalne {
protected:
    /// Each kind of history opens as the user last left it.
    struct Ticks {
        // Matters just in a window opened for both an item and a customer.
        bool customerOnly = false;
        bool offers = false;
    };

    // `ticks` must outlive the window: it is held by reference, and the choices written there
    // greet the next window of the same kind.
    HistoryWindow(const GoodsKey& goods, const std::string& customer, Ticks& ticks, Size size)
        : OknoModalne("", size), height_(size.height), ticks_(ticks) {
        // An item needs both a warehouse and an index. With either one blank, subject_.goods stays
        // empty and the history falls back on the customer, if one is given.
        if (!text::blank(goods.warehouse) && !text::blank(goods.index)) subject_.goods = goods;
        if (!text::blank(customer)) subject_.customer = text::trimRight(customer);
    }

    /// `figures` follow the columns that both histories have.
    bool setUp(const std::string& title, StatementRows rows, std::string_view nothingFound, Columns figures) {
        // Stops before a single control is placed, with the caller's message as the reason.
        if (rows.empty()) return niepowodzenie(nothingFound);
        rows_ = std::move(rows);
        setTitle(title + subject_.inTitle("pozycji"));

        int x = 10;
        // The offers box stands at x = 10 when alone, and at 180 beside the customer box.
        if (narrowable()) {
            form().place(customerOnly_, {x, height_ - 30}).ustawDana(ticks_.customerOnly);
            x += 170;
        }
        form().place(offers_, {x, height_ - 30}).ustawDana(ticks_.offers);
        // Attached once both boxes hold their remembered values. The first filtering is the
        // explicit call at the end, when the grid has its columns.
        customerOnly_.bZmiana = offers_.bZmiana = [this] { ustawFiltr(); };

        addCommonColumns();
        for (auto& column : figures) grid_.addColumn(std::move(column));
        form().place(grid_, {10, 45, 770, height_ - 85}).setInputFocus();
        addButtons({{"Zamknij", Icon::Close, Key::None, [this] { destroy(); }}});
        ustawFiltr();
        return true;
    }

    // Derived windows query by it in init(), after the constructor has settled which parts are
    // given.
    ReportSubject subject_;

private:
    // With an item alone there is no customer to compare with; with a customer alone the rows were
    // already read for that customer.
    bool narrowable() const { return subject_.goods && subject_.customer; }

    void addCommonColumns() {
        grid_.addColumn({"", 3, [](const StatementRow& row) { return row.symbol().text(); }, {.id = "Symbol"}});
        grid_.addColumn({"Data\ndokumentu", 10, &StatementRow::date});
        // The title names the item, or else the customer, so these columns show the side that it
        // leaves out.
        if (subject_.goods) {
            grid_.addColumn({"Nazwa skrócona\nkontrahenta", 20, &StatementRow::customer});
        } else {
            grid_.addColumn({"Spi", 3, &StatementRow::warehouse});
            grid_.addColumn({"Indeks", 20, &StatementRow::index});
        }
        grid_.addColumn({"Numer\nfaktury/paragonu", 20, &StatementRow::invoice});
        grid_.addColumn({"Data faktury/\nparagonu", 10, invoiceDateOf});
        grid_.addColumn({"Ilość", 12, &StatementRow::quantity, quantityColumn()});
        grid_.addColumn({"JM", 6, &StatementRow::unit});
    }

    // Writes the choices through to ticks_ and rebuilds the grid from rows_, which stays whole so
    // that changing a tick back restores the rows.
    void ustawFiltr() {
        // Without its box on the form, customerOnly_ holds no choice of the user's, so the
        // remembered one is left alone.
        if (narrowable()) ticks_.customerOnly = customerOnly_.pobierzDana();
        ticks_.offers = offers_.pobierzDana();

        const bool narrowed = narrowable() && ticks_.customerOnly;
        StatementRows shown;
        for (const StatementRow& row : rows_) {
            // Padding around either name must not count as a difference.
            if (narrowed && text::trim(row.customer()) != text::trim(*subject_.customer)) continue;
            if (ticks_.offers || !row.isOffer()) shown.push_back(row);
        }
        // When the ticks leave nothing, the grid still gets one blank row.
        if (shown.empty()) shown.emplace_back();
        grid_.setRows(std::move(shown));
        // The rows come sorted by date, so the end shows the latest ones.
        grid_.skoczNaKoniec();
    }

    int height_;
    Ticks& ticks_;
    StatementRows rows_;
    PoleZaznaczenia customerOnly_{"Tylko dla kontrahenta"};
    PoleZaznaczenia offers_{"Uwzględniaj oferty"};
    Przegladarka<StatementRow> grid_;
};

class RaportObrotowSkrocony : public HistoryWindow {
public:
    RaportObrotowSkrocony(const GoodsKey& goods, const std::string& customer)
        : HistoryWindow(goods, customer, lastTicks_, {790, 590}) {}

private:
    bool init() override {
        return setUp("Zestawienie obrotów", turnoverHistoryRows(subject_),
                     "Dla tej pozycji lub usługi nie zarejestrowano obrotów.",
                     {{"Cena", 12, &StatementRow::price, priceColumn()}, {"Wartość", 12, &StatementRow::value}});
    }

    static Ticks lastTicks_;
};
HistoryWindow::Ticks RaportObrotowSkrocony::lastTicks_;

class RaportSprzedazySkrocony : public HistoryWindow {
public:
    RaportSprzedazySkrocony(const GoodsKey& goods, const std::string& customer)
        : HistoryWindow(goods, customer, lastTicks_, {790, 580}) {}

private:
    bool init() override {
        // The item that stands for advances is passed along so that its lines stay out of the
        // sales, unless the history is that very item's.
        const auto advance = PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka);
        return setUp("Zestawienie sprzedaży", salesHistoryRows(subject_, advance),
                     "Dla tego towaru lub usługi nie zarejestrowano sprzedaży.",
                     {
                         {"Cena\nsprzedaży", 12, &StatementRow::price, priceColumn()},
                         {"Koszt jednostkowy\nsprzedaży", 12, unlessOffer(&StatementRow::unitCost), priceColumn()},
                         {"Wartość\nsprzedaży", 12, &StatementRow::value},
                         {"Koszt całkowity\nsprzedaży", 12, unlessOffer(&StatementRow::cost)},
                         {"Zysk\njednostkowy", 12, unlessOffer(&StatementRow::unitProfit)},
                         {"Zysk", 12, unlessOffer(&StatementRow::profit)},
                         {"Narzut", 12, unitMarkup, {.right = true}},
                     });
    }

    /// An offer has no cost, and so no profit.
    static CellOf<StatementRow> unlessOffer(const std::function<Decimal(const StatementRow&)>& figure) {
        // Captures a copy of the figure, since the grid calls this after init() has returned. An
        // offer gets an empty cell, not a zero.
        return [figure](const StatementRow& row) { return row.isOffer() ? Cell() : Cell(figure(row)); };
    }

    /// From the prices, not from the rounded values.
    static std::string unitMarkup(const StatementRow& row) {
        // A zero unit cost would mean dividing by zero; such rows show what percentText gives for
        // a missing value.
        if (row.unitCost.isZero() || row.quantity.isZero()) return percentText(std::nullopt);
        // A unit profit of 5 on a unit cost of 20 gives 25.
        return percentText(100 * row.unitProfit() / row.unitCost);
    }

    static Ticks lastTicks_;
};
HistoryWindow::Ticks RaportSprzedazySkrocony::lastTicks_;

}  // namespace

void navigation::showSalesHistory(const GoodsKey& goods, const std::string& customer) {
    open<RaportSprzedazySkrocony>(goods, customer);
}

void navigation::showTurnoverHistory(const GoodsKey& goods, const std::string& customer) {
    open<RaportObrotowSkrocony>(goods, customer);
}

}  // namespace sp
