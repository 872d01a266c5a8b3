#pragma once

// Input fields. Setting one from code fires no callback, except a drop-down's. The user's edit is committed on leaving
// the field, or before a button or shortcut runs; then `bZmiana` fires, if the value has changed.

#include <optional>

#include "platform/ui/control.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace sp {

/// The base of every field. It is a panel, so that a field can be put together from other fields.
class Pole : public Panel {
public:
    /// Only marks the field; its window does the checking.
    void wymagane(bool on = true);
    virtual bool brakWartosci() const { return false; }

    /// The user changed the value: typed it, ticked it or picked it.
    Action bZmiana;

protected:
    Pole();
    explicit Pole(std::unique_ptr<Impl> impl);
};

/// One line of text, answered without trailing blanks.
class PoleTekstowe : public Pole {
public:
    explicit PoleTekstowe(int length);
    void ustawDana(std::string_view text);
    std::string pobierzDana() const;
    /// Inserts at the caret.
    void wstawDana(std::string_view text);
    /// Takes nothing but digits, and shows them at the right.
    void digitsOnly();
    bool brakWartosci() const override;
};

/// Several lines; line ends are CR LF in what it answers. An untouched text is answered exactly as it was set.
class PoleOpisu : public Pole {
public:
    PoleOpisu();
    void ustawDana(std::string_view text);
    std::string pobierzDana() const;
    void wstawDana(std::string_view text);
    void setReadOnly(bool on = true);
    bool brakWartosci() const override;
};

/// A name with a button that opens its longer description.
class PoleZOpisem : public Pole {
public:
    explicit PoleZOpisem(int length);
    void ustawDana(std::string_view name);
    std::string pobierzDana() const;
    void ustawOpis(std::string_view description);
    std::string opis() const;
    bool brakWartosci() const override;
};

struct AmountFormat {
    int digits = 9;
    int decimals = 2;
    bool negative = false;
    /// Shown inside the field's rectangle, after the box: "zł", "%".
    std::string unit;
};

/// An amount, typed with a comma or a point. It holds its value rounded to its decimals; the format limits only what
/// the user can type.
class PoleZlotowki : public Pole {
public:
    explicit PoleZlotowki(const AmountFormat& format = {});
    void ustaw(const AmountFormat& format);
    void setUnit(std::string_view unit);
    void ustawDana(Decimal amount);
    /// Shows nothing and answers 0.
    void clear();
    Decimal pobierzDana() const;
    bool brakWartosci() const override;

    /// Looks at an amount that the user typed before it is taken. A message refuses it: the user is told, the field
    /// shows its amount from before and keeps the focus, `bZmiana` does not fire, and the button that was pressed does
    /// not run. Amounts set from code are not looked at.
    std::function<std::optional<std::string>(Decimal typed)> refusal;
};

/// A whole number with arrows.
class PoleObrotowe : public Pole {
public:
    PoleObrotowe(int lowest, int highest);
    void ustawDana(int number);
    int pobierzDana() const;
};

/// A date with a calendar: today at first, and it may be empty.
class PoleDaty : public Pole {
public:
    enum class Part { Day, Month, Year };

    PoleDaty();
    void ustawDana(Date date);
    void ustawPustaDana() { ustawDana({}); }
    Date pobierzDana() const;
    void focusPart(Part part);
    bool brakWartosci() const override;
};

class PoleZaznaczenia : public Pole {
public:
    explicit PoleZaznaczenia(std::string_view caption = {});
    void ustawDana(bool ticked);
    bool pobierzDana() const;
    void setCaption(std::string_view caption);
};

enum class Notify { No, Yes };

/// A drop-down. Items count from 0, and it starts on the first; -1 is none.
class PoleZwijane : public Pole {
public:
    explicit PoleZwijane(const std::vector<std::string>& items = {});
    /// Silent; keeps the chosen text if it is still there, else goes to the first item.
    void setItems(const std::vector<std::string>& items);
    void addItem(std::string_view item);
    int itemCount() const;
    void ustawDana(int item, Notify notify = Notify::Yes);
    int pobierzDana() const;
    /// Chooses the item with this text, trailing blanks aside; false, changing nothing, when there is none.
    bool ustawZawartosc(std::string_view text, Notify notify = Notify::Yes);
    std::string pobierzZawartosc() const;
    bool brakWartosci() const override;
};

/// A drop-down whose items stand for values.
template <class T>
class PoleWyboru : public PoleZwijane {
public:
    struct Item {
        std::string text;
        T value;
    };

    explicit PoleWyboru(std::vector<Item> items = {}) { setItems(std::move(items)); }

    void setItems(std::vector<Item> items) {
        items_ = std::move(items);
        std::vector<std::string> texts;
        texts.reserve(items_.size());
        for (const Item& item : items_) texts.push_back(item.text);
        PoleZwijane::setItems(texts);
    }
    /// A value that no item stands for shows as no choice and is answered back unchanged.
    void ustawDana(const T& value, Notify notify = Notify::Yes) {
        unlisted_ = value;
        int found = static_cast<int>(items_.size()) - 1;
        while (found >= 0 && !(items_[found].value == value)) --found;
        PoleZwijane::ustawDana(found, notify);
    }
    T pobierzDana() const {
        const int chosen = PoleZwijane::pobierzDana();
        return chosen < 0 ? unlisted_ : items_[chosen].value;
    }

private:
    std::vector<Item> items_;
    T unlisted_{};
};

/// A photo, scaled to fit; without one it shows a placeholder.
class ImageView : public Control {
public:
    ImageView();
    /// False, changing nothing, when the file is missing or no picture.
    [[nodiscard]] bool load(const std::string& path);
    void clear();
    bool empty() const;
    /// The picture as the bytes of a JPEG file.
    std::string jpeg() const;
};

}  // namespace sp
