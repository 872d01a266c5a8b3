#pragma once

#include "platform/ui/edit_window.h"
#include "platform/ui/grid.h"

namespace sp {

/// The register that a look-up field picks from.
template <class KeyType>
struct LookupSource {
    std::string title;
    /// Asked each time, so that it may follow the settings.
    std::function<Query()> rows;
    Field<KeyType> key;
    std::vector<Column<Row>> columns;
    /// Opens the editor on a blank row ("Nowy") or on the current one ("Edytuj"); without it, no such buttons.
    std::function<std::shared_ptr<OknoEdycji>(Row)> edit;
};

/// A field whose value is the key of a row of another table: typed with completion, or picked from a list that also
/// adds and edits rows. `bZmiana` fires when the user picks a row or clears the field. A typed text that is no key
/// opens the list at the nearest row; a value set from code is kept even when no row has it.
class LookupField : public Pole {
public:
    /// The chosen row, read afresh; a blank row when there is none.
    Row rekord() const;
    bool brakWartosci() const override;
    /// Whether a typed text must be a key; when not, any text is taken as it stands.
    void wymuszajSlownik(bool on);

    struct Register {
        std::string title;
        std::function<Query()> rows;
        AnyField key;
        std::vector<Column<Row>> columns;
        std::function<std::shared_ptr<OknoEdycji>(Row)> edit;
    };

protected:
    explicit LookupField(Register source);

    void setKey(Value key);
    const Value& key() const;

    /// Puts a label or a picture button after the list's button, inside the field's rectangle.
    void addExtra(Control& extra);
    /// The value has been set, from code or by the user (then before `bZmiana`): the place to update an extra.
    virtual void valueChanged() {}

private:
    struct Body;
    Body& body() const;
};

/// A look-up field whose key is a text.
class PolePrzegladarki : public LookupField {
public:
    using Source = LookupSource<std::string>;

    explicit PolePrzegladarki(Source source);
    void ustawDana(std::string_view key);
    std::string pobierzDana() const;
};

/// A look-up field whose key is a number; 0 is none, and shows as an empty field.
class NumberLookupField : public LookupField {
public:
    using Source = LookupSource<int>;

    explicit NumberLookupField(Source source);
    void ustawDana(int key);
    int pobierzDana() const;
};

}  // namespace sp
