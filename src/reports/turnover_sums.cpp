/*
 * Totals the rows of a turnover statement and shows the sums in a modal window with a grand total.
 * showTurnoverSums() has sumsOf() group the rows by customer and item, then passes the result to
 * the window. The window shows customers for an item's statement and items otherwise, and can
 * print its grid with the filter description it was given.
 */
#include "reports/turnover_sums.h"

#include <map>

#include "platform/ui/printout.h"
#include "platform/ui/window.h"
#include "reports/cells.h"

namespace sp {
namespace {

struct TurnoverSum {
    std::string customer;
    std::string warehouse;
    std::string index;
    Decimal quantity;
    Decimal value;
    bool total = false;
};

/// The subject is the same in every row, so one key serves both kinds of statement.
std::vector<TurnoverSum> sumsOf(const std::vector<const StatementRow*>& rows) {
    // The map also sorts: the sums come out by customer and then by item.
    std::map<std::pair<std::string, GoodsKey>, TurnoverSum> byKey;
    for (const StatementRow* row : rows) {
        const TurnoverSum blank{row->customer(), row->warehouse(), row->index()};
        // The blank sum is stored only when the key is new; later rows add to the one already
        // there. Quantities of -5 and 2 under one key give -3.
        TurnoverSum& sum = byKey.try_emplace({row->customer(), row->goods}, blank).first->second;
        sum.quantity += row->quantity;
        sum.value += row->value;
    }
    std::vector<TurnoverSum> sums;
    sums.reserve(byKey.size());
    for (auto& [key, sum] : byKey) sums.push_back(std::move(sum));
    return sums;
}

TurnoverSum grandTotal(const std::vector<const TurnoverSum*>& sums) {
    // The caption goes into both the customer and the index because the window has only one of
    // these columns, depending on the subject.
    TurnoverSum total{.customer = totalCaption, .index = totalCaption, .total = true};
    for (const TurnoverSum* sum : sums) {
        total.quantity += sum->quantity;
        total.value += sum->value;
    }
    return total;
}

class TurnoverSumsWindow : public OknoModalne {
public:
    TurnoverSumsWindow(const ReportSubject& subject, std::vector<TurnoverSum> sums, std::vector<std::string> filter)
        : OknoModalne(subject.goods || subject.customer ? "Sumy zestawienia obrotów" + subject.inTitle()
                                                        : "Brak sumy zestawienia obrotów",
                      {500, 440}),
          byCustomer_(subject.goods.has_value()),
          filter_(std::move(filter)) {
        // Set here, before init() runs, because init() checks whether there are rows to total.
        grid_.setRows(std::move(sums));
    }

private:
    bool init() override {
        // In an item's statement the rows differ by customer, in a customer's by item, so only the
        // column that tells them apart is added.
        if (byCustomer_) {
            grid_.addColumn({"Nazwa skrócona\nkontrahenta", 25, &TurnoverSum::customer});
        } else {
            grid_.addColumn({"Spi", 3, &TurnoverSum::warehouse});
            grid_.addColumn({"Indeks", 20, &TurnoverSum::index});
        }
        grid_.addColumn({"Ilość", 14, &TurnoverSum::quantity, quantityColumn()});
        grid_.addColumn({"Wartość", 16, &TurnoverSum::value});
        grid_.indeksuj("Ilość");
        // An empty list gets no total row.
        if (!grid_.rows().empty()) grid_.setTotalRow(grandTotal);
        grid_.colorBlock = [](const TurnoverSum& sum) { return sum.total ? totalRowColors() : RowColors(); };
        grid_.setPosition(0);
        form().place(grid_, {5, 45, 490, 385});
        addButtons({
            {"OK", Icon::Ok, Key::None, [this] { destroy(); }},
            {"Drukuj", Icon::Print, Key::F5, [this] { previewList(title(), filter_, grid_.contents()); }},
        });
        return true;
    }

    bool byCustomer_;
    // Kept from opening until printing, when it goes to the preview along with the title.
    std::vector<std::string> filter_;
    Przegladarka<TurnoverSum> grid_;
};

}  // namespace

void showTurnoverSums(const ReportSubject& subject, const std::vector<const StatementRow*>& rows,
                      std::vector<std::string> filter) {
    // The row pointers are read only while the sums are made. The window owns its sums and filter
    // text, so it does not depend on the caller's rows afterwards.
    open<TurnoverSumsWindow>(subject, sumsOf(rows), std::move(filter));
}

}  // namespace sp
