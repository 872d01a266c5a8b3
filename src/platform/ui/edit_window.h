#pragma once

#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"

namespace sp {

/// The editor of one row, with "OK" and "Anuluj" below y 45. It refuses a duplicate key, asks before dropping
/// changes, and stays open when saving fails.
class OknoEdycji : public Window {
public:
    /// "OK": checks, stores and closes; false when it stays open.
    bool zapisz();
    void anuluj() override;

    /// After a save, with the row as stored; the window has closed, and `bNaKoniec` comes next.
    std::function<void(const Row&)> bNaOK;

protected:
    /// A row that was never stored, blank or prefilled, makes a new record; a stored one is read afresh.
    OknoEdycji(std::string_view title, Row rekord, Kind kind = Kind::Modeless);

    bool init() override;

    /// Sets the size, places the fields and binds them.
    virtual void TworzPola() = 0;
    /// By default fills the bound fields, silently; for a new record only from the row's fields that are not blank.
    virtual void WypelnijPola(const Row& row);
    /// By default, whether `ZapiszZmiany` would now write anything else than just after the form was filled.
    virtual bool SaZmiany();
    /// The checks and questions before saving.
    virtual bool PolaWypelnione() { return true; }
    /// The rows that hold the form's key; any of them but the edited one refuses the save.
    virtual std::optional<Condition> IstniejeKluczSQL() { return std::nullopt; }
    /// Puts the form into the row and does nothing else. By default writes the bound fields; into a stored row only
    /// those that changed, so that what another workstation wrote meanwhile survives.
    virtual void ZapiszZmiany(Row& row);
    /// Locks or appends the row and writes it. No transaction is running yet: an override takes its sections, then
    /// opens one around this and its writes to other tables.
    virtual Row store();
    /// After the save has committed, before the window closes.
    virtual void saved(const Row& /*row*/) {}

    /// Ties a control to a field of the row.
    template <class Input, class T>
    Input& bind(Input& input, const Field<T>& field) {
        addBinding(
            field, [&input] { return Value(T(input.pobierzDana())); },
            [&input](const Value& value) {
                if constexpr (std::derived_from<Input, PoleZwijane>) {
                    input.ustawDana(std::get<T>(value), Notify::No);
                } else {
                    input.ustawDana(std::get<T>(value));
                }
            });
        return input;
    }

    bool nowy() const { return rekord_.id() == 0; }
    /// As it was when the form was filled.
    const Row& rekord() const { return rekord_; }

private:
    struct Binding {
        AnyField field;
        std::function<Value()> get;
        std::function<void(const Value&)> set;
        /// What the control answered just after the form was filled.
        std::optional<Value> filled;
    };

    bool save();
    void finish(const Row& stored);
    Row written();
    bool keyTaken();
    void addBinding(const AnyField& field, std::function<Value()> get, std::function<void(const Value&)> set);

    Row rekord_;
    std::optional<Row> untouched_;
    std::vector<Binding> bindings_;
    bool saving_ = false;
};

}  // namespace sp
