/*
 * Ties a line of text to a register of rows, so that the field's value is the key of one of them.
 * Body holds the key and completes what is typed; its commit turns the text into a key or, failing
 * that, opens LookupList, which hands the picked row back through a callback. Once built, the key
 * changes only in `set`, which redraws the line and then calls `valueChanged`; `choose` adds
 * `bZmiana` for changes made by the user. Text and number keys share this path and part only where
 * `numbered` is asked.
 */
#include "platform/ui/lookup_field.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "platform/storage/query_sort.h"
#include "platform/ui/grid/rows.h"
#include "platform/ui/qt/edge.h"
#include "platform/values/text.h"

namespace sp {
namespace {

using Register = LookupField::Register;

// The typed key becomes an AnyField here, so that one Body and one list serve both kinds of key.
template <class KeyType>
Register registerOf(LookupSource<KeyType> source) {
    return {std::move(source.title), std::move(source.rows), source.key, std::move(source.columns),
            std::move(source.edit)};
}

bool numbered(const Register& source) {
    return source.key.kind == AnyField::Kind::Integer;
}

// Stands for no choice, so a register row whose key is 0 or an empty text cannot be told from an
// empty field.
Value noKey(const Register& source) {
    return numbered(source) ? Value(0) : Value(std::string());
}

Condition keyIs(const Register& source, Comparison comparison, const Value& key) {
    return {source.key, comparison, key};
}

/// Case ignored; nothing starts with a number.
Condition keyStartsWith(const Register& source, const Value& start) {
    if (numbered(source)) return Condition::never();
    return startsWith(textField(source.key.name, source.key.width), std::get<std::string>(start), LetterCase::Ignore);
}

/// The list that a look-up field opens.
class LookupList : public OknoModalne {
public:
    // The base is built before `source_` takes the register over, so the title and `sizeFor` still
    // read it whole.
    LookupList(Register source, Value nearest, std::function<void(const Row&)> picked)
        : OknoModalne(source.title, sizeFor(source)),
          source_(std::move(source)),
          nearest_(std::move(nearest)),
          picked_(std::move(picked)) {}

private:
    static Size sizeFor(const Register& source) {
        int characters = 0;
        // Shown columns of 20 and 60 characters count as 22 + 62 = 84, which makes the window 40 +
        // 504 = 544 wide; hidden ones add nothing.
        for (const Column<Row>& column : source.columns) characters += column.options.hidden ? 0 : column.width + 2;
        return {std::clamp(40 + 6 * characters, 480, 780), 400};
    }

    bool init() override {
        const Size size = sizeFor(source_);
        const Query rows = source_.rows();
        grid_.setColumns(source_.columns);
        // The order by key is only a fallback: a query that brings its own sort keeps it, and then
        // no column is passed to `indeksuj` below.
        grid_.setQuery(sortKeysOf(rows).empty() ? rows.orderBy({source_.key}) : rows);
        for (const Column<Row>& column : source_.columns) {
            const bool ofKey = column.cell.field && column.cell.field->hash == source_.key.hash;
            if (ofKey && sortKeysOf(rows).empty()) {
                grid_.indeksuj(column.options.id.empty() ? column.heading : column.options.id);
            }
        }
        if (nearest_ != noKey(source_)) goToNearest();
        form().place(grid_, {10, 45, size.width - 20, size.height - 55}).setInputFocus();
        rememberLayout("lookup/" + source_.title);

        grid_.itemSelected = grid_.onCurrent([this](const Row& row) {
            destroy();
            picked_(row);
        });
        std::vector<Button> buttons = {{"Wybierz", Icon::Ok, Key::None, grid_.itemSelected}};
        if (source_.edit) {
            grid_.onInsert = [this] { edit(Row(grid_.query().table())); };
            buttons.push_back({"Nowy", Icon::New, Key::F2, grid_.onInsert});
            buttons.push_back({"Edytuj", Icon::Edit, Key::F4, grid_.onCurrent([this](const Row& row) { edit(row); })});
        }
        buttons.push_back({"Anuluj", Icon::Cancel, Key::None, [this] { destroy(); }});
        addButtons(std::move(buttons));
        return true;
    }

