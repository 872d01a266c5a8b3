#pragma once

// The "Wybierz filtr" dialog, built from a table of criteria. A list keeps its filter as a member; the filter keeps the
// values of the last "OK". Each criterion is a row with a tick box and a field; the dialog lays itself out.

#include "platform/ui/fields.h"
#include "platform/ui/grid.h"

namespace sp {

template <class Input>
using ValueOf = decltype(std::declval<Input>().pobierzDana());

/// How a criterion starts.
template <class T>
struct Preset {
    std::optional<T> value;
    bool on = false;
};

/// What the two kinds of filter share.
class FilterBase {
public:
    /// A label above the criteria that follow.
    void heading(std::string_view text);
    /// The criteria that follow stand in another column.
    void nextColumn();
    /// Opens the dialog; "OK" stores the criteria and then runs `apply`.
    void ustawFiltr(Action apply, Key okKey = Key::None);
    /// The criteria that are on, in words, for a printout.
    std::vector<std::string> describe() const;
};

/// A filter of a grid over a query.
///
///     filtr_.add<PoleKlienta>("Kontrahent", [](const std::string& name) { return header::NAZWA_SKR == name; });
///     filtr_.addChoice("Dokumenty", {{"niezaksięgowane", header::STAN == 0}, {"zaksięgowane", header::STAN == 1}});
class QueryFilter : public FilterBase {
public:
    /// Further arguments go to the field's constructor.
    template <class Input, class... Arguments>
    void add(std::string_view caption, std::function<Condition(const ValueOf<Input>&)> condition,
             Preset<ValueOf<Input>> preset = {}, Arguments... arguments);
    void addChoice(std::string_view caption, std::vector<std::pair<std::string, Condition>> choices,
                   Preset<int> preset = {});
    /// A tick box alone.
    void addSwitch(std::string_view caption, Condition condition, bool on = false);
    /// An amount with a choice of ">", ">=", "=", "<=", "<".
    void addAmount(std::string_view caption, AmountFormat format,
                   std::function<Condition(Comparison, Decimal)> condition, Comparison sign = Comparison::Greater);
    /// A heading with "Od" and "Do".
    void addPeriod(std::string_view heading, const Field<Date>& field, Date from, Date to, bool on = false);

    Condition condition() const;
};

/// A filter of a grid over rows in memory.
template <class R>
class RowFilter : public FilterBase {
public:
    using Test = std::function<bool(const R&)>;

    template <class Input, class... Arguments>
    void add(std::string_view caption, std::function<bool(const R&, const ValueOf<Input>&)> test,
             Preset<ValueOf<Input>> preset = {}, Arguments... arguments);
    void addChoice(std::string_view caption, std::vector<std::pair<std::string, Test>> choices,
                   Preset<int> preset = {});
    void addSwitch(std::string_view caption, Test test, bool on = false);
    void addAmount(std::string_view caption, AmountFormat format, std::function<Decimal(const R&)> amount,
                   Comparison sign = Comparison::Greater);
    void addPeriod(std::string_view heading, std::function<Date(const R&)> date, Date from, Date to, bool on = false);

    /// A snapshot of the criteria as they stand.
    Test test() const;
};

}  // namespace sp
