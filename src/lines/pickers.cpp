/*
 * Modal lists from which the user picks a customer, customer group, goods item, settlement or
 * invoice. Each dialog derives from `PickList`, which lays out the grid, the optional band and the
 * buttons, and passes the accepted row to `chosen`. Most public methods go through `choose`, which
 * either shows the dialog and returns, or waits and returns the value read from the row; the
 * invoice picker, and the settlement picker when given a callback, set `chosen` themselves. A
 * dialog must call `setGrid` before `setButtons`, because the "OK" action is taken from the grid.
 */
#include "lines/pickers.h"

#include "core/default_warehouse.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "goods/goods_editor.h"
#include "lines/current_warehouse.h"
#include "lines/customer_picker_grid.h"
#include "lines/show_all_switch.h"
#include "navigation/goods.h"
#include "platform/ui/search_window.h"
#include "suite/business/document_texts.h"
#include "suite/ledger/settlements.h"
#include "suite/registers/year_chooser.h"

namespace sp {
namespace {

constexpr int bandHeight = 30;

/// A dialog of one grid, with a band above it for a prompt or a field, and a row of buttons below.
class PickList : public OknoModalne {
public:
    PickList(std::string_view title, Size size) : OknoModalne(title, size), size_(size) {}

    /// Shows the dialog, and waits for it when there is no callback.
    template <class Read, class Callback>
    auto choose(Read read, Callback callback) {
        // Holds whatever type `read` returns, and stays empty when the user cancels or when a
        // callback takes the result instead.
        std::optional<std::invoke_result_t<Read, const Row&>> choice;
        if (callback) {
            // `read` and the callback are stored by value, as `choose` returns while the dialog is
            // still open.
            chosen = [read, callback = std::move(callback)](const Row& row) { callback(read(row)); };
            show();
        } else {
            // Capturing by reference works here because `wait()` keeps this call, and with it
            // `choice`, alive while the dialog runs.
            chosen = [&](const Row& row) { choice = read(row); };
            wait();
        }
        return choice;
    }

    // Looked up only when a row is accepted, so it may be assigned after the dialog has been built
    // or opened, but must be set before the user can choose.
    std::function<void(const Row&)> chosen;

protected:
    enum class Keys { No, Yes };

    // Grows the dialog by the height of the band, so a prompt takes nothing from the grid: 380
    // becomes 410, and the grid is 325 high either way.
    static Size withPrompt(Size size, const std::string& prompt) {
        return {size.width, size.height + (prompt.empty() ? 0 : bandHeight)};
    }

    void setGrid(ProstaPrzegladarka& grid, bool band = false) {
        // The dialog is destroyed first, so the callback can open another window without this one
        // in the way. `chosen` is still read from this object afterwards, which relies on
        // `destroy()` not freeing it before the handler returns.
        grid.itemSelected = grid.onCurrent([this](const Row& row) {
            destroy();
            chosen(row);
        });
        // Heights count from the bottom: 45 is left for the buttons and 10 at the top, plus the
        // band when there is one.
        form().place(grid, {10, 45, size_.width - 20, size_.height - 55 - (band ? bandHeight : 0)}).setInputFocus();
        // "OK" runs the same handler as selecting a row in the grid.
        ok_ = grid.itemSelected;
    }
    void setGrid(ProstaPrzegladarka& grid, const std::string& prompt) {
        if (!prompt.empty()) form().label(prompt, {10, bandY(), size_.width - 20, 28});
        setGrid(grid, !prompt.empty());
    }
    int bandY() const { return size_.height - bandHeight; }

    /// Between "OK" and "Anuluj".
    void setButtons(std::vector<Button> buttons, Keys keys = Keys::No) {
        // `ok_` is copied into the button here, so a later `setGrid` would not reach it. With
        // `Keys::Yes`, F2 accepts and F10 cancels.
        buttons.insert(buttons.begin(), {"OK", Icon::Ok, keys == Keys::Yes ? Key::F2 : Key::None, ok_});
        buttons.push_back({"Anuluj", Icon::Cancel, keys == Keys::Yes ? Key::F10 : Key::None, [this] { anuluj(); }});
        addButtons(std::move(buttons));
    }
    // The button keeps a reference to the grid, which therefore has to be a member of the dialog,
    // not a local.
    static Button search(ProstaPrzegladarka& grid, std::vector<OknoSzukania::InFields> places, Key key = Key::None) {
        return {"Wyszukaj", Icon::Search, key,
                [&grid, places = std::move(places)] { OknoSzukania::open(grid, places); }};
    }

private:
    Size size_;
    Action ok_;
};

class CustomerList : public PickList {
public:
    CustomerList() : PickList("Wybierz kontrahenta", {500, 380}) {}

private:
    bool init() override {
        using namespace klient;
        // NIP is shown as prefix and number joined, but ordered by the two fields in turn. The
        // preferred price level is clamped to the range 0 to 3 before it indexes the price names,
        // so a stored 7 shows the name of level 3.
        grid_.setColumns({
            {"Nazwa\nskrócona", 25, NAZWA_SKR},
            {"NIP", 15, [](const Row& row) { return row[NIP_KOD] + row[NIP]; }, {.order = {NIP_KOD, NIP}}},
            {"Preferowana\ncena", 16,
             [](const Row& row) { return settings().aCenySprzedazy[std::clamp(row[PREF_CENA], 0, 3)]; }},
        });
        setGrid(grid_);
        setButtons({search(grid_, {{"Nazwa skrócona kontrahenta", {NAZWA_SKR}}, {"NIP", {NIP_KOD, NIP}}})});
        return true;
    }

