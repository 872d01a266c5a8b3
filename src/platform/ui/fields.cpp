// The base of fields, and those that are picked rather than typed.

#include "platform/ui/fields.h"

#include <QtWidgets>

#include "platform/ui/qt/field_impl.h"
#include "platform/ui/qt/panel_impl.h"
#include "platform/values/text.h"

namespace sp {
namespace {

using qt::ControlKind;
using qt::implOf;

struct CheckImpl : qt::FieldImpl {
    CheckImpl() : FieldImpl(ControlKind::Check, new QCheckBox) {
        // setChecked emits no clicked signal, though it does emit toggled, so a tick set from code
        // is not taken for the user's.
        QObject::connect(&box(), &QCheckBox::clicked, [this] { picked(); });
    }
    QCheckBox& box() const { return static_cast<QCheckBox&>(*widget); }
    std::string caption() const override { return text; }
    int neededWidth() const override { return widget->sizeHint().width(); }

    // The caption as given; the box gets what literalCaption makes of it.
    std::string text;
};

/// The wheel changes it only once it has the focus, and its list is as wide as the items.
class DropDown : public QComboBox {
public:
    DropDown() {
        // Leaves out focus by wheel, which a QComboBox accepts by default: the first turn would
        // otherwise give it the focus and get past the test in wheelEvent.
        setFocusPolicy(Qt::StrongFocus);
        setMaxVisibleItems(20);
    }

    int widestItem() const {
        int width = 0;
        for (int item = 0; item < count(); ++item)
            width = std::max(width, fontMetrics().horizontalAdvance(itemText(item)));
        return width;
    }

    void showPopup() override {
        view()->setMinimumWidth(widestItem() + 40);
        QComboBox::showPopup();
    }

private:
    // An ignored event passes to the parent, so turning the wheel over an unfocused box can still
    // scroll what lies around it.
    void wheelEvent(QWheelEvent* event) override { hasFocus() ? QComboBox::wheelEvent(event) : event->ignore(); }
};

struct DropDownImpl : qt::FieldImpl {
    /// The frame and the arrow.
    static constexpr int trimmings = 28;

    DropDownImpl() : FieldImpl(ControlKind::DropDown, new DropDown) {
        // Qt sends this signal for changes from code too; silent marks those, so that what remains
        // is the user's pick.
        QObject::connect(&box(), &QComboBox::currentIndexChanged, [this] {
            if (!silent) picked();
        });
    }
    DropDown& box() const { return static_cast<DropDown&>(*widget); }
    // With a widest item of 50 this gives 50 + 28 + 4 = 82, while neededWidth gives 32 + 28 = 60.
    // An empty list still gets 20 + 32 = 52.
    int naturalWidth(double) const override { return std::max(box().widestItem(), 20) + trimmings + 4; }
    /// Long items may be cut short in the closed box, but not a symbol.
    int neededWidth() const override { return std::min(box().widestItem(), 32) + trimmings; }

    // Compares without trailing blanks on both sides, so "kg " finds "kg". The first match wins,
    // and -1 means none.
    int find(std::string_view text) const {
        const std::string wanted = text::trimRight(text);
        const auto found = std::ranges::find(items, wanted, text::trimRight);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

    // Choosing from code goes through here: the box changes silently, then changed() is called
    // directly. A caller that asks for notice therefore gets it even when the item was already
    // chosen.
    void choose(int item, Notify notify) {
        {
            const QScopedValueRollback quiet(silent, true);
            // An index out of range becomes no choice: in a list of 3, both 3 and -2 give -1.
            box().setCurrentIndex(item >= 0 && item < box().count() ? item : -1);
        }
        if (notify == Notify::No || notifying || (window() && window()->closed())) return;
        // If a handler chooses again in this same list, the item is set but not announced, which
        // stops the two from calling each other without end.
        const QScopedValueRollback once(notifying, true);
        changed();
    }

    std::vector<std::string> items;
    bool silent = false;
    bool notifying = false;
};

}  // namespace

Pole::Pole() : Panel(std::make_unique<qt::PanelImpl>(ControlKind::Composite)) {}

Pole::Pole(std::unique_ptr<Impl> impl) : Panel(std::move(impl)) {}

void Pole::wymagane(bool on) {
    impl().required = on;
    // The cast gives null when there is no label or it is of another class; the flag above is kept
    // either way.
    if (auto* label = dynamic_cast<qt::FieldLabel*>(impl().labelWidget.get())) label->setRequired(on);
    impl().layoutChanged();
}

PoleZaznaczenia::PoleZaznaczenia(std::string_view caption) : Pole(std::make_unique<CheckImpl>()) {
    setCaption(caption);
}

void PoleZaznaczenia::ustawDana(bool ticked) {
    implOf<CheckImpl>(*this).box().setChecked(ticked);
}

bool PoleZaznaczenia::pobierzDana() const {
    return implOf<CheckImpl>(*this).box().isChecked();
}

void PoleZaznaczenia::setCaption(std::string_view caption) {
    auto& check = implOf<CheckImpl>(*this);
    check.text = caption;
    check.box().setText(qt::literalCaption(caption));
    check.layoutChanged();
}

PoleZwijane::PoleZwijane(const std::vector<std::string>& items) : Pole(std::make_unique<DropDownImpl>()) {
    setItems(items);
}

void PoleZwijane::setItems(const std::vector<std::string>& items) {
    auto& list = implOf<DropDownImpl>(*this);
    // Read before the list is cleared, which would lose the choice.
    const std::string chosen = pobierzZawartosc();
    const bool hadChoice = pobierzDana() >= 0;
    const QScopedValueRollback quiet(list.silent, true);
    list.box().clear();
    list.items.clear();
    for (const std::string& item : items) addItem(item);
    // A text that is gone gives -1 from find, which max raises to 0, the first item. In an empty
    // list choose turns that 0 into -1.
    list.choose(hadChoice ? std::max(0, list.find(chosen)) : 0, Notify::No);
}

void PoleZwijane::addItem(std::string_view item) {
    auto& list = implOf<DropDownImpl>(*this);
    // The first item put into an empty QComboBox becomes current by itself and is signalled.
    // Within setItems the rollback returns silent to true, not false.
    const QScopedValueRollback quiet(list.silent, true);
    // Must stay in step with the box: find answers an index into items, and choose applies it to
    // the box. The blanks are kept here and trimmed in the box.
    list.items.emplace_back(item);
    list.box().addItem(qt::toQt(text::trimRight(item)));
    list.layoutChanged();
}

int PoleZwijane::itemCount() const {
    return implOf<DropDownImpl>(*this).box().count();
}

void PoleZwijane::ustawDana(int item, Notify notify) {
    implOf<DropDownImpl>(*this).choose(item, notify);
}

int PoleZwijane::pobierzDana() const {
    return implOf<DropDownImpl>(*this).box().currentIndex();
}

bool PoleZwijane::ustawZawartosc(std::string_view text, Notify notify) {
    const int item = implOf<DropDownImpl>(*this).find(text);
    if (item >= 0) ustawDana(item, notify);
    return item >= 0;
}

std::string PoleZwijane::pobierzZawartosc() const {
    return qt::fromQt(implOf<DropDownImpl>(*this).box().currentText());
}

bool PoleZwijane::brakWartosci() const {
    // With no choice the text is empty, so that counts as missing, and so does a chosen item that
    // is blank.
    return text::blank(pobierzZawartosc());
}

}  // namespace sp
