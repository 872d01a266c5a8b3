/*
 * Supplies the parts from which a register of realisable documents is put together: columns,
 * closing filter criteria, buttons and the colouring of rows that are due. A derived register
 * calls them from its own init and places its own columns and criteria around them. The entry
 * window is reached through one function pointer, given at construction, and the request passed to
 * it tells a preview, an edit and a new document apart.
 */
#include "orders/realisable_register.h"

#include "data/settings.h"
#include "platform/storage/storage.h"
#include "registers/criteria.h"

namespace sp {
namespace {

using namespace header;

// The day itself already counts: a row due on the 10th is plain on the 9th and red on the 10th,
// unless realised.
RowColors overdueInRed(const Row& row) {
    if (row[ZREALIZ] || row[TERMIN] > today()) return {};
    return {.background = Color{217, 83, 79}};
}

}  // namespace

// The row handler captures the parameter, not openEntryWindow_, because the base is constructed
// before that member is set. It opens a preview; editing goes through editButton.
RealisableRegister::RealisableRegister(std::string_view title, const Table& headers, OpenEntryWindow openEntryWindow)
    : HeaderRegister(title, {895, 500}, headers,
                     [openEntryWindow](const Row& row) {
                         openEntryWindow({EntryMode::Preview, DocumentKey::of(row)});
                     }),
      openEntryWindow_(openEntryWindow) {
    if (!Opcje().tabelaBezKoloru) przegladarka_.colorBlock = overdueInRed;
}

columns::List RealisableRegister::leadingColumns(const std::string& noun, std::string customersNumber) {
    return {
        columns::documentNumber("Numer\n" + noun),  {"Data\n" + noun, 10, DATA_DOK},    columns::customer(25),
        {std::move(customersNumber), 30, NR_ZAM_K}, {"Termin\nrealizacji", 10, TERMIN},
    };
}

columns::List RealisableRegister::valueAndStateColumns() {
    // Only the heading depends on the VAT setting; the field shown is WARTOSC_D in both cases.
    return {
        {oFirma().CzyWVAT ? "Wartość\nnetto" : "Wartość", 16, WARTOSC_D},
        // Its heading keeps to the second line, beside the value's.
        {"\nWaluta", 3, WALUTA},
        {"Zrealizowano", 2, ZREALIZ},
    };
}

void RealisableRegister::addStateAndPeriods(std::string_view stateCaption, std::string_view dateHeading) {
    filtr_.addChoice(stateCaption, {{"zrealizowane", ZREALIZ == true}, {"nie zrealizowane", ZREALIZ == false}});
    criteria::period(filtr_, dateHeading, DATA_DOK, true);
    criteria::period(filtr_, "Termin realizacji", TERMIN);
}

Button RealisableRegister::newButton() {
    return {"Nowy", Icon::New, Key::F2, [this] { openEntryWindow_({}); }};
}

Button RealisableRegister::editButton() {
    return {"Edytuj", Icon::Edit, Key::F4, onKey([this](const DocumentKey& key) {
                openEntryWindow_({EntryMode::Edit, key});
            })};
}

// Only the key is passed on, so the operation does not rely on the row's other fields. The bool
// that some operations return is dropped by the void signature.
Action RealisableRegister::onKey(std::function<void(const DocumentKey&)> operation) {
    return onDocument([operation = std::move(operation)](const Row& row) { operation(DocumentKey::of(row)); });
}

Condition RealisableRegister::listed() const {
    if (!xdlIsSqlTable()) return {};
    // Goes by the document date, so an order dated in one year and due in the next is listed in
    // the first.
    return between(DATA_DOK, pierwszyDzienRoku(RokKsiegowy()), ostatniDzienRoku(RokKsiegowy()));
}

}  // namespace sp