    PrzegladarkaWyboruKontrahenta grid_{*this};
};

class GroupList : public PickList {
public:
    GroupList() : PickList("Wybierz grupę kontrahentów", {500, 380}) {}

private:
    bool init() override {
        grid_.setColumns({{"Grupa\nkontrahentów", 25, klientg::GRUPA_K}});
        grid_.setQuery(from(klientg::table).orderBy({klientg::GRUPA_K}));
        setGrid(grid_);
        setButtons({search(grid_, {{"Grupa kontrahentów", {klientg::GRUPA_K}}})});
        return true;
    }

    ProstaPrzegladarka grid_;
};

class GoodsList : public PickList {
public:
    explicit GoodsList(const WybierzPozycje& wanted)
        : PickList("Wybierz towar", withPrompt({710, 380}, wanted.cTekst)), wanted_(wanted) {}

private:
    // Passed both to the remembered layout and to the show-all switch, so changing it affects
    // both.
    static constexpr char layoutKey[] = "WybierzPozycjeWybierzTowar";

    bool init() override {
        using namespace towar;
        rememberLayout(layoutKey);
        // The caller's flag is the starting value given to the switch. This has to precede
        // `aktualizuj()`, which filters by the result.
        wanted_.lPokazWszystkie = showAll_.stored(wanted_.lPokazWszystkie);
        grid_.setColumns({
            {"Indeks", 20, INDEX},
            {wanted_.lTylkoUslugi ? "Nazwa usługi" : "Nazwa towaru\nbądź usługi", 50, NAZWA, {.id = "Nazwa"}},
        });
        setGrid(grid_, wanted_.cTekst);

        std::vector<Button> buttons = {
            {"Nowy", Icon::New, Key::None, [this] { nowy(); }},
            search(grid_, {{"Indeks", {INDEX}}, {"Nazwa", {NAZWA}}, {"PKWiU/PKOB", {SWW}}, {"Jednostka miary", {JM}}},
                   Key::F7),
        };
        // A list of services ignores the show-all flag, so it gets no button for it.
        if (!wanted_.lTylkoUslugi) {
            buttons.push_back({"Wszystko", Icon::All, Key::F8, [this] {
                                   showAll_.toggle(wanted_.lPokazWszystkie);
                                   aktualizuj();
                               }});
        }
        // After a change of warehouse the query is built anew, since it covers the current
        // warehouse only.
        buttons.push_back(
            {"Spichrz", Icon::Warehouse, Key::F9, [this] { ZmienSpichrz(guarded([this] { aktualizuj(); })); }});
        setButtons(std::move(buttons), Keys::Yes);
        aktualizuj();
        return true;
    }

    void aktualizuj() {
        const Condition services = towar::TOWAR == false;
        // Services are listed whatever their stock: with the flag off, goods with `STAN` 0 are
        // hidden, but a service with `STAN` 0 remains. With the flag on, the empty condition
        // filters nothing.
        const Condition available = wanted_.lPokazWszystkie ? Condition() : services || towar::STAN > 0;
        grid_.setQuery(goodsOfCurrentWarehouse().where(wanted_.lTylkoUslugi ? services : available));
        grid_.setInputFocus();
        setTitle("Wybierz towar" + pickerTitleEnding(wanted_.lPokazWszystkie));
    }

    void nowy() {
        const auto editor = wanted_.lTylkoUslugi ? EdycjaTowarow::nowaUsluga("Nowy towar") : EdycjaTowarow::nowyTowar();
        // There may be no editor to attach to. Once the new item is stored, the cursor moves to it
        // by its row id.
        if (editor) editor->bNaOK = guarded([this](const Row& stored) { grid_.goTo(stored.id()); });
    }

