/*
 * Copies an order or an offer in three stages: a dialog collects the terms, a new entry window
 * stores a header made from them, and the source's lines are appended under the new header's key.
 * The dialog hands over its result in `chosen`, and the entry window passes its stored header to
 * copyLines. The source is only read.
 */
#include "orders/cloning.h"

#include "data/lookups.h"
#include "data/order_tables.h"
#include "suite/business/currency.h"
#include "suite/business/prices.h"

namespace sp {
namespace {

class CloneDialog : public OknoModalne {
public:
    CloneDialog(std::string_view title, const SymbolGroup& offered, const Row& source)
        : OknoModalne(title, {440, 170}),
          symbol_(offered.members()),
          gross_(source[header::CENA_BRT]),
          paymentForm_(source[header::ZAPLATA]) {
        symbol_.ustawZawartosc(source[header::SYMBOL]);
        kontrahent_.wczytaj(source);
        waluta_.ustawDana(source[header::WALUTA]);
        transakcja_.ustawTypTransakcji(source[header::TYP_FAKT]);
    }

    // Stays empty unless accept() runs, which is how the caller tells a confirmed dialog from a
    // cancelled one.
    std::optional<OrderTerms> chosen;

private:
    bool init() override {
        FormColumn column = form().column({10, 135}, 110);
        column.add("Symbol dokumentu", symbol_, 50)
            .setHint("Wybierz symbol dokumentu, który chcesz aby został wygenerowany na podstawie dokumentu");
        column.add("Kontrahent", kontrahent_, 300).wymagane();
        kontrahent_.zWizytowka();
        column.add("Waluta", waluta_, 60);
        column.add("Transakcja", transakcja_, 205);
        addOkCancel([this] { accept(); });
        button("OK").setHint("Naciśnij jeśli chcesz utworzyć wybrany dokumentu");
        button("Anuluj").setHint("Naciśnij jeśli nie chcesz tworzyć dokumentu");

        symbol_.bZmiana = [this] { offerTransactionsOfSymbol(); };
        // Called once by hand, because the handler above runs only on later changes and the list
        // must already suit the source's symbol.
        offerTransactionsOfSymbol();
        return true;
    }

    void offerTransactionsOfSymbol() {
        // The type is remembered and set again, since switching the register changes the list it
        // is chosen from.
        const int type = transakcja_.pobierzTypTransakcji();
        transakcja_.ustawRodzajRejestru(symbol_.pobierzZawartosc() == "ZD" ? VatRegister::Purchase : VatRegister::Sale);
        transakcja_.ustawTypTransakcji(type);
    }

    void accept() {
        // Leaving before `chosen` is set keeps the dialog open for a correction.
        if (kontrahent_.brakWartosci()) {
            nieprawidlowePole("Proszę wypełnić pole kontrahenta", kontrahent_);
            return;
        }
        chosen = OrderTerms{
            .symbol = symbol_.pobierzZawartosc(),
            .customer = kontrahent_.pobierzDana(),
            .customerData = kontrahent_.pobierzDaneKontrahenta(),
            .transactionType = transakcja_.pobierzTypTransakcji(),
            .currency = waluta_.pobierzDana(),
            .gross = gross_,
            .paymentForm = paymentForm_,
        };
        destroy();
    }

    PoleZwijane symbol_;
    PoleKlienta kontrahent_;
    PoleWaluty waluta_;
    PoleTypuTransakcji transakcja_;
    // This and the payment form have no field in the dialog; they pass from the source to the
    // terms unchanged.
    bool gross_;
    std::string paymentForm_;
};

/// What the line's item costs on an order of the other kind, in that order's currency.
Decimal priceOn(const Row& order, const Row& line) {
    using namespace zamowd;
    const GoodsKey goods = GoodsKey::of(line);
    const int vatCode = line[zamowt::STAWKAVAT];
    // The order passed in is the copy, so "ZD" means a purchase price, and any other symbol a sale
    // price for the copy's customer as of today.
    const Decimal price = order[SYMBOL] == "ZD" ? FunkcjeSpichrzu::cenaZakupu(goods, vatCode, order[CENA_BRT])
                                                : FunkcjeSpichrzu::cenaSprzedazy(order[NAZWA_SKR], goods, vatCode,
                                                                                 order[CENA_BRT], today());
    return Kursy::przeliczOdwrotnieCene(price, order[KURS], order[WALUTA]);
}

void copyLines(const DocumentKey& source, const Row& header) {
    const DocumentKey copy = DocumentKey::of(header);
    std::vector<Row> lines = linesOf(source).all();
    for (Row& row : lines) {
        copy.writeTo(row);
        // A copy from "ZO" to "ZD" gets new prices, while one from "ZO" to "ZO" keeps those of the
        // source. The row already has the copy's key here, but its goods are still the source's.
        if (copy.symbol != source.symbol) row[line::CENA] = priceOn(header, row);
    }
    appendAll(lines);
}

}  // namespace

bool cloneOrderOrOffer(const DocumentKey& source, std::string_view title, const SymbolGroup& offered,
                       const std::function<std::shared_ptr<OrderEntryWindow>()>& openNew) {
    const std::optional<Row> header = findHeader(source);
    const auto dialog = header ? build<CloneDialog>(title, offered, *header) : nullptr;
    if (!dialog) return false;
    // Blocks until the dialog closes; before that `chosen` says nothing.
    dialog->wait();
    const auto window = dialog->chosen ? openNew() : nullptr;
    if (!window) return false;

    // The terms must be in the fields before storeHeader, which makes the header from them.
    window->ustawWarunki(*dialog->chosen);
    const bool stored = window->storeHeader([&](const Row& copy) {
        copyLines(source, copy);
        return true;
    });
    // The lines were appended without the window's knowledge, so it has to load them.
    if (stored) window->refresh();
    return stored;
}

}  // namespace sp
