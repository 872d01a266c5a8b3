#pragma once

#include "entry/trade_entry_window.h"
#include "numbering/document_number_field.h"
#include "orders/order_line_editor.h"
#include "orders/order_lines.h"
#include "orders/order_lines_grid.h"

namespace sp {

/// What a copy of an order or an offer starts with.
struct OrderTerms {
    Symbol symbol;
    std::string customer;
    /// Nothing for the register's.
    std::optional<CustomerData> customerData;
    int transactionType = 0;
    std::string currency;
    /// A supplier order is net all the same.
    bool gross = false;
    /// An offer has none.
    std::string paymentForm;
};

/// What the entry windows of orders and offers share. They take no section, so several workstations may edit one
/// document; its term and the customer's own number stay open after the first line, and are stored as they change.
///
///     const auto window = open<NoweZamowienie>();
///     window->ustawWarunki(terms);
///     window->storeHeader([&](const Row& header) { /* append the lines under its key */ return true; });
///     window->refresh();
class OrderEntryWindow : public TradeEntryWindow {
public:
    /// Fills the open header, without the customer's defaults, and fetches the currency's rate.
    virtual void ustawWarunki(const OrderTerms& terms);

    bool moznaDodacTowar() override;
    void drukuj() override { variant_.print(key()); }

protected:
    /// What tells the two windows apart: words, symbols and their own operations.
    struct Variant {
        /// The first is the default while nothing is stored.
        SymbolGroup symbols;
        /// Ends the titles and the messages: "Edycja dokumentu oferty".
        std::string noun;
        std::string customerNumberCaption;
        std::string pickerLayoutKey;
        /// The stored document's own deletion, with its question.
        bool (*remove)(const DocumentKey&) = nullptr;
        void (*print)(const DocumentKey&) = nullptr;
    };

    static constexpr int fieldX = 110;

    OrderEntryWindow(EntryRequest request, Variant variant);

    /// Places the header's fields, all but a row above the last for each of `ownRows`; answers the lowest such y.
    int layOutHeader(int ownRows);
    /// Adds the totals and a new document's defaults, and puts these between the buttons of the mode.
    void completeForm(const std::optional<Row>& source, std::vector<Button> operations);
    /// Does nothing while the header is open.
    Action onStored(std::function<void(const DocumentKey&)> operation);

    virtual std::shared_ptr<EdycjaTowarowZamowienia> buildLineEditor(const Row& line,
                                                                     std::optional<Decimal> proposedQuantity) = 0;
    OrderLinesGrid& linesGrid() override = 0;

    bool toSupplier() const { return symbolDokumentu() == "ZD"; }
    void wypelnijNaglowek(Row& header) const override;
    void wczytajNaglowek(const Row& header) override;
    void wypelnijDomyslneDaneKontrahenta(const Row& customer) override;
    GoodsPickerSetup pickerSetup() const override;

private:
    DocumentKey typedKey() const override;
    NumberField& PoleNumeru() override { return numer_; }
    bool keyIsFree() override;
    bool takesSection() const override { return false; }
    bool cenaBruttoAktywna() const override { return !toSupplier(); }
    /// A change of symbol never ticks the box.
    bool domyslnieBrutto() const override { return wCenachBrutto_.pobierzDana(); }

    void loadLines() override;
    std::optional<Row> insertLine(const Row& header, const GoodsKey& goods) override;
    void edytujWartosci(const Row& line, const std::optional<NewLine>& fresh) override;
    bool moznaZmienicTowar(const Row& line) override;
    bool moznaUsunacTowar(const Row& line) override;
    void removeLine(const Row& line) override;

    void connectHandlers();
    void startNew();
    void zmianaSymbolu();
    bool termIsValid();
    bool storedLinesMayChange(LineAction action) const;
    void Anuluj();

    const Variant variant_;
    PoleZwijane symbol_;
    PoleNumeruDokumentu numer_;
    PoleDaty termin_;
};

/// An order or offer window with its own grid of lines, line editor and header editor.
template <class LinesGrid, class LineEditor, class HeaderEditor>
class OrderEntryWindowWith : public OrderEntryWindow {
protected:
    using OrderEntryWindow::OrderEntryWindow;

private:
    LinesGrid& linesGrid() override { return przegladarka_; }
    std::optional<Row> currentLine() const override { return przegladarka_.currentLine(); }
    std::shared_ptr<EdycjaTowarowZamowienia> buildLineEditor(const Row& line,
                                                             std::optional<Decimal> proposedQuantity) override {
        return build<LineEditor>(line, proposedQuantity);
    }
    std::shared_ptr<OknoEdycji> openHeaderEditor(const Row& header) override { return open<HeaderEditor>(header); }

    LinesGrid przegladarka_;
};

}  // namespace sp