    // A copy, so the dialog can outlive the caller's object and switch `lPokazWszystkie` without
    // changing it.
    WybierzPozycje wanted_;
    ShowAllSwitch showAll_{layoutKey};
    ProstaPrzegladarka grid_;
};

class SettlementList : public PickList {
public:
    SettlementList(std::string_view customer, const std::string& prompt)
        : PickList("Wybierz dokument", withPrompt({780, 440}, prompt)) {
        // The customer is used during construction, so the view need not stay valid while the
        // dialog is open.
        grid_.aktualizuj(customer);
        setGrid(grid_, prompt);
        setButtons({}, Keys::Yes);
    }

private:
    PrzegladarkaRozrachunkow grid_;
};

class InvoiceList : public PickList {
public:
    InvoiceList(std::string_view title, Symbol symbol) : PickList(title, {780, 480}), symbol_(std::move(symbol)) {}

private:
    bool init() override {
        using namespace obrotyd;
        grid_.setColumns({
            {"Faktura", 25, FAKTURA},
            {"Typ", 7, FunkcjeSpichrzu::typDokumentu},
            {"Data\nfaktury", 10, DATA_FAKT},
            {"Kontrahent", 30, NAZWA_SKR},
        });
        if (oFirma().CzyWVAT) grid_.addColumn({"Wartość\nnetto", 16, WARTOSC_D});
        grid_.addColumn({oFirma().CzyWVAT ? "Wartość\nbrutto" : "Wartość", 16, WARTOSC_F});

        // The year field goes into the band, and exists only when the tables are not SQL tables.
        if (byYear_) {
            std::vector<PoleWyboru<int>::Item> years;
            for (const int year : DaneRoczne::DostepneLata()) years.push_back({std::to_string(year), year});
            rok_.setItems(std::move(years));
            rok_.ustawDana(RokKsiegowy());
            // Attached after the starting year is set; the first query comes from the explicit
            // `aktualizuj()` at the end of `init`.
            rok_.bZmiana = [this] { aktualizuj(); };
            form().place("Rok", 10, rok_, {50, bandY(), 100});
        }
        // This dialog is not enlarged for its band, so with the year field the grid shrinks from
        // 425 to 395.
        setGrid(grid_, byYear_);
        setButtons({search(
            grid_,
            {{"Numer faktury", {FAKTURA}}, {"Nazwa skrócona kontrahenta", {NAZWA_SKR}}, {"NIP", {NIP_KOD, NIP}}})});
        aktualizuj();
        return true;
    }

    // The year and the symbol each narrow the query only when they apply; an empty symbol leaves
    // every kind of document in. The cursor then goes to the last row.
    void aktualizuj() {
        Query headers = from(obrotyd::table);
        if (byYear_) headers = headers.where(obrotyd::ROK == rok_.pobierzDana());
        if (!symbol_.empty()) headers = headers.where(obrotyd::SYMBOL == symbol_.text());
        grid_.setQuery(headers);
        grid_.skoczNaKoniec();
    }

    Symbol symbol_;
    bool byYear_ = !xdlIsSqlTable();
    PoleWyboru<int> rok_;
    ProstaPrzegladarka grid_;
};

// Keeps its own copy of the field and returns the text by value, so the result does not depend on
// the row.
auto reading(const Field<std::string>& field) {
    return [field](const Row& row) { return row[field]; };
}

}  // namespace

std::optional<std::string> WybierzPozycje::wybierzKontrahenta(NameChosen bWybierz) const {
    return build<CustomerList>()->choose(reading(klient::NAZWA_SKR), std::move(bWybierz));
}

std::optional<std::string> WybierzPozycje::wybierzGrupeKontrahentow(NameChosen bWybierz) const {
    return build<GroupList>()->choose(reading(klientg::GRUPA_K), std::move(bWybierz));
}

std::optional<GoodsKey> WybierzPozycje::wybierzTowar(std::function<void(const GoodsKey&)> bWybierz) const {
    return build<GoodsList>(*this)->choose(GoodsKey::of, std::move(bWybierz));
}

std::optional<std::string> WybierzPozycje::wybierzRozrachunek(
    std::function<void(const std::string&, const std::string&)> bWybierz, std::string_view customer) const {
    const auto list = build<SettlementList>(customer, cTekst);
    // The empty `NameChosen` sends `choose` down its waiting branch.
    if (!bWybierz) return list->choose(reading(rozrach::NUMER_DOK), NameChosen());
    // `choose` hands its callback a single value, while this one needs the number and the
    // customer, so `chosen` is set directly.
    list->chosen = [bWybierz = std::move(bWybierz)](const Row& row) {
        bWybierz(row[rozrach::NUMER_DOK], row[rozrach::NAZWA_SKR]);
    };
    list->show();
    return std::nullopt;
}

void WybierzPozycje::wybierzFakture(std::function<void(const Row&)> bWybierz, std::string_view title,
                                    const Symbol& symbol) const {
    // The whole row is passed on, so no reading function is needed, and `chosen` is filled in once
    // the window is open.
    open<InvoiceList>(title, symbol)->chosen = std::move(bWybierz);
}

void navigation::pickGoods(bool servicesOnly, std::function<void(const GoodsKey&)> chosen) {
    WybierzPozycje{.lTylkoUslugi = servicesOnly}.wybierzTowar(std::move(chosen));
}

}  // namespace sp
