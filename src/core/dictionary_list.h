#pragma once

#include "platform/ui/edit_window.h"
#include "platform/ui/plan.h"

namespace sp {

/// The list of one of the module's small registers: "Nowy", "Edytuj", a third button and "Usuń" over a whole table.
class DictionaryList : public Plan {
protected:
    DictionaryList(std::string_view title, const Table& table, Size size = {580, 500});

    /// The third button prints unless another is given.
    void setUp(std::vector<Column<Row>> columns, const std::optional<Button>& third = {});

    /// On a blank row for "Nowy".
    virtual std::shared_ptr<OknoEdycji> openEditor(const Row& row) = 0;
    virtual void usun(const Row& row) = 0;

    ProstaPrzegladarka przegladarka_;

private:
    void edytuj(const Row& row);

    const Table& table_;
};

}  // namespace sp
