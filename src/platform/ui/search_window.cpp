/*
 * Asks the user for a text and moves a grid to the next row that contains it. One dialog serves
 * two kinds of grid: each opener hands it the captions to choose from and a callback that finds
 * and selects the row, so the dialog itself knows nothing of queries or cells. The number of the
 * chosen caption is also the index into `places`, so both lists must keep the same order. Both
 * callbacks hold the grid by reference, and the dialog checks that its widget still exists before
 * calling them.
 */
#include "platform/ui/search_window.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid/grid_impl.h"
#include "platform/values/text.h"

namespace sp {
namespace {

class SearchDialog : public OknoModalne {
public:
    /// Goes to the next row that holds the text in that place, round the end; false when no row does.
    using FindNext = std::function<bool(int place, const std::string& text)>;

    SearchDialog(const Grid& grid, const std::vector<std::string>& places, FindNext findNext)
        : OknoModalne("Wyszukiwanie", {380, 120}),
          grid_(grid.impl().widget),
          place_(places),
          findNext_(std::move(findNext)) {}

private:
    bool init() override {
        FormColumn rows = form().column({10, 88}, 100);
        rows.add("Szukaj w", place_, 270);
        rows.add("Tekst", text_, 270).setInputFocus();
        addButtons({
            {"Szukaj", Icon::Search, Key::None, [this] { search(); }},
            {"Zamknij", Icon::Close, Key::None, [this] { destroy(); }},
        });
        return true;
    }

    void search() {
        // The callback would reach a destroyed grid, so the dialog closes itself once the pointer
        // has become null.
        if (!grid_) return destroy();
        const std::string wanted = text::trim(text_.pobierzDana());
        if (wanted.empty()) {
            nieprawidlowePole("Nie podano tekstu do wyszukania.", text_);
        } else if (!findNext_(place_.pobierzDana(), wanted)) {
            powiadomienie("Nie znaleziono tekstu \"" + wanted + "\".");
        }
    }

    QPointer<QWidget> grid_;
    PoleZwijane place_;
    PoleTekstowe text_{100};
    FindNext findNext_;
};

template <class Place>
std::vector<std::string> captionsOf(const std::vector<Place>& places) {
    std::vector<std::string> captions;
    captions.reserve(places.size());
    for (const Place& place : places) captions.push_back(place.caption);
    return captions;
}

Query containing(const Query& rows, const std::vector<Field<std::string>>& fields, const std::string& wanted) {
    // A single field becomes a condition of the query; several have to be joined row by row in a
    // predicate.
    if (fields.size() == 1) return rows.where(contains(fields[0], wanted, LetterCase::Ignore));
    return rows.keep([fields, upper = text::upper(wanted)](const Row& row) {
        std::string whole;
        for (const Field<std::string>& field : fields) {
            // A text that fills its field runs straight on into the next.
            whole += row[field];
            // With a width of 5, "ABCDE" and "FG" join as "ABCDEFG", so "DEF" is found; "ABC" and
            // "FG" are kept apart as "ABC FG ".
            if (text::length(row[field]) != field.width) whole += ' ';
        }
        return text::contains(text::upper(whole), upper);
    });
}

}  // namespace

void OknoSzukania::open(ProstaPrzegladarka& grid, const std::vector<InFields>& places) {
    sp::open<SearchDialog>(grid, captionsOf(places), [&grid, places](int place, const std::string& wanted) {
        const std::optional<Row> current = grid.current();
        if (!current) return false;
        const Query matches = containing(grid.query(), places.at(place).fields, wanted);
        std::optional<Row> found = matches.after(*current).first();
        // Nothing below the current row matched, so the search starts again from the top. That can
        // lead back to the current row, which counts as found.
        if (!found) found = matches.first();
        return found && grid.goTo(found->id());
    });
}

void OknoSzukania::openOver(MemoryGrid& grid, const std::vector<InAnyCell>& places) {
    sp::open<SearchDialog>(grid, captionsOf(places), [&grid, places](int place, const std::string& wanted) {
        GridRows& rows = qt::gridImpl(grid).rows();
        const std::string upper = text::upper(wanted);
        // With 5 rows and position 3 the order is 4, 0, 1, 2, 3: the current row comes last. With
        // no rows the loop is not entered, so nothing is divided by zero.
        for (int step = 1; step <= rows.count(); ++step) {
            const int row = (rows.position() + step) % rows.count();
            if (rows.isTotal(row)) continue;
            const Cell cell = places.at(place).read(rows.row(row).get(), nullptr);
            if (!text::contains(text::upper(cellText(cell, ColumnOptions().decimals)), upper)) continue;
            grid.setPosition(row);
            return true;
        }
        return false;
    });
}

}  // namespace sp
