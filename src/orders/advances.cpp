/*
 * Runs the window that lists one order's advances and adds, edits, invoices and deletes them. An
 * operation on an existing advance passes through onAdvance, which reads the row again by its id,
 * hands the stored version to the method and then reloads the list. A new advance takes another
 * path: it starts as an unsaved row with the order's key, and the editor reports back through
 * bNaOK. The order's key is the only state the steps share.
 */
#include "orders/advances.h"

#include "data/lookups.h"
#include "data/order_tables.h"
#include "invoices/advance_invoice.h"
#include "orders/advance_editor.h"
#include "orders/advance_rules.h"
#include "orders/advances_grid.h"
#include "platform/ui/dialogs.h"

namespace sp {
namespace {

class AdvancesWindow : public OknoModalne {
public:
    explicit AdvancesWindow(DocumentKey order) : OknoModalne("Zaliczki", {730, 350}), order_(std::move(order)) {}

private:
    bool init() override {
        form().place(przegladarka_, {10, 50, 710, 290});
        przegladarka_.itemSelected = onAdvance(&AdvancesWindow::edytujZaliczke);
        addButtons({
            {"Nowy", Icon::New, Key::F2, [this] { nowaZaliczka(); }},
            {"Edytuj", Icon::Edit, Key::F4, przegladarka_.itemSelected},
            {"Fakturuj", Icon::Invoice, Key::F6, onAdvance(&AdvancesWindow::fakturujZaliczke)},
            {"Usuń", Icon::Delete, Key::F8, onAdvance(&AdvancesWindow::usunZaliczke)},
        });
        rememberLayout("NoweZamowienieZaliczki");
        przegladarka_.setInputFocus();
        return true;
    }

    // The editor is still open when edytujZaliczke returns, so the reload in onAdvance comes too
    // early to show its changes; this one catches them.
    void focusRegained() override { przegladarka_.aktualizuj(order_); }

    /// Hands on the current advance as it is stored now. One that has left the order only refreshes the list.
    Action onAdvance(void (AdvancesWindow::*action)(const Row&)) {
        return przegladarka_.onCurrent([this, action](const Row& shown) {
            if (const std::optional<Row> advance = advancesOf(order_).withId(shown.id()).first()) {
                (this->*action)(*advance);
            }
            // The action may have closed the window, as fakturujZaliczke does after making an
            // invoice.
            if (!closed()) przegladarka_.aktualizuj(order_);
        });
    }

    void nowaZaliczka() {
        // Asked before the editor opens, so that nobody fills in an advance for a realised order.
        requireOpenForAdvances(requireHeader(order_));
        Row advance(zaliczk::table);
        order_.writeTo(advance);
        // No editor means that it did not open, and there is nothing to connect.
        if (const auto editor = open<EdycjaZaliczki>(std::move(advance))) {
            editor->bNaOK = guarded([this] {
                // The reload must come before the search, which would otherwise miss the new row.
                // The row is found by its id, so its place in the grid does not matter.
                przegladarka_.aktualizuj(order_);
                // The new advance is the order's last.
                const std::vector<Row>& advances = przegladarka_.rows();
                if (advances.empty()) return;
                przegladarka_.seek([newest = advances.back().id()](const Row& shown) { return shown.id() == newest; });
            });
        }
    }

    void edytujZaliczke(const Row& advance) {
        requireUninvoiced(advance);
        open<EdycjaZaliczki>(advance);
    }

    void fakturujZaliczke(const Row& advance) {
        // An invoice whose header was deleted counts as none, and the advance can then be invoiced
        // again. The window stays open if no invoice is made.
        if (const std::optional<Row> invoice = storedInvoiceOf(advance)) {
            powiadomienie("Dla wybranej zaliczki wystawiono już fakturę zaliczkową " +
                          DocumentKey::of(*invoice).fullNumber() + ".");
        } else if (FakturaZaliczkowa::utworz(advance)) {
            destroy();
        }
    }

    void usunZaliczke(const Row& advance) {
        // Unlike editing, deletion is allowed for an invoiced advance, after a stronger question.
        const std::optional<Row> invoice = storedInvoiceOf(advance);
        const std::string question =
            invoice ? "Do wybranej zaliczki została wystawiona faktura zaliczkowa " +
                          DocumentKey::of(*invoice).fullNumber() +
                          ". Podczas usuwania zaliczki faktura nie zostanie usunięta. Czy chcesz kontynuować?"
                    : "Czy chcesz usunąć zaliczkę?";
        // The lock is taken only after the answer, so it does not hold up other workstations while
        // the question waits.
        if (pytanie(question)) remove(lockAdvance(advance));
    }

    DocumentKey order_;
    PrzegladarkaZaliczek przegladarka_;
};

}  // namespace

void zaliczki(const std::optional<DocumentKey>& order) {
    if (!order) {
        niepowodzenie("Należy wprowadzić dane zamówienia przed wprowadzeniem zaliczek.");
    } else if (order->symbol != "ZO") {
        niepowodzenie("Obecnie zaliczki są obsługiwane tylko dla zamówień od odbiorców.");
    } else {
        open<AdvancesWindow>(*order);
    }
}

}  // namespace sp