    // Each try is looser than the last: the key itself, a key that starts with it, a greater key,
    // and at last the end of the list. With keys AB and AD, the text AC fails the first two tries
    // and lands on AD. For number keys the second try finds nothing.
    void goToNearest() {
        if (grid_.seek(keyIs(source_, Comparison::Equal, nearest_))) return;
        if (grid_.seek(keyStartsWith(source_, nearest_))) return;
        if (!grid_.seek(keyIs(source_, Comparison::Greater, nearest_))) grid_.skoczNaKoniec();
    }

    void edit(const Row& row) {
        const std::shared_ptr<OknoEdycji> editor = source_.edit(row);
        if (!editor) return;
        // The editor's own handler is captured before it is replaced, and still runs first; then
        // the list moves to the stored row by its id, which also works for a row that has just
        // been added.
        editor->bNaOK = [own = editor->bNaOK,
                         show = guarded([this](const Row& stored) { grid_.goTo(stored.id()); })](const Row& stored) {
            if (own) own(stored);
            show(stored);
        };
    }

    Register source_;
    Value nearest_;
    std::function<void(const Row&)> picked_;
    ProstaPrzegladarka grid_;
};

}  // namespace

struct LookupField::Body : Control::Impl {
    explicit Body(Register from)
        : Impl(qt::ControlKind::Lookup, new QWidget), source(std::move(from)), key(noKey(source)) {
        QToolButton* button = qt::fieldButton(Icon::List, "…");
        button->setToolTip("Wybierz z listy");
        row = new QHBoxLayout(widget);
        row->setContentsMargins({});
        row->setSpacing(1);
        row->addWidget(line, 1);
        row->addWidget(button);
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        widget->setFocusProxy(line);
        if (numbered(source)) {
            // Nine digits at most, 999999999, fit an int, so `toInt` in `commit` cannot overflow.
            // An empty line gives 0, which is no key.
            line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), line));
        }

        auto* dropDown = new QAction(line);
        dropDown->setShortcut(Qt::ALT | Qt::Key_Down);
        dropDown->setShortcutContext(Qt::WidgetShortcut);
        line->addAction(dropDown);
        QObject::connect(dropDown, &QAction::triggered, line, [this] { askForList(); });
        QObject::connect(button, &QToolButton::clicked, line, [this] { askForList(); });
        // `textEdited` is sent for the user's typing but not for `setText`, so the text that
        // `complete` puts in does not set it off again.
        QObject::connect(line, &QLineEdit::textEdited, line, [this] {
            markEdited();
            qt::guard(window(), [this] { complete(); });
        });
    }

    LookupField& field() const { return static_cast<LookupField&>(*control); }
    int naturalWidth(double stretch) const override { return qRound(150 * stretch); }
    bool oneRow() const override { return true; }

    bool handleKey(Key pressed) override {
        if (pressed == Key::Down) askForList();
        return pressed == Key::Down;
    }

    // Looks nothing up, so a key that no row has is kept. `bZmiana` is left to `choose`.
    void set(Value value) {
        key = std::move(value);
        showKey();
        field().valueChanged();
    }

    void showKey() {
        dropEdit();
        line->setText(key == noKey(source) ? QString() : qt::toQt(cellText(keyCell(), 0)));
        // A text too long for the field shows its beginning.
        line->setCursorPosition(0);
        if (line->hasFocus()) line->selectAll();
        // Otherwise the next typing could pass for a shortening of the old text in `complete`.
        typed.clear();
    }

    Cell keyCell() const {
        Cell cell;
        cell.value = key;
        return cell;
    }

    void choose(Value value) {
        set(std::move(value));
        // Called through a copy, so that a handler may replace `bZmiana` while it runs.
        if (const Action changed = field().bZmiana) changed();
    }

    /// Offers the rest of the first key that starts with what was typed, selected, so that typing goes on over it.
    void complete() {
        const QString now = line->text();
        // `typed` takes the new text while the old one is compared with it. After "Wa" was
        // completed to "Warszawa", Backspace deletes the selected rest and leaves "Wa" again; the
        // old "Wa" starts with that, so nothing is offered and the user can delete.
        const bool shortened = std::exchange(typed, now).startsWith(now, Qt::CaseInsensitive);
        if (shortened || now.isEmpty() || !mustBeKey || numbered(source) || line->cursorPosition() != now.size())
            return;
        const Value start = qt::fromQt(now);
        // An exact key comes first: with AB and ABC in the register, typing AB offers nothing,
        // because the key found is no longer than the text.
        std::optional<Row> first = find(start);
        if (!first) first = source.rows().where(keyStartsWith(source, start)).orderBy({source.key}).first();
        if (!first) return;
        const QString whole = qt::toQt(std::get<std::string>(first->value(source.key)));
        if (whole.size() <= now.size()) return;
        // The typed letters keep their case: "wa" becomes "warszawa" with the last six letters
        // selected. The register's own spelling comes in at `commit`.
        line->setText(now + whole.mid(now.size()));
        line->setSelection(static_cast<int>(now.size()), static_cast<int>(whole.size() - now.size()));
    }

    std::optional<Row> find(const Value& value) const {
        return source.rows().where(keyIs(source, Comparison::Equal, value)).first();
    }

    // An exact match wins. Otherwise a key that starts with the value, case ignored, and has the
    // same length must be equal to it but for case: "ab" finds AB but not ABC.
    std::optional<Row> findIgnoringCase(const Value& value) const {
        if (auto exact = find(value); exact || numbered(source)) return exact;
        const int length = text::length(std::get<std::string>(value));
        return source.rows()
            .where(keyStartsWith(source, value))
            .keep([&](const Row& row) { return text::length(std::get<std::string>(row.value(source.key))) == length; })
            .first();
    }

    // A text equal to the present key is not looked up, so a key set from code survives even when
    // no row has it. An empty text is not looked up either and clears the field.
    bool commit() override {
        Value value = numbered(source) ? Value(line->text().toInt()) : Value(text::trimRight(qt::fromQt(line->text())));
        if (value != key && value != noKey(source)) {
            if (const std::optional<Row> found = findIgnoringCase(value)) {
                // Takes the key as the row spells it, so typing "ab" over AB ends as no change.
                value = found->value(source.key);
            } else if (mustBeKey) {
                // Puts the old key back before the list opens, so that closing the list without a
                // pick leaves the field as it was.
                showKey();
                openList(value);
                return false;
            }
        }
        // Only the look of the text can differ here, such as blanks at its end, so the line is
        // redrawn and `bZmiana` does not fire.
        if (value == key) {
            showKey();
        } else {
            choose(std::move(value));
        }
        return true;
    }

    void askForList() {
        fire([this] {
            line->setFocus();
            openList(key);
        });
    }

    void openList(const Value& nearest) {
        // The pick goes through `choose`, so `bZmiana` fires for it as for a typed key, even when
        // the same row is picked again.
        open<LookupList>(source, nearest, [this, alive = widget](const Row& picked) {
            if (alive) qt::guard(window(), [&] { choose(picked.value(source.key)); });
        });
    }

    // Must stay declared before `key`, whose first value is worked out from it.
    Register source;
    Value key;
    bool mustBeKey = true;
    /// Without the completion.
    QString typed;
    QLineEdit* line = new QLineEdit;
    QHBoxLayout* row = nullptr;
};

