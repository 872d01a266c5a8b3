#pragma once

// A test's firm, and a builder that writes its rows straight into the storage. Every call is stored at once.
//
//     firm.goods("DESKA").stock(10).reserved(8).price(19.99_d).cost(12);
//     const DocumentKey sale = firm.document("WZ", "ALFA").on({2025, 3, 1}).line("DESKA", 2, 20).invoiced().posted();
//     firm.correction(sale).change(0, {.quantity = 1});
//
// Goods are named by their index in warehouse "01", or as {"02", "DESKA"}.

#include "data/codes.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "platform/storage/storage.h"
#include "support/driver.h"
#include "support/test_storage.h"

namespace sp::test {

using RowChange = std::function<void(Row&)>;

struct Item : GoodsKey {
    using GoodsKey::GoodsKey;
    Item(const char* index) : GoodsKey("01", index) {}
    Item(const std::string& index) : GoodsKey("01", index) {}
    Item(const GoodsKey& key) : GoodsKey(key) {}
};

/// A stored row that a test goes on describing.
template <class Self>
class RowBuilder {
public:
    explicit RowBuilder(Row row) : row_(std::move(row)) {}

    Self& with(const RowChange& change) {
        row_ = update(row_, change);
        return static_cast<Self&>(*this);
    }
    template <class T>
    Self& set(const Field<T>& field, const std::type_identity_t<T>& value) {
        return with([&](Row& row) { row[field] = value; });
    }
    /// As it is stored now.
    Row row() const { return reread(row_).value(); }

protected:
    Row row_;
};

class WarehouseBuilder : public RowBuilder<WarehouseBuilder> {
public:
    using RowBuilder::RowBuilder;
    WarehouseBuilder& name(const std::string& name) { return set(spichrz::OPIS, name); }
    WarehouseBuilder& kind(int warehouseKind) { return set(spichrz::TYP, warehouseKind); }
    /// Makes it the default warehouse.
    WarehouseBuilder& current();
};

class CustomerBuilder : public RowBuilder<CustomerBuilder> {
public:
    using RowBuilder::RowBuilder;
    CustomerBuilder& name(const std::string& name) { return set(klient::NAZWA_PEL, name); }
    CustomerBuilder& discount(Decimal percent) { return set(klient::RABAT, percent); }
    /// Adds the group to its register if need be.
    CustomerBuilder& group(const std::string& group);
};

class GoodsBuilder : public RowBuilder<GoodsBuilder> {
public:
    using RowBuilder::RowBuilder;
    GoodsBuilder& name(const std::string& name) { return set(towar::NAZWA, name); }
    /// The stock as it stands now, with no document behind it.
    GoodsBuilder& stock(Decimal quantity) { return set(towar::STAN, quantity); }
    GoodsBuilder& reserved(Decimal quantity) { return set(towar::REZERWA, quantity); }
    GoodsBuilder& price(Decimal price, int level = 1) { return set(towar::salePrices[level - 1], price); }
    /// Both the last purchase price and the weighted one.
    GoodsBuilder& cost(Decimal price) { return set(towar::CENA_ZAK, price).set(towar::CENA_WAZ, price); }
    GoodsBuilder& vat(int code) { return set(towar::STAWKAVAT, code); }
    GoodsBuilder& unit(const std::string& unit) { return set(towar::JM, unit); }
    GoodsBuilder& barcode(const std::string& code) { return set(towar::EAN13, code); }
    /// Adds a substrate to its production norm.
    GoodsBuilder& madeOf(const Item& substrate, Decimal quantity);
    /// An individual price of level 1; `change` is a `price_change`.
    GoodsBuilder& priceFor(const std::string& customer, Decimal value, const std::string& change = "A");

    GoodsKey key() const { return GoodsKey::of(row_); }
    operator GoodsKey() const { return key(); }
};

/// A document, an order or an offer. Its totals follow every change. Its lines move the stock as their symbol says,
/// unchecked, and leave the prices of the goods alone.
class DocumentBuilder {
public:
    struct LineOptions {
        Decimal discount;
        /// By default the item's.
        std::optional<int> vat;
        /// By default the item's weighted price on an issue, and the line's own price on a receipt.
        std::optional<Decimal> cost;
    };
    /// What a corrected line should have said.
    struct Corrected {
        std::optional<Decimal> quantity;
        std::optional<Decimal> price;
        std::optional<int> vat;
    };

    explicit DocumentBuilder(DocumentKey key) : key_(std::move(key)) {}

