#pragma once

// One list and one editor that serve every plain register, given its description.

#include "platform/ui/edit_window.h"
#include "platform/ui/lookup_field.h"
#include "platform/ui/plan.h"

namespace sp {

class EdycjaKartoteki;

struct Kartoteka {
    std::string title;
    /// The editor's titles; without the first, the list adds no rows.
    std::string newTitle;
    std::string editTitle;
    /// Asked each time, so that it may follow the accounting year.
    std::function<Query()> rows;
    std::vector<Column<Row>> columns;
    /// The fields that no two rows share.
    std::vector<AnyField> key;
    /// Adds the editor's fields.
    std::function<void(EdycjaKartoteki&)> form;
    /// Prefills a new row.
    std::function<void(Row&)> prefill;
    /// A row that others refer to can be neither deleted nor given another key.
    std::function<bool(const Row&)> inUse;
    /// Runs in the transaction that deletes the row.
    std::function<void(const Row&)> removing;
    /// For a journal, whose rows are only ever looked at: in place of `form`.
    std::function<void(const Row&)> show;

    /// For a field that picks from this register, which must outlive it.
    template <class T>
    LookupSource<T> source(const Field<T>& value) const {
        return {title, rows, value, columns, [this](Row row) { return openEditor(std::move(row)); }};
    }
    /// A row that was never stored is prefilled first.
    std::shared_ptr<OknoEdycji> openEditor(Row row) const;
};

/// The editor of a register's row: labelled fields one below another, in one or more columns.
class EdycjaKartoteki : public OknoEdycji {
public:
    /// An empty title is the register's.
    EdycjaKartoteki(const Kartoteka& kind, const Row& row, std::string_view title = {});

    /// A control that the form fills and stores by itself. A tick box takes the label as its caption.
    template <class Input, class... Arguments>
    Input& add(std::string label, int width, Arguments&&... arguments) {
        Input& input = form().make<Input>(std::forward<Arguments>(arguments)...);
        if constexpr (std::derived_from<Input, PoleZaznaczenia>) {
            input.setCaption(label);
            label.clear();
        }
        const int rows = std::derived_from<Input, PoleOpisu> || std::derived_from<Input, Grid> ? tallRows : 1;
        columns_.back().push_back({std::move(label), &input, width, rows});
        return input;
    }
    /// A control tied to a field of the row.
    template <class Input, class T, class... Arguments>
    Input& add(std::string label, const Field<T>& field, int width, Arguments&&... arguments) {
        Input& input = bind(add<Input>(std::move(label), width, std::forward<Arguments>(arguments)...), field);
        if (keyIsFixed(field)) input.disable();
        return input;
    }
    PoleTekstowe& text(std::string label, const Field<std::string>& field, int width = wide);
    PoleZlotowki& amount(std::string label, const Field<Decimal>& field, std::string unit = {}, bool negative = false);
    PoleDaty& date(std::string label, const Field<Date>& field);
    PoleZaznaczenia& tick(std::string caption, const Field<bool>& field);
    PoleOpisu& memo(std::string label, const Field<std::string>& field);
    void nextColumn();

    /// Refuses to save while the field that was added last is empty.
    void required();
    /// Refuses to save, with this message and the focus on the control, unless the test holds.
    void check(Control& control, std::function<bool()> test, std::string message);

    using OknoEdycji::nowy;
    using OknoEdycji::rekord;

    /// Writes what is not bound.
    std::function<void(Row&)> writing;
    /// Run in the transaction that stores the row. The first completes a new row just before it is appended.
    std::function<void(Row&)> numbering;
    std::function<void(const Row&)> stored;
    /// Runs once the bound fields are filled.
    Action filled;

    static constexpr int narrow = 120;
    static constexpr int wide = 270;

protected:
    void TworzPola() override;
    void WypelnijPola(const Row& row) override;
    bool PolaWypelnione() override;
    std::optional<Condition> IstniejeKluczSQL() override;
    void ZapiszZmiany(Row& row) override;
    Row store() override;

    /// By default the register's `form`.
    virtual void addFields();

private:
    static constexpr int tallRows = 3;

    struct Line {
        std::string label;
        Control* control;
        int width;
        int rows;
    };
    struct Check {
        Control* control;
        std::function<bool()> test;
        std::string message;
    };

    bool keyIsFixed(const AnyField& field) const;
    void layOut();
    Row appendNumbered();

    const Kartoteka& kind_;
    std::vector<std::vector<Line>> columns_{1};
    std::vector<Check> checks_;
};

/// The list of a register: "Nowy", "Edytuj", "Usuń", "Wyszukaj", "Drukuj", "Zamknij".
class PlanKartoteki : public Plan {
public:
    explicit PlanKartoteki(const Kartoteka& kind);

protected:
    bool init() override;

private:
    void edit(const Row& row);
    void usun(const Row& row);
    void wyszukaj();

    const Kartoteka& kind_;
    ProstaPrzegladarka grid_;
};

}  // namespace sp