LookupField::LookupField(Register source) : Pole(std::make_unique<Body>(std::move(source))) {}

LookupField::Body& LookupField::body() const {
    return qt::implOf<Body>(*this);
}

void LookupField::setKey(Value key) {
    body().set(std::move(key));
}

const Value& LookupField::key() const {
    return body().key;
}

// Runs a query at each call unless the field is empty, so keep the row when several of its values
// are needed. A key that no row has gives a blank row too.
Row LookupField::rekord() const {
    std::optional<Row> row = brakWartosci() ? std::nullopt : body().find(key());
    return row ? std::move(*row) : Row(body().source.rows().table());
}

bool LookupField::brakWartosci() const {
    return key() == noKey(body().source);
}

void LookupField::wymuszajSlownik(bool on) {
    body().mustBeKey = on;
}

void LookupField::addExtra(Control& extra) {
    body().row->addWidget(extra.impl().widget);
    extra.impl().applyVisibility();
}

PolePrzegladarki::PolePrzegladarki(Source source) : LookupField(registerOf(std::move(source))) {}

// `commit` trims the text in the same way; with its blanks kept, an untouched "AB " would come
// back as "AB" and count as a change.
void PolePrzegladarki::ustawDana(std::string_view key) {
    setKey(text::trimRight(key));
}

std::string PolePrzegladarki::pobierzDana() const {
    return std::get<std::string>(key());
}

NumberLookupField::NumberLookupField(Source source) : LookupField(registerOf(std::move(source))) {}

void NumberLookupField::ustawDana(int key) {
    setKey(key);
}

int NumberLookupField::pobierzDana() const {
    return std::get<int>(key());
}

}  // namespace sp
