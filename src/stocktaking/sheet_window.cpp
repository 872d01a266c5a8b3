/*
 * Runs the window of a stocktaking, a count sheet or a VAT list, with the mode deciding the
 * buttons, totals and printouts. init() shows the stored sheet; rozpocznij() asks for a new one,
 * and resetuj() prepares it and refreshes the window. In a stocktaking, counts come from the
 * editor, from scanned codes or from the bulk resets, and are written to the sheet's table before
 * the grid is refreshed. PodajDate() and rozlicz() then settle them and close the window.
 * Printing, posting and settlement all work on the grid's query.
 */
#include "stocktaking/sheet_window.h"

#include "core/default_warehouse.h"
#include "data/goods_tables.h"
#include "data/sections.h"
#include "data/settings.h"
#include "lines/goods_picker.h"
#include "navigation/goods.h"
#include "platform/ui/search_window.h"
#include "stocktaking/count_editor.h"
#include "stocktaking/settlement_dialogs.h"
#include "stocktaking/sheet_columns.h"
#include "stocktaking/sheet_printouts.h"
#include "stocktaking/start_dialog.h"
#include "suite/business/barcodes.h"
#include "suite/ledger/entry.h"
#include "suite/registers/customers.h"

namespace sp {
namespace {

// Codes of the ledger's own lists.
constexpr int salesRegister = 1;
constexpr int stockListTransaction = 12;

}  // namespace

// `mode_` is const, so the fallback for a firm without VAT has to be settled here. The base gets
// the name of the requested mode, but showParameters() sets the title again from `mode_` during
// init().
PlanArkuszaInwentaryzacyjnego::PlanArkuszaInwentaryzacyjnego(SheetMode mode)
    : Plan(sheetName(mode), {800, 500}),
      mode_(mode == SheetMode::VatList && !oFirma().CzyWVAT ? SheetMode::CountSheet : mode) {}

bool PlanArkuszaInwentaryzacyjnego::init() {
    // Entered before the sheet is read or written, and held until closing() resets it.
    section_ = SekcjaSieciowa::wejdz(stocktakingSection);
    parameters_ = SheetParameters::stored(mode_);

    addButtons(buttons());
    if (mode_ == SheetMode::Stocktaking) {
        // Comes before the grid gets its query, so the first display already has the filled
        // prices.
        fillCountedPrices();
        ramka().rozmiesc(5);
        przegladarka_.itemSelected = [this] { edycja(); };
        if (!Opcje().tabelaBezKoloru) przegladarka_.colorBlock = differenceColors;
    } else {
        // Only the two modes without counting show totals. showTotals() may still set both fields
        // in a stocktaking, where they are not part of the frame.
        ramka().addTotal("Wartość netto", razem_);
        if (mode_ == SheetMode::VatList) ramka().addTotal("Wartość VAT", vat_);
        razem_.disable();
        vat_.disable();
        showTotals(SheetTotals::of(from(sheetTable(mode_))));
    }
    przegladarka_.setColumns(sheetColumns(mode_));
    przegladarka_.setQuery(sheetRows(mode_));
    setGrid(przegladarka_);
    showParameters();
    return true;
}

std::vector<Button> PlanArkuszaInwentaryzacyjnego::buttons() {
    const bool counting = mode_ == SheetMode::Stocktaking;
    const Action obroty =
        przegladarka_.onCurrent([](const Row& row) { navigation::showTurnoverHistory(GoodsKey::of(row)); });
    const Action wyszukaj = [this] {
        OknoSzukania::open(przegladarka_, {{"Indeks", {sheet::INDEX}}, {"Nazwa", {sheet::NAZWA}}});
    };
    // Each button is paired with whether the current mode offers it. The order here is the order
    // on the screen.
    const std::pair<bool, Button> offered[] = {
        {true, {"Utwórz", Icon::Run, Key::F2, [this] { rozpocznij(); }}},
        {counting, {"Dodaj", Icon::Add, Key::None, [this] { nowy(); }}},
        {counting, {"Zmień", Icon::Edit, Key::F3, [this] { edycja(); }}},
        {true, {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }}},
        {counting, {"Rozlicz", Icon::Calculate, Key::None, [this] { PodajDate(); }}},
        {counting, {"Przywróć", Icon::Undo, Key::None, [this] { przywroc(); }}},
        {counting, {"Wyzeruj", Icon::Clear, Key::None, [this] { wyzeruj(); }}},
        {mode_ == SheetMode::VatList, {"Księguj", Icon::Post, Key::None, [this] { ksieguj(); }}},
        {true, {"Obroty", Icon::Turnover, Key::None, obroty}},
        {true, {"Wyszukaj", Icon::Search, Key::F6, wyszukaj}},
        {true, {"Spichrz", Icon::Warehouse, Key::F9, [this] { ZmienSpichrz(guarded([this] { rozpocznij(); })); }}},
    };
    std::vector<Button> shown;
    for (const auto& [inMode, button] : offered) {
        if (inMode) shown.push_back(button);
    }
    return shown;
}

