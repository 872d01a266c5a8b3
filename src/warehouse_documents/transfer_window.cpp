/*
 * Shows a transfer and collects what the MM+ needs besides its lines: number, date, customer,
 * target warehouse and notes. The transfer is held as the window's own copy, and only its notes
 * are edited. On "Wprowadź" the fields are checked, a header row is built from them, and the
 * transfer stores itself under that header.
 */
#include "warehouse_documents/transfer_window.h"

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"

namespace sp {
namespace {

using Line = DokumentMM::Line;

class TransferNotesDialog : public OknoModalne {
public:
    TransferNotesDialog(std::string_view notes, std::function<void(const std::string&)> confirmed)
        : OknoModalne("Uwagi", {400, 280}) {
        form().place(notes_, {10, 45, 380, 220}).ustawDana(notes);
        notes_.setLabel("Uwagi");
        // The text is handed over only on OK, before the dialog goes; cancelling leaves the notes
        // of the transfer as they were.
        addOkCancel([this, confirmed = std::move(confirmed)] {
            confirmed(notes_.pobierzDana());
            destroy();
        });
    }

private:
    PoleOpisu notes_;
};

}  // namespace

PlanMM::PlanMM(DokumentMM transfer)
    : Plan("Przesunięcie międzyspichrzowe", {795, 500}), oDokumentMM_(std::move(transfer)) {}

bool PlanMM::init() {
    placeFields();
    showLines();
    addButtons({
        {"Wprowadź", Icon::Ok, Key::F2, [this] { wstaw(); }},
        {"Notatki", Icon::Notes, Key::None, [this] { notatki(); }},
        {"Anuluj", Icon::Cancel, Key::F10, [this] { anuluj(); }},
    });
    numer_.numeruj();
    kontrahent_.setInputFocus();
    return true;
}

void PlanMM::placeFields() {
    zbiornik_.place("Symbol", 10, symbol_, {110, 70, 60});
    zbiornik_.place("Numer", 240, numer_, {310, 70}).wymagane();
    zbiornik_.place("Data dokumentu", 10, data_, {110, 40});
    zbiornik_.place("Kontrahent", 240, kontrahent_, {310, 40, 325}).wymagane();
    zbiornik_.place("Do spichrzu", 10, spichrz_, {110, 10, 525}).wymagane();
    kontrahent_.pokazRabat();
    kontrahent_.zWizytowka();
    // The grid shows the chosen warehouse in every row, so it must be drawn again when the choice
    // changes.
    spichrz_.bZmiana = [this] { przegladarka_.redraw(); };
    setBand(zbiornik_, 100);
}

void PlanMM::showLines() {
    const int priceDecimals = settings().SpichrzIMPP;
    const int quantityDecimals = settings().IloscIMPP;
    // The ordinal is the distance of the line from the start of the grid's rows, so it holds only
    // while the grid passes references into that storage, not copies. The warehouse shown is the
    // target, not the one the goods left. The VAT column is fixed because receiving stores each
    // line as exempt, whatever code it carries.
    przegladarka_.setColumns({
        {"Lp", 3, [this](const Line& line) { return static_cast<int>(&line - przegladarka_.rows().data()) + 1; }},
        {"Spi", 3, [this](const Line&) { return spichrz_.pobierzDana(); }},
        {"Indeks", 20, [](const Line& line) { return line.goods.index; }},
        {"Cena", 10 + priceDecimals, &Line::price, {.decimals = priceDecimals}},
        {"Ilość", 10 + quantityDecimals, &Line::quantity, {.decimals = quantityDecimals}},
        {"JM", 10, &Line::unit},
        {"Wartość", 16, [](const Line& line) { return line.price * line.quantity; }},
        {"Stawka VAT", 9, [](const Line&) { return "Zwolnione"; }, {.right = true}},
        {"Nazwa", 50, &Line::name},
    });
    przegladarka_.setRows(oDokumentMM_.aTowar);
    setGrid(przegladarka_);
}

// Stops at the first field that fails and points the user to it; the number is validated last.
bool PlanMM::complete() {
    if (kontrahent_.brakWartosci()) return nieprawidlowePole("Proszę podać kontrahenta", kontrahent_);
    if (spichrz_.brakWartosci()) {
        return nieprawidlowePole("Proszę podać spichrz na który ma zostać wprowadzony towar", spichrz_);
    }
    return numer_.waliduj();
}

// The notes become the description of the document. The state is set here because this header does
// not pass through the document entry window.
Row PlanMM::newHeader() const {
    Row header(obrotyd::table);
    numer_.pobierzDana().writeTo(header);
    header[obrotyd::DATA_DOK] = data_.pobierzDana();
    header[obrotyd::STAN] = posting_state::notSubject;
    header[obrotyd::OPIS] = oDokumentMM_.cNotatki;
    kontrahent_.wstawDane(header, true);
    return header;
}

void PlanMM::wstaw() {
    if (!complete()) return;
    // Throws when the transfer is refused or cannot be stored. The window is then not destroyed,
    // and the entered fields are still there for another try.
    oDokumentMM_.receiveAs(newHeader(), spichrz_.pobierzDana());
    destroy();
}

void PlanMM::notatki() {
    open<TransferNotesDialog>(oDokumentMM_.cNotatki,
                              guarded([this](const std::string& notes) { oDokumentMM_.cNotatki = notes; }));
}

}  // namespace sp
