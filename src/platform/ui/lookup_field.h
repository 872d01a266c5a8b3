#pragma once

#include "platform/ui/edit_window.h"
#include "platform/ui/grid.h"

namespace sp {

/// A field whose value is the key of a row of another table: typed with completion, or picked from a list that also
/// adds and edits rows. `bZmiana` fires when the user picks a row or clears the field. A typed text that is no key
/// opens the list at the nearest row; a value set from code is kept even when no row has it.
class PolePrzegladarki : public Pole {
public:
    struct Source {
        std::string title;
        /// Asked each time, so that it may follow the settings.
        std::function<Query()> rows;
        Field<std::string> key;
        std::vector<Column<Row>> columns;
        /// Opens the editor on a blank row ("Nowy") or on the current one ("Edytuj"); without it, no such buttons.
        std::function<std::shared_ptr<OknoEdycji>(Row)> edit;
    };

    explicit PolePrzegladarki(Source source);

    void ustawDana(std::string_view key);
    std::string pobierzDana() const;
    /// The chosen row, read afresh; a blank row when there is none.
    Row rekord() const;
    bool brakWartosci() const override;
};

}  // namespace sp
