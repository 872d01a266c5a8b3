/*
 * Builds the grid and the buttons that the register windows share. A derived window calls `setUp`
 * and supplies `openEditor` and `usun`; the grid is refreshed here after an OK in the editor and
 * after a deletion.
 */
#include "core/dictionary_list.h"

namespace sp {

DictionaryList::DictionaryList(std::string_view title, const Table& table, Size size)
    : Plan(title, size), table_(table) {}

void DictionaryList::setUp(std::vector<Column<Row>> columns, const std::optional<Button>& third) {
    przegladarka_.setColumns(std::move(columns));
    przegladarka_.setQuery(from(table_));
    // Set before the buttons, because "Edytuj" takes a copy of this handler.
    przegladarka_.itemSelected = przegladarka_.onCurrent([this](const Row& row) { edytuj(row); });
    setGrid(przegladarka_);
    addButtons({
        {"Nowy", Icon::New, Key::F2, [this] { edytuj(Row(table_)); }},
        {"Edytuj", Icon::Edit, Key::F4, przegladarka_.itemSelected},
        third.value_or(Button{"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }}),
        {"Usuń", Icon::Delete, Key::F8, przegladarka_.onCurrent([this](const Row& row) {
             usun(row);
             przegladarka_.refreshAll();
         })},
    });
}

void DictionaryList::edytuj(const Row& row) {
    if (const auto editor = openEditor(row)) {
        editor->bNaOK = guarded([this](const Row& stored) {
            // A new row is in the grid only after the refresh, so `goTo` has to follow.
            przegladarka_.refreshAll();
            przegladarka_.goTo(stored.id());
        });
    }
}

}  // namespace sp
