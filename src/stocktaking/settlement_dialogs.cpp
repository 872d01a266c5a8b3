/*
 * Asks for the date before a stocktaking is settled and shows the result afterwards. DateDialog
 * checks the day, closes and passes it to the callback, which carries on from there.
 * reportSettlement first names the refused lines in a message, then opens Summary, a grid of the
 * documents with a print button for each symbol that the chosen form can produce.
 */
#include "stocktaking/settlement_dialogs.h"

#include "data/settings.h"
#include "goods/goods_texts.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"
#include "suite/business/document_texts.h"
#include "suite/printing/amounts.h"
#include "suite/printing/printing.h"

namespace sp {
namespace {

using Document = StocktakingOutcome::Document;

class DateDialog : public OknoModalne {
public:
    DateDialog(SettlementForm settled, std::function<void(Date)> confirmed)
        : OknoModalne("Podaj datę rozliczenia", {250, 85}), confirmed_(std::move(confirmed)) {
        form().place("Data", 10, date_, {100, 55}).ustawDana(ostatniDzienRoku(RokKsiegowy()));
        date_.setHint(settled == SettlementForm::Differences
                          ? "Wprowadź dzień, na który mają zostać utworzone rozliczające dokumenty PW i RW"
                          : "Wprowadź dzień, na który ma zostać utworzony dokument BO");
        addOkCancel([this] { confirm(); });
        button("OK").setHint("Naciśnij, jeśli chcesz rozliczyć inwentaryzację teraz.");
        button("Anuluj").setHint("Naciśnij, jeśli rezygnujesz z rozliczenia inwentaryzacji.");
        date_.setInputFocus();
    }

private:
    void confirm() {
        const Date date = date_.pobierzDana();
        // The whole accounting year is allowed, not just its last day, which is only the proposal.
        // For 2025, both 31.12.2024 and 01.01.2026 are turned back, and the dialog stays open for
        // another try.
        if (date.year() != RokKsiegowy()) {
            nieprawidlowePole("Inwentaryzacji nie będzie można rozliczyć w dacie " + date.toString() +
                                  ". Zmień datę najpóźniej na " + ostatniDzienRoku(RokKsiegowy()).toString() + ".",
                              date_);
            return;
        }
        // The date is already a local copy, so closing the dialog first does not lose it, and
        // whatever the callback opens does not appear beside it.
        destroy();
        confirmed_(date);
    }

    std::function<void(Date)> confirmed_;
    PoleDaty date_;
};

class Summary : public OknoModalne {
public:
    Summary(SettlementForm settled, std::vector<Document> documents)
        : OknoModalne("Podsumowanie sporządzenia spisu z natury", {440, 180}) {
        grid_.setColumns({
            {"Dokument", 20, [](const Document& document) { return FunkcjeSpichrzu::pelenNumer(document.key); }},
            {"Wartość dokumentu", 16, &Document::net},
        });
        // The rows must be in the grid before the buttons are made, because printButton looks for
        // its document there.
        grid_.setRows(std::move(documents));
        form().place(grid_, {10, 45, 420, 125});

        const Button ok{"OK", Icon::Ok, Key::None, [this] { destroy(); }};
        const std::vector<Button> buttons =
            settled == SettlementForm::Differences
                ? std::vector{ok, printButton("Drukuj RW", "RW"), printButton("Drukuj PW", "PW")}
                : std::vector{ok, printButton("Drukuj BO", "BO")};
        addButtons(buttons);
        // Buttons are found by caption, so this has to follow addButtons, and the captions must
        // differ. When only a PW was made, "Drukuj RW" has no action and is disabled.
        for (const Button& each : buttons) button(each.caption).enable(static_cast<bool>(each.action));
        button("OK").setInputFocus();
    }

private:
    /// Without an action when no such document was made.
    Button printButton(std::string caption, const Symbol& symbol) const {
        Button made{std::move(caption), Icon::Print};
        for (const Document& document : grid_.rows()) {
            // The action holds its own copy of the key and does not depend on the grid's row. A
            // settlement makes at most one document of each symbol, so there is no choice between
            // several.
            if (document.key.symbol == symbol) made.action = [key = document.key] { drukujMDokumentKonkretny(key); };
        }
        return made;
    }

    Przegladarka<Document> grid_;
};

}  // namespace

void askSettlementDate(SettlementForm form, std::function<void(Date)> confirmed) {
    open<DateDialog>(form, std::move(confirmed));
}

void reportSettlement(SettlementForm form, const StocktakingOutcome& outcome) {
    if (!outcome.refused.empty()) {
        std::string message =
            "Nie rozliczono poniższych pozycji, ponieważ ich dostępny stan jest niewystarczający albo nie ma ich w "
            "kartotece towarów:";
        for (const SettlementLine& line : outcome.refused) {
            // This is the quantity of the refused line, not the one counted: 10 booked and 8
            // counted at the same price are reported as 2.
            message +=
                "\n" + goodsText(line.goods) + ", ilość " + printing::quantityText(line.quantity, stockDecimals());
        }
        niepowodzenie(message);
    }
    // Opens even when no document was made; the grid is then empty and the print buttons are
    // disabled.
    open<Summary>(form, outcome.documents);
}

}  // namespace sp
