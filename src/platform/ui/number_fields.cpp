/*
 * Implements two number fields: an amount typed into a line, and a whole number in a spin box.
 * Both hold the last committed number apart from what the widget shows, and their `commit`
 * compares the two, so that `changed` is called only when the number differs. An amount's format
 * governs what may be typed, how the number is shown and how wide the field is, so `ustaw` applies
 * it as one step, already in the constructor.
 */
#include <QtWidgets>

#include "platform/ui/dialogs.h"
#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/field_impl.h"

namespace sp {
namespace {

using qt::ControlKind;
using qt::implOf;

class AmountValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Three digits, two decimals and a minus give -?[0-9]{0,3}(,[0-9]{0,2})?, which takes "-12,5".
    // Every part may be empty, so that half-typed texts such as "-" or "," pass.
    void setFormat(const AmountFormat& format) {
        const QString fraction = format.decimals > 0 ? QString("(,[0-9]{0,%1})?").arg(format.decimals) : "";
        const QString whole = QString("[0-9]{0,%1}").arg(format.digits);
        pattern_.setPattern(QRegularExpression::anchoredPattern((format.negative ? "-?" : "") + whole + fraction));
    }

    // Rewrites the input itself: a pasted "1 234.5" becomes "1234,5" before it is matched.
    State validate(QString& input, int&) const override {
        input.replace('.', ',').remove(' ');
        return pattern_.match(input).hasMatch() ? Acceptable : Invalid;
    }

private:
    QRegularExpression pattern_;
};

struct AmountImpl : qt::LineImpl {
    AmountImpl() : LineImpl(ControlKind::Amount), validator(new AmountValidator(line)), unit(new QLabel) {
        line->setValidator(validator);
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        unit->setTextFormat(Qt::PlainText);
        unit->setIndent(4);
        append(unit);
    }

    QString formatted() const { return blank ? QString() : qt::toQt(amount.fixed(format.decimals, ',')); }
    // Compares texts, so an untouched line yields the held amount without parsing.
    bool typed() const { return line->text() != formatted(); }

    Decimal value() const {
        if (!typed() || !line->hasAcceptableInput()) return amount;
        QString digits = line->text();
        const bool negative = digits.startsWith('-');
        // Fills in what a half-typed number lacks: "-,5" becomes "0,5" and gets its minus back
        // below, "12," becomes "012,0", and an empty line becomes "0".
        digits = "0" + digits.remove('-') + (digits.endsWith(',') ? "0" : "");
        const Decimal magnitude = Decimal::parse(qt::fromQt(digits)).value_or(0);
        return negative ? -magnitude : magnitude;
    }

    void set(Decimal value, bool showNothing = false) {
        amount = zaokraglij(value, format.decimals);
        blank = showNothing;
        display(formatted());
    }

    bool commit() override {
        const Decimal before = amount;
        const Decimal typed = zaokraglij(value(), format.decimals);
        // Only a changed amount is put to `refusal`, so a held one that it would now refuse does
        // not trap the user in the field. A refused amount gives way to the one held before, and
        // `false` reports the failure.
        if (const auto& refusal = static_cast<PoleZlotowki*>(control)->refusal; refusal && typed != before) {
            if (const std::optional<std::string> message = refusal(typed)) {
                set(before, blank);
                niepowodzenie(*message);
                // Once the key or the click that left the field has had its way.
                later([this, alive = widget] {
                    if (alive) control->setInputFocus();
                });
                return false;
            }
        }
        set(typed, blank && line->text().isEmpty());
        // Typing "5" over "5,00" merely redraws the line.
        if (amount != before) changed();
        return true;
    }

    int unitWidth() const { return format.unit.empty() ? 0 : unit->sizeHint().width(); }
    // Six digits, two decimals and a minus need 6 + 1 + 3 = 10 characters, the comma included.
    int characters() const { return format.digits + format.negative + (format.decimals > 0 ? format.decimals + 1 : 0); }
    int naturalWidth(double) const override { return widthOfDigits(characters()) + unitWidth() + 2; }
    // Under pressure the field may shrink to five characters, or fewer if its format has fewer.
    int neededWidth() const override { return widthOfDigits(std::min(characters(), 5)) + unitWidth(); }