    /// Dates the header and the lines; another year gives the next number of that year. Call it before `invoiced`.
    DocumentBuilder& on(Date date);
    DocumentBuilder& number(int number, int month = 0);
    DocumentBuilder& due(Date date) { return set(header::TERMIN, date); }
    DocumentBuilder& gross() { return set(header::CENA_BRT, true); }
    DocumentBuilder& currency(const std::string& code, Decimal rate);
    DocumentBuilder& paid(Decimal amount) { return set(obrotyd::WARTOSC_Z, amount); }

    /// An item that the firm lacks is added to it. A production's substrates follow their product, below zero.
    DocumentBuilder& line(const Item& item, Decimal quantity, Decimal price);
    DocumentBuilder& line(const Item& item, Decimal quantity, Decimal price, const LineOptions& options);
    DocumentBuilder& withLastLine(const RowChange& change);
    /// In a correction; lines count from 0. The twins of the corrected line and the stock follow.
    DocumentBuilder& change(int line, const Corrected& corrected);

    // A WZ starts as "bez faktury"; the invoice kinds start invoiced. Without a number, the next one is given.
    DocumentBuilder& awaitingInvoice();
    DocumentBuilder& awaitingReceipt();
    DocumentBuilder& invoiced(const std::string& number = {});
    DocumentBuilder& receipt(const std::string& number = {});
    DocumentBuilder& posted() { return set(obrotyd::STAN, posting_state::posted); }
    DocumentBuilder& realised() { return set(header::ZREALIZ, true); }
    /// An order reserves the lines it has so far.
    DocumentBuilder& reserved();
    /// An order's advance: gross, at the standard rate, on the order's date.
    DocumentBuilder& advance(Decimal amount);

    /// Any change of the header but that of its key.
    DocumentBuilder& with(const RowChange& change);
    template <class T>
    DocumentBuilder& set(const Field<T>& field, const std::type_identity_t<T>& value) {
        return with([&](Row& row) { row[field] = value; });
    }

    DocumentKey key() const { return key_; }
    operator DocumentKey() const { return key_; }
    Row row() const { return requireHeader(key_); }

private:
    void moveTo(const DocumentKey& key);
    DocumentBuilder& settledBy(const Field<bool>& kind);
    DocumentBuilder& issue(const std::string& number);

    DocumentKey key_;
};

/// "Tartak", which pays VAT and keeps stock, on 18 March 2025. It has the default warehouse "01" ("Główny"), the units
/// "szt.", "kg", "m", "m2", "godz." and "usł.", the standard forms of payment and transport, the customers "ALFA" and
/// "BETA", and no goods.
class Firm {
public:
    Firm();
    /// The firm that another process has set up, as a further workstation sees it.
    explicit Firm(const Connection::Options& joined);
    Firm(const Firm&) = delete;
    ~Firm();

    // Each finds its row, or adds it. New goods are named as their index, in "szt." at the standard rate, all figures
    // 0.
    WarehouseBuilder warehouse(const std::string& code);
    CustomerBuilder customer(const std::string& shortName);
    GoodsBuilder goods(const Item& item);
    GoodsBuilder service(const Item& item);

    /// Dated today and numbered next in the year. "ZO", "ZD" and "OF" make orders and offers.
    DocumentBuilder document(const Symbol& symbol, const std::string& customer = "ALFA");
    /// Dated today, with a copy of every line and nothing changed yet.
    DocumentBuilder correction(const DocumentKey& corrected);
    /// In the register of currencies.
    void currency(const std::string& code);
    /// Registers the currency too.
    void exchangeRate(const std::string& currency, Date date, Decimal rate);

    Row goodsRow(const Item& item) const { return requireGoods(item); }
    Decimal stockOf(const Item& item) const { return goodsRow(item)[towar::STAN]; }
    Decimal reservedOf(const Item& item) const { return goodsRow(item)[towar::REZERWA]; }
    Decimal costOf(const Item& item) const { return goodsRow(item)[towar::CENA_WAZ]; }
    Row header(const DocumentKey& key) const { return requireHeader(key); }
    std::vector<Row> lines(const DocumentKey& key) const { return linesOf(key).all(); }
    /// In order of entry.
    std::vector<DocumentKey> documents(const Symbol& symbol) const;

    TestStorage& storage() { return storage_; }

private:
    void open();

    TestStorage storage_;
    std::optional<OpenFirm> open_;
};

/// Opens a window of the module or the suite by its class name, as the host's menu does, and answers the topmost one.
/// For a window that refuses to open, or asks first, use `startWindow`.
Screen openWindow(std::string_view className);
void startWindow(std::string_view className);

class FirmTest : public WindowTest {
protected:
    Firm firm;
};

}  // namespace sp::test
