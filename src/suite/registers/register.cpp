/*
 * Turns a Kartoteka into a working list and editor. The list takes its columns, rows and buttons
 * from the description and opens an editor for a blank or stored row; the editor lets the
 * description add the fields and then lays them out in columns. Saving writes the fields into the
 * row, runs the hooks and commits once, after which the list is refreshed and moves to the saved
 * row. Throughout, a row with id 0 is a new one.
 */
#include "suite/registers/register.h"

#include <algorithm>

#include "platform/ui/search_window.h"
#include "platform/values/text.h"

namespace sp {

namespace {

constexpr int margin = 10;
constexpr int labelWidth = 130;
constexpr int columnWidth = labelWidth + EdycjaKartoteki::wide + 2 * margin;
constexpr int buttonsHeight = 45;
constexpr int rowHeight = 20;

std::string titleOf(const Kartoteka& kind, const Row& row, std::string_view given) {
    if (!given.empty()) return std::string(given);
    return row.id() == 0 ? kind.newTitle : kind.editTitle;
}

Size listSize(const Kartoteka& kind) {
    int characters = 0;
    // Hidden columns take no room. Visible widths of 106 characters give 106 * 7 + 60 = 802, while
    // 75 give 585, which is raised to 680.
    for (const Column<Row>& column : kind.columns) characters += column.options.hidden ? 0 : column.width;
    return {std::clamp(characters * 7 + 60, 680, 980), 420};
}

}  // namespace

std::shared_ptr<OknoEdycji> Kartoteka::openEditor(Row row) const {
    // Stored rows are left as they are; defaults would overwrite their data.
    if (row.id() == 0 && prefill) prefill(row);
    return open<EdycjaKartoteki>(*this, std::move(row));
}

EdycjaKartoteki::EdycjaKartoteki(const Kartoteka& kind, const Row& row, std::string_view title)
    : OknoEdycji(titleOf(kind, row, title), row), kind_(kind) {}

PoleTekstowe& EdycjaKartoteki::text(std::string label, const Field<std::string>& field, int width) {
    return add<PoleTekstowe>(std::move(label), field, width, field.width);
}

PoleZlotowki& EdycjaKartoteki::amount(std::string label, const Field<Decimal>& field, std::string unit, bool negative) {
    const int signAndPoint = 2;
    // The column's width includes the sign and the point, so a width of 12 with 2 decimals leaves
    // 8 digits before the point.
    const AmountFormat format{field.width - field.decimals - signAndPoint, field.decimals, negative, std::move(unit)};
    return add<PoleZlotowki>(std::move(label), field, narrow, format);
}

PoleDaty& EdycjaKartoteki::date(std::string label, const Field<Date>& field) {
    PoleDaty& input = add<PoleDaty>(std::move(label), field, narrow);
    input.ustawDana(rekord()[field]);
    return input;
}

PoleZaznaczenia& EdycjaKartoteki::tick(std::string caption, const Field<bool>& field) {
    return add<PoleZaznaczenia>(std::move(caption), field, wide);
}

PoleOpisu& EdycjaKartoteki::memo(std::string label, const Field<std::string>& field) {
    return add<PoleOpisu>(std::move(label), field, wide);
}

void EdycjaKartoteki::nextColumn() {
    columns_.emplace_back();
}

void EdycjaKartoteki::required() {
    // Applies to the field added last, so it must directly follow that field; the present column
    // must not be empty. The cast throws if the control is not a Pole.
    const Line& line = columns_.back().back();
    Pole& input = dynamic_cast<Pole&>(*line.control);
    input.wymagane();
    check(
        input, [&input] { return !input.brakWartosci(); }, "Proszę wypełnić pole \"" + line.label + "\".");
}

void EdycjaKartoteki::check(Control& control, std::function<bool()> test, std::string message) {
    checks_.push_back({&control, std::move(test), std::move(message)});
}

bool EdycjaKartoteki::keyIsFixed(const AnyField& field) const {
    const bool inKey = std::ranges::any_of(kind_.key, [&](const AnyField& part) { return part.name == field.name; });
    // The in-use test comes last because it may query many tables; it is reached just for a key
    // field of a stored row. Without such a test the key stays editable.
    return inKey && !nowy() && kind_.inUse && kind_.inUse(rekord());
}

void EdycjaKartoteki::addFields() {
    kind_.form(*this);
}

void EdycjaKartoteki::TworzPola() {
    addFields();
    layOut();
}

void EdycjaKartoteki::layOut() {
    int longest = 0;
    for (const std::vector<Line>& column : columns_) {
        int rows = 0;
        for (const Line& line : column) rows += line.rows;
        longest = std::max(longest, rows);
    }
    // The tallest column sets the height. Vertical positions grow upwards, so the fields are
    // placed from the top down: with three rows the first is at margin + 2 * rowStep and the last
    // at margin.
    const int top = buttonsHeight + margin + longest * FormColumn::rowStep;
    setSize({static_cast<int>(columns_.size()) * columnWidth, top});

    // A panel to a column, so that Tab goes down one before it starts on the next.
    int x = 0;
    for (const std::vector<Line>& column : columns_) {
        int y = top - buttonsHeight;
        Panel& panel = form().place(form().make<Panel>(), {x, buttonsHeight, columnWidth, y});
        for (const Line& line : column) {
            y -= line.rows * FormColumn::rowStep;
            const Rect rect{margin + labelWidth, y, line.width, rowHeight + (line.rows - 1) * FormColumn::rowStep};
            if (line.label.empty()) {
                panel.place(*line.control, rect);
            } else {
                panel.place(line.label, margin, *line.control, rect);
            }
        }
        x += columnWidth;
    }
}

void EdycjaKartoteki::WypelnijPola(const Row& row) {
    OknoEdycji::WypelnijPola(row);
    // After the base has filled the fields, so that the hook can read their values.
    if (filled) filled();
}

bool EdycjaKartoteki::PolaWypelnione() {
    for (const Check& check : checks_) {
        if (!check.test()) return nieprawidlowePole(check.message, *check.control);
    }
    return true;
}

std::optional<Condition> EdycjaKartoteki::IstniejeKluczSQL() {
    if (kind_.key.empty()) return std::nullopt;
    // The typed values go into a separate row, hook included, so the key is compared as it would
    // be stored.
    Row row = rekord();
    ZapiszZmiany(row);
    Condition sameKey;
    for (const AnyField& field : kind_.key) sameKey = sameKey && Condition(field, Comparison::Equal, row.value(field));
    return sameKey;
}

void EdycjaKartoteki::ZapiszZmiany(Row& row) {
    OknoEdycji::ZapiszZmiany(row);
    // Runs last and so may correct what the fields wrote. It is called for the key test and again
    // for saving, so it must bear repetition.
    if (writing) writing(row);
}

Row EdycjaKartoteki::store() {
    // Declared before the transaction and thus destroyed after it: the lock is held until the
    // number is committed, and nobody else can take the same one in between.
    std::optional<Lock> numbers;
    if (nowy() && numbering) numbers = SekcjaSieciowa::wejdz("Numeracja: " + kind_.title);
    Transaction transaction;
    const Row row = numbers ? appendNumbered() : OknoEdycji::store();
    // Still inside the transaction, so what the hook changes is committed with the row or not at
    // all.
    if (stored) stored(row);
    transaction.commit();
    return row;
}

Row EdycjaKartoteki::appendNumbered() {
    Row row = rekord();
    ZapiszZmiany(row);
    // After the fields are written, so that they cannot overwrite the number.
    numbering(row);
    return append(std::move(row));
}

PlanKartoteki::PlanKartoteki(const Kartoteka& kind) : Plan(kind.title, listSize(kind)), kind_(kind) {}

bool PlanKartoteki::init() {
    grid_.setColumns(kind_.columns);
    grid_.setQuery(kind_.rows());
    // Must be set before the buttons are built, since they take this handler over.
    grid_.itemSelected = grid_.onCurrent([this](const Row& row) { edit(row); });
    setGrid(grid_);

    std::vector<Button> buttons;
    if (!kind_.newTitle.empty()) {
        grid_.onInsert = [this] { edit(Row(kind_.rows().table())); };
        buttons.push_back({"Nowy", Icon::New, Key::F2, grid_.onInsert});
    }
    // A register with its own view gets neither editing nor deletion here.
    if (kind_.show) {
        buttons.push_back({"Podgląd", Icon::Preview, Key::F4, grid_.itemSelected});
    } else {
        grid_.onDelete = grid_.onCurrent([this](const Row& row) { usun(row); });
        buttons.push_back({"Edytuj", Icon::Edit, Key::F4, grid_.itemSelected});
        buttons.push_back({"Usuń", Icon::Delete, Key::F8, grid_.onDelete});
    }
    buttons.push_back({"Wyszukaj", Icon::Search, Key::F3, [this] { wyszukaj(); }});
    buttons.push_back({"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }});
    buttons.push_back({"Zamknij", Icon::Close, Key::F10, [this] { destroy(); }});
    addButtons(std::move(buttons));
    rememberLayout("Kartoteka " + std::string(kind_.rows().table().name()));
    return true;
}

void PlanKartoteki::edit(const Row& row) {
    if (kind_.show) return kind_.show(row);
    const auto editor = kind_.openEditor(row);
    if (!editor) return;
    editor->bNaOK = guarded([this](const Row& saved) {
        // Refreshed first, as a new row is not in the list until then.
        grid_.refreshAll();
        grid_.goTo(saved.id());
    });
}

void PlanKartoteki::usun(const Row& row) {
    if (kind_.inUse && kind_.inUse(row)) {
        niepowodzenie("Nie można usunąć tej pozycji, ponieważ jest używana w innych danych.");
        return;
    }
    if (!pytanie("Czy na pewno chcesz usunąć tę pozycję?", Answer::No)) return;
    Transaction transaction;
    // The hook runs while the row still exists, and in the same transaction as its removal.
    if (kind_.removing) kind_.removing(row);
    remove(row);
    transaction.commit();
    grid_.refreshAll();
}

void PlanKartoteki::wyszukaj() {
    std::vector<OknoSzukania::InFields> places;
    for (const Column<Row>& column : kind_.columns) {
        const std::optional<AnyField>& field = column.cell.field;
        // Computed cells have no field and are passed over, as are dates and numbers. Hidden text
        // columns are offered too.
        if (!field || field->kind != AnyField::Kind::Text) continue;
        places.push_back({text::replace(column.heading, "\n", " "), {textField(field->name, field->width)}});
    }
    OknoSzukania::open(grid_, places);
}

}  // namespace sp
