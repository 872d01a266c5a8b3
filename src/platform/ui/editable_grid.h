#pragma once

#include "platform/ui/fields.h"
#include "platform/ui/grid.h"

namespace sp {

/// Lays the field over the current cell of the column. `load` shows a row, by its index, and `store` writes it back.
void attachCellEditor(MemoryGrid& grid, std::string_view column, Pole& editor, std::function<void(int)> load,
                      std::function<void(int)> store);

/// A fixed set of rows whose cells are edited in place. The arrows, Enter and the page keys go from cell to cell, and
/// `rows()` holds an edit as soon as its field has committed it.
///
///     rules_.edytuj<PoleKontaKsiegowego>("Rozrachunki", &Rule::settlementAccount);
template <class R>
class PrzegladarkaEdytowalna : public Przegladarka<R> {
public:
    /// Makes a column editable with a field of this class; further arguments go to the field's constructor.
    template <class Input, class T, class... Arguments>
    Input& edytuj(std::string_view column, T R::*member, Arguments&&... arguments) {
        auto made = std::make_unique<Input>(std::forward<Arguments>(arguments)...);
        Input& input = *made;
        editors_.push_back(std::move(made));
        attachCellEditor(
            *this, column, input, [this, &input, member](int index) { input.ustawDana(this->rows()[index].*member); },
            [this, &input, member](int index) {
                R row = this->rows()[index];
                if (row.*member == input.pobierzDana()) return;
                row.*member = input.pobierzDana();
                this->replace(index, std::move(row));
                if (bZmiana) bZmiana();
            });
        return input;
    }

    /// The user has changed a cell.
    Action bZmiana;

private:
    std::vector<std::unique_ptr<Pole>> editors_;
};

}  // namespace sp