// Must run after `parameters_` changes, as the title, `scope_` for the printouts and the state of
// the warehouse button all derive from it. The button is off while the sheet covers all
// warehouses.
void PlanArkuszaInwentaryzacyjnego::showParameters(const std::optional<std::string>& warehouseName) {
    scope_ = parameters_.describe(mode_, warehouseName);
    setTitle(sheetName(mode_) + (mode_ == SheetMode::VatList ? " " + scope_ : " [" + scope_ + "]"));
    ramka()["Spichrz"].enable(!parameters_.allWarehouses);
}

void PlanArkuszaInwentaryzacyjnego::showTotals(const SheetTotals& totals) {
    razem_.ustawDana(totals.net);
    vat_.ustawDana(totals.vat);
}

// Gives rows without a counted price their book price. Otherwise hasDifferences() would report
// each of them as a difference, and the filled printout would value their counts at 0. A counted
// price set to 0 is therefore replaced at the next opening if the book price is not 0.
void PlanArkuszaInwentaryzacyjnego::fillCountedPrices() {
    using namespace remanent;
    // Rows whose book price is 0 are left out, as copying it would change nothing and they would
    // be found again at each opening.
    const Query unpriced = from(table).where(CENA_S == 0 && CENA != 0);
    const std::int64_t count = unpriced.count();
    if (count == 0) return;
    OknoPostepu progress(count, "Trwa przygotowanie arkusza");
    updateAll(unpriced, [&](Row& row) {
        row[CENA_S] = row[CENA];
        progress.zrob();
    });
}

void PlanArkuszaInwentaryzacyjnego::rozpocznij() {
    open<SheetStartDialog>(mode_, guarded([this](const SheetRequest& request) { resetuj(request); }));
}

// The sheet is prepared first, then the parameters are taken over, and the grid is refreshed last,
// so that it shows the new rows from the top.
void PlanArkuszaInwentaryzacyjnego::resetuj(const SheetRequest& request) {
    showTotals(prepareSheet(mode_, request));
    parameters_ = request.parameters;
    showParameters(settings().cDomyslnySpichrzNazwa);
    // A sheet without goods leaves the warehouse column as it was.
    if (request.goods) przegladarka_.showColumn(sheetWarehouseColumn, parameters_.allWarehouses);
    przegladarka_.refreshAll();
    przegladarka_.setPosition(0);
}

// Choosing an item adds it and opens its count at once; leaving the picker without a choice edits
// the current row instead.
void PlanArkuszaInwentaryzacyjnego::nowy() {
    using enum PickerColumn;
    open<OknoWyboruTowaru>(GoodsPickerSetup{
        .layoutKey = "PlanArkuszaInwentaryzacyjnegoDodajTowar",
        .modal = true,
        .prices = {.date = parameters_.date},
        .columns = {Index, Name, Available, Unit, Ean, Vat},
        .buttons = {PickerButton::New, PickerButton::Edit, PickerButton::Search, PickerButton::Warehouse},
        .chosen = guarded([this](const GoodsKey& goods) {
            // Has to come before edycja(), which opens whichever row is current.
            wstawTowar(goods);
            edycja();
        }),
        .chosenNothing = guarded([this] { edycja(); }),
    });
}

// Writes only the key of the goods. The name stays empty, and the printout takes it from the
// register.
void PlanArkuszaInwentaryzacyjnego::wstawTowar(const GoodsKey& goods) {
    Row row(sheetTable(mode_));
    goods.writeTo(row);
    const RowId added = append(std::move(row)).id();
    // The refresh brings the new row into the grid, so that goTo can find it by its id.
    przegladarka_.refreshAll();
    przegladarka_.goTo(added);
}

// Does nothing when no row is current, as in an empty sheet.
void PlanArkuszaInwentaryzacyjnego::edycja() {
    if (auto row = przegladarka_.current()) open<EdycjaRemanentu>(std::move(*row));
}

// Finds the item by its registered code, moves the grid to it and, in a stocktaking, raises its
// count. The scan 2712345015004 looks up 2712345000000 and adds 1.5; a code that carries no
// quantity adds 1. Repeated scans add up. In the other modes a scan only moves the grid, and on an
// empty grid it is ignored.
bool PlanArkuszaInwentaryzacyjnego::barcode(const std::string& code) {
    if (przegladarka_.jestPusta()) return true;
    const std::string registered = CzytnikKodowKreskowych::normalizeEmbeddedBarcode(code);
    const std::string notFound = "Nie odnaleziono pozycji o kodzie " + registered;
    const auto goods = from(towar::table).where(towar::EAN13 == registered).first();
    if (!goods) {
        niepowodzenie(notFound);
    } else if (!przegladarka_.seek(GoodsKey::of(*goods).matches())) {
        niepowodzenie(notFound + " w obecnym zestawieniu");
    } else if (const auto row = przegladarka_.current(); row && mode_ == SheetMode::Stocktaking) {
        update(*row, [&](Row& counted) { counted[sheet::ILOSC_S] += CzytnikKodowKreskowych::getCountEmbedded(code); });
        przegladarka_.refreshAll();
    }
    return true;
}

