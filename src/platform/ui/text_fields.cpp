/*
 * Implements a one-line text field, a multi-line memo and a line with a button for a longer
 * description. The public classes only forward to their implementation objects, which hold the
 * widget and the value last committed. Setting or inserting text from code moves that committed
 * value along, so `commit` calls `changed` only for what differs afterwards. The description is
 * kept beside the name and reports its own change when its dialog is accepted.
 */
#include <QtWidgets>

#include "platform/ui/qt/field_impl.h"
#include "platform/values/text.h"

namespace sp {
namespace {

using qt::ControlKind;
using qt::implOf;

struct TextImpl : qt::LineImpl {
    explicit TextImpl(int length) : LineImpl(ControlKind::Text), length(length) { line->setMaxLength(length); }

    // Trailing blanks are never part of the value, so typing only a space at the end is no change.
    std::string value() const { return text::trimRight(qt::fromQt(line->text())); }

    /// The length limits what the user types; a longer text from code is kept whole.
    void set(std::string_view text) {
        committed = text::trimRight(text);
        const QString shown = qt::toQt(committed);
        // With length 10, a text of 14 characters raises the limit to 14, and a later one of 3
        // brings it back to 10. This has to precede the display, because QLineEdit cuts text at
        // its limit.
        if (const int limit = std::max<int>(length, shown.size()); limit != line->maxLength())
            line->setMaxLength(limit);
        display(shown);
    }

    bool commit() override {
        // The new value is stored before `changed` runs, so a commit made from within the handler
        // finds no difference and does not report again.
        if (std::exchange(committed, value()) != value()) changed();
        return true;
    }
    // Two digits of slack, capped at 40: a length of 100 still asks for 40.
    int naturalWidth(double) const override { return widthOfDigits(std::min(length + 2, 40)); }
    int neededWidth() const override { return widthOfDigits(std::min(length, 4)); }

    int length;
    std::string committed;
};

struct MemoImpl : qt::FieldImpl {
    MemoImpl() : FieldImpl(ControlKind::Memo, new QPlainTextEdit) {
        box().setTabChangesFocus(true);
        QObject::connect(&box(), &QPlainTextEdit::textChanged, [this] {
            if (!silent) markEdited();
        });
    }
    QPlainTextEdit& box() const { return static_cast<QPlainTextEdit&>(*widget); }

    std::string value() const {
        QString text = box().toPlainText();
        // An unedited text is returned exactly as it was given, whatever its line ends; "a\nb"
        // stays so. Once it differs from what was first shown, every line break becomes CR LF.
        return text == shownOriginal ? original : qt::fromQt(text.replace('\n', "\r\n"));
    }

    bool commit() override {
        if (std::exchange(committed, value()) != value()) changed();
        return true;
    }

    std::string original;
    QString shownOriginal;
    std::string committed;
    bool silent = false;
};

class DescriptionDialog : public OknoModalne {
public:
    DescriptionDialog(std::string_view text, std::function<void(std::string)> accept)
        : OknoModalne("Opis", {460, 260}) {
        form().place(memo_, {10, 45, 440, 205});
        memo_.setLabel("Opis");
        memo_.ustawDana(text);
        addOkCancel([this, accept = std::move(accept)] {
            // The dialog closes before the text is handed over. The memo can still be read,
            // because the framework keeps the window object until the running action has returned.
            destroy();
            accept(memo_.pobierzDana());
        });
    }

private:
    PoleOpisu memo_;
};

struct NameImpl : TextImpl {
    explicit NameImpl(int length) : TextImpl(length) {
        button.setHint("Opis");
        button.impl().widget->setFixedWidth(qt::pixels(20));
        // The ignored vertical policy lets the button take the height of the line instead of
        // asking for its own.
        button.impl().widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        append(button.impl().widget);
    }

    void describe(std::string text) {
        description = std::move(text);
        button.setIcon(text::blank(description) ? Icon::Edit : Icon::Notes);
    }

    bool handleKey(Key key) override {
        // Down does what a click on the button does; other keys are answered as not handled.
        if (key == Key::Down) fire(button.activate);
        return key == Key::Down;
    }

    void editDescription() {
        open<DescriptionDialog>(description, [this, alive = widget](std::string text) {
            // The dialog does not block, so the field may be gone or its window closed by the time
            // it is accepted. `alive` has to be tested first, since the description and the window
            // are reached through the field.
            if (!alive || text == description || window()->closed()) return;
            describe(std::move(text));
            changed();
        });
    }

    PrzyciskZIkona button{{"", Icon::Edit, Key::None, [this] { editDescription(); }}};
    std::string description;
};

}  // namespace

PoleTekstowe::PoleTekstowe(int length) : Pole(std::make_unique<TextImpl>(length)) {}

void PoleTekstowe::ustawDana(std::string_view text) {
    implOf<TextImpl>(*this).set(text);
}

std::string PoleTekstowe::pobierzDana() const {
    return implOf<TextImpl>(*this).value();
}

void PoleTekstowe::wstawDana(std::string_view text) {
    auto& field = implOf<TextImpl>(*this);
    // With the line's signals blocked and the committed value updated, an insertion from code does
    // not pass for typing.
    const QSignalBlocker silent(field.line);
    // Goes in at the cursor and replaces any selection.
    field.line->insert(qt::toQt(text));
    field.committed = field.value();
}

void PoleTekstowe::digitsOnly() {
    QLineEdit* line = implOf<TextImpl>(*this).line;
    // The pattern also accepts an empty field. The line is the validator's parent and deletes it.
    line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), line));
    line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

bool PoleTekstowe::brakWartosci() const {
    return text::blank(pobierzDana());
}

PoleOpisu::PoleOpisu() : Pole(std::make_unique<MemoImpl>()) {}

void PoleOpisu::ustawDana(std::string_view text) {
    auto& memo = implOf<MemoImpl>(*this);
    // The flag goes back to its former value on every way out, exceptions included.
    const QScopedValueRollback quiet(memo.silent, true);
    memo.dropEdit();
    memo.committed = memo.original = text;
    memo.box().setPlainText(qt::toQt(text));
    // Read back from the box, which turns line ends into its own. Compared with the text as given,
    // one with CR LF would look edited at once.
    memo.shownOriginal = memo.box().toPlainText();
}

std::string PoleOpisu::pobierzDana() const {
    return implOf<MemoImpl>(*this).value();
}

void PoleOpisu::wstawDana(std::string_view text) {
    auto& memo = implOf<MemoImpl>(*this);
    const QScopedValueRollback quiet(memo.silent, true);
    memo.box().insertPlainText(qt::toQt(text));
    memo.committed = memo.value();
}

void PoleOpisu::setReadOnly(bool on) {
    implOf<MemoImpl>(*this).box().setReadOnly(on);
}

bool PoleOpisu::brakWartosci() const {
    return text::blank(pobierzDana());
}

PoleZOpisem::PoleZOpisem(int length) : Pole(std::make_unique<NameImpl>(length)) {}

void PoleZOpisem::ustawDana(std::string_view name) {
    implOf<NameImpl>(*this).set(name);
}

std::string PoleZOpisem::pobierzDana() const {
    return implOf<NameImpl>(*this).value();
}

void PoleZOpisem::ustawOpis(std::string_view description) {
    implOf<NameImpl>(*this).describe(std::string(description));
}

std::string PoleZOpisem::opis() const {
    return implOf<NameImpl>(*this).description;
}

bool PoleZOpisem::brakWartosci() const {
    // Only the name counts: a field with a description but a blank name is still missing its
    // value.
    return text::blank(pobierzDana());
}

}  // namespace sp