    AmountValidator* validator;
    QLabel* unit;
    AmountFormat format;
    Decimal amount;
    // Shows an empty line instead of the amount; `clear` sets it, and a commit with any text in
    // the line ends it.
    bool blank = false;
};

class SpinBox : public QSpinBox {
public:
    using QSpinBox::lineEdit;

    // A step by arrow or wheel is committed at once, while typed digits wait for a commit.
    void stepBy(int steps) override {
        QSpinBox::stepBy(steps);
        stepped();
    }

    // Called after each step without a check, so it must be set; SpinImpl does that as it is
    // built.
    Action stepped;
};

struct SpinImpl : qt::FieldImpl {
    SpinImpl(int lowest, int highest) : FieldImpl(ControlKind::Spin, new SpinBox) {
        box().setRange(lowest, highest);
        box().setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box().setFocusPolicy(Qt::StrongFocus);
        // Read after `setRange`, which may move the first value: a range of 5 to 10 starts at 5,
        // not 0.
        committed = box().value();
        QObject::connect(box().lineEdit(), &QLineEdit::textEdited, [this] { markEdited(); });
        box().stepped = [this] {
            markEdited();
            qt::commitPendingEdit();
        };
    }
    SpinBox& box() const { return static_cast<SpinBox&>(*widget); }

    bool commit() override {
        // Turns the typed text into the box's value before that is compared.
        box().interpretText();
        // `exchange` stores the new number and returns the old one, so this both compares and
        // remembers.
        if (std::exchange(committed, box().value()) != box().value()) changed();
        return true;
    }
    int neededWidth() const override {
        return widget->fontMetrics().horizontalAdvance(QString::number(box().maximum())) + 24;
    }

    int committed;
};

}  // namespace

PoleZlotowki::PoleZlotowki(const AmountFormat& format) : Pole(std::make_unique<AmountImpl>()) {
    ustaw(format);
}

void PoleZlotowki::ustaw(const AmountFormat& format) {
    auto& field = implOf<AmountImpl>(*this);
    // Read while the old format still holds, because `value` judges the text by it. An emptied
    // line keeps the held amount rather than becoming 0.
    const Decimal held = field.line->text().isEmpty() ? field.amount : field.value();
    field.format = format;
    field.validator->setFormat(format);
    field.set(held, field.blank);
    setUnit(format.unit);
}

void PoleZlotowki::setUnit(std::string_view unit) {
    auto& field = implOf<AmountImpl>(*this);
    // `unitWidth` reads the format's copy, so it must change together with the label.
    field.format.unit = unit;
    field.unit->setText(qt::toQt(unit).trimmed());
    field.unit->setHidden(unit.empty());
    field.layoutChanged();
}

void PoleZlotowki::ustawDana(Decimal amount) {
    implOf<AmountImpl>(*this).set(amount);
}

void PoleZlotowki::clear() {
    implOf<AmountImpl>(*this).set(0, true);
}

// Includes what is typed but not yet committed.
Decimal PoleZlotowki::pobierzDana() const {
    return implOf<AmountImpl>(*this).value();
}

// A typed 0 counts as missing just like an empty line.
bool PoleZlotowki::brakWartosci() const {
    return pobierzDana().isZero();
}

PoleObrotowe::PoleObrotowe(int lowest, int highest) : Pole(std::make_unique<SpinImpl>(lowest, highest)) {}

void PoleObrotowe::ustawDana(int number) {
    auto& spin = implOf<SpinImpl>(*this);
    spin.dropEdit();
    spin.box().setValue(number);
    // Taken back from the box, which keeps to its range: 20 set in a box of 1 to 10 is remembered
    // as 10, and the next commit sees no change.
    spin.committed = spin.box().value();
}

int PoleObrotowe::pobierzDana() const {
    return implOf<SpinImpl>(*this).box().value();
}

}  // namespace sp