void PlanArkuszaInwentaryzacyjnego::przywroc() {
    if (!pytanie("Czy chcesz przywrócić wszystkie stwierdzone stany do stanów początkowych?")) return;
    // With counts and prices back at the book values no difference is left, so PodajDate() refuses
    // a settlement of differences until something is counted.
    setAllCounts([](const Row& row) { return row[sheet::ILOSC]; });
}

void PlanArkuszaInwentaryzacyjnego::wyzeruj() {
    if (!pytanie("Czy chcesz wyzerować wszystkie stwierdzone stany do stanu początkowego?")) return;
    setAllCounts([](const Row&) { return Decimal(); });
}

// Also puts the counted prices back to the book prices, so both resets discard prices entered by
// hand. It writes to the whole table of the mode, not just the current row.
void PlanArkuszaInwentaryzacyjnego::setAllCounts(const std::function<Decimal(const Row&)>& count) {
    updateAll(from(sheetTable(mode_)), [&](Row& row) {
        row[sheet::ILOSC_S] = count(row);
        row[sheet::CENA_S] = row[sheet::CENA];
    });
    przegladarka_.refreshAll();
}

bool PlanArkuszaInwentaryzacyjnego::hasDifferences() const {
    using namespace sheet;
    const OknoOczekiwania wait("Trwa zbieranie danych.");
    // A changed price is a difference even where the quantities agree.
    return from(sheetTable(mode_)).where(ILOSC != ILOSC_S || CENA != CENA_S).exists();
}

void PlanArkuszaInwentaryzacyjnego::PodajDate(SettlementForm form) {
    // Only the settlement of differences requires one; any other form goes straight to the
    // question.
    if (form == SettlementForm::Differences && !hasDifferences()) {
        niepowodzenie(
            "Wstaw ilość stwierdzonego towaru do odpowiednich komórek arkusza. Czynność tę można wykonać korzystając z "
            "przycisku \"Zmień\". Po wykonaniu tej czynności ponów próbę rozliczenia spisu z natury.");
        return;
    }
    if (!pytanie("Czy chcesz teraz rozliczyć inwentaryzację?")) return;
    askSettlementDate(form, guarded([this, form](Date date) { rozlicz(form, date); }));
}

void PlanArkuszaInwentaryzacyjnego::rozlicz(SettlementForm form, Date date) {
    if (form == SettlementForm::Differences && pytanie("Czy chcesz wydrukować wypełniony arkusz spisowy?")) {
        printCounts(true);
    }
    // The window may have been closed while the question or the preview was up, and then nothing
    // is settled.
    if (closed()) return;
    // Settled while the window and its query still exist. The report after destroy() uses only the
    // local outcome and the form.
    const StocktakingOutcome outcome = settleStocktaking(przegladarka_.query(), form, date);
    destroy();
    reportSettlement(form, outcome);
}

// Opens the entry for the user to complete rather than storing it. Its amounts come from
// amountsByRate over the same query as the printed VAT table, so the two agree.
void PlanArkuszaInwentaryzacyjnego::ksieguj() {
    Wpis entry{
        .numerDokumentu = "SPIS Z NATURY DLA CELÓW VAT",
        .data = parameters_.date,
        .dataKsiegowania = parameters_.date,
        .kontrahent = PlanKlientowSpecjalnych::pobierz(PlanKlientowSpecjalnych::vatPosting),
        .typTransakcji = stockListTransaction,
        .rejestr = salesRegister,
        .moznaZmienicRodzajRejestru = false,
        .kolumnaPKPiR = 0,
        .moznaZmienicKolumnePKPiR = false,
        .kwoty = amountsByRate(przegladarka_.query()),
        .niePodlegaRozliczeniu = true,
    };
    open<EdycjaWpisu>("Księgowanie spisu z natury do celów VAT", std::move(entry));
}

void PlanArkuszaInwentaryzacyjnego::drukuj() {
    if (mode_ == SheetMode::VatList) return drukujMArkuszDlaCelowVat(przegladarka_.query(), scope_);
    if (mode_ == SheetMode::CountSheet) return drukujMArkusz(przegladarka_.query(), scope_);
    // A stocktaking has two printouts, so the user chooses between the blank sheet and the one
    // with counts.
    popUpMenu({
        {"Niewypełniony arkusz spisowy", guarded([this] { printCounts(false); })},
        {"Wypełniony arkusz spisowy", guarded([this] { printCounts(true); })},
    });
}

void PlanArkuszaInwentaryzacyjnego::printCounts(bool filled) {
    drukujMRemanent(przegladarka_.query(), scope_, filled);
}

}  // namespace sp
