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
    FilterBase();
    FilterBase(const FilterBase&) = delete;
    ~FilterBase();

    /// A label above the criteria that follow.
    void heading(std::string_view text);
    /// The criteria that follow stand in another column.
    void nextColumn();
    /// Opens the dialog; "OK" stores the criteria and then runs `apply`.
    void ustawFiltr(Action apply, Key okKey = Key::None);
    /// The criteria that are on, in words, for a printout.
    std::vector<std::string> describe() const;

    /// A disabled criterion is shown greyed, as it stands.
    void enable(std::string_view caption, bool on);
    /// Criteria count from 0, in the order added.
    void setCaption(int criterion, std::string_view caption);
    enum class Signs { Reset, Keep };
    /// Every criterion goes back to how it started.
    void reset(Signs signs = Signs::Reset);

protected:
    /// What a criterion stands at since the last "OK".
    template <class T>
    struct Setting {
        bool on = false;
        T value{};
    };
    template <class T>
    using Kept = std::shared_ptr<const Setting<T>>;
    struct Bound {
        Comparison sign = Comparison::Greater;
        Decimal amount;
    };

    template <class Input, class... Arguments>
    Kept<ValueOf<Input>> fieldCriterion(std::string_view caption, Preset<ValueOf<Input>> preset,
                                        Arguments... arguments) {
        const auto setting = std::make_shared<Setting<ValueOf<Input>>>();
        const auto known = std::make_shared<bool>(preset.value.has_value());
        setting->on = preset.on;
        if (preset.value) setting->value = *preset.value;
        addCriterion(
            caption, setting->on,
            [=, ... arguments = std::move(arguments)]() -> std::unique_ptr<Pole> {
                auto input = std::make_unique<Input>(arguments...);
                if (*known) input->ustawDana(setting->value);
                return input;
            },
            [=](Pole& field) {
                auto& input = static_cast<Input&>(field);
                setting->value = input.pobierzDana();
                *known = true;
                if constexpr (std::derived_from<Input, PoleZwijane>) {
                    return Cell(input.pobierzZawartosc());
                } else if constexpr (std::constructible_from<Cell, ValueOf<Input>>) {
                    return Cell(setting->value);
                } else {
                    return Cell();
                }
            });
        onReset([setting, known, start = *setting, knownAtStart = *known](Signs) {
            *setting = start;
            *known = knownAtStart;
        });
        return setting;
    }
    template <class T>
    Kept<int> choiceCriterion(std::string_view caption, const std::vector<std::pair<std::string, T>>& choices,
                              Preset<int> preset) {
        std::vector<std::string> items;
        items.reserve(choices.size());
        for (const auto& choice : choices) items.push_back(choice.first);
        return listCriterion(caption, std::move(items), preset);
    }
    Kept<bool> switchCriterion(std::string_view caption, bool on);
    Kept<Bound> amountCriterion(std::string_view caption, AmountFormat format, Comparison sign);
    /// "Od" and "Do".
    std::pair<Kept<Date>, Kept<Date>> periodCriteria(std::string_view title, Date from, Date to, bool on);

private:
    struct Entry;
    class Dialog;

    Kept<int> listCriterion(std::string_view caption, std::vector<std::string> items, Preset<int> preset);
    /// `make` answers a field that shows the setting; `take` stores the field's value and answers it for `describe`.
    void addCriterion(std::string_view caption, bool& on, const std::function<std::unique_ptr<Pole>()>& make,
                      const std::function<Cell(Pole&)>& take);
    /// For the criterion added last.
    void onReset(std::function<void(Signs)> restore);

    std::vector<std::shared_ptr<Entry>> entries_;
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
             Preset<ValueOf<Input>> preset = {}, Arguments... arguments) {
        parts_.push_back(
            [setting = fieldCriterion<Input>(caption, std::move(preset), arguments...),
             condition = std::move(condition)] { return setting->on ? condition(setting->value) : Condition(); });
    }
    void addChoice(std::string_view caption, const std::vector<std::pair<std::string, Condition>>& choices,
                   Preset<int> preset = {});
    /// A tick box alone.
    void addSwitch(std::string_view caption, const Condition& condition, bool on = false);
    /// An amount with a choice of ">", ">=", "=", "<=", "<".
    void addAmount(std::string_view caption, AmountFormat format,
                   std::function<Condition(Comparison, Decimal)> condition, Comparison sign = Comparison::Greater);
    /// A heading with "Od" and "Do"; an empty date sets no limit.
    void addPeriod(std::string_view heading, const Field<Date>& field, Date from, Date to, bool on = false);

    Condition condition() const;

private:
    std::vector<std::function<Condition()>> parts_;
};

/// A filter of a grid over rows in memory.
template <class R>
class RowFilter : public FilterBase {
public:
    using Test = std::function<bool(const R&)>;

    template <class Input, class... Arguments>
    void add(std::string_view caption, std::function<bool(const R&, const ValueOf<Input>&)> test,
             Preset<ValueOf<Input>> preset = {}, Arguments... arguments) {
        addPart(fieldCriterion<Input>(caption, std::move(preset), arguments...), std::move(test));
    }
    void addChoice(std::string_view caption, const std::vector<std::pair<std::string, Test>>& choices,
                   Preset<int> preset = {}) {
        addPart(choiceCriterion(caption, choices, preset), [choices](const R& row, int chosen) {
            return chosen < 0 || !choices[chosen].second || choices[chosen].second(row);
        });
    }
    void addAmount(std::string_view caption, AmountFormat format, std::function<Decimal(const R&)> amount,
                   Comparison sign = Comparison::Greater) {
        addPart(amountCriterion(caption, std::move(format), sign),
                [amount = std::move(amount)](const R& row, const Bound& bound) {
                    return holds(amount(row) <=> bound.amount, bound.sign);
                });
    }
    void addPeriod(std::string_view heading, const std::function<Date(const R&)>& date, Date from, Date to,
                   bool on = false) {
        const auto [first, last] = periodCriteria(heading, from, to, on);
        addPart(first, [date](const R& row, Date day) { return date(row) >= day; });
        addPart(last, [date](const R& row, Date day) { return day.empty() || date(row) <= day; });
    }

    /// A snapshot of the criteria as they stand.
    Test test() const {
        std::vector<Test> tests;
        for (const auto& part : parts_) {
            if (Test one = part()) tests.push_back(std::move(one));
        }
        return [tests](const R& row) {
            for (const Test& one : tests) {
                if (!one(row)) return false;
            }
            return true;
        };
    }

private:
    template <class T, class Passes>
    void addPart(Kept<T> setting, Passes passes) {
        parts_.push_back([setting = std::move(setting), passes = std::move(passes)]() -> Test {
            if (!setting->on) return {};
            return [value = setting->value, passes](const R& row) { return passes(row, value); };
        });
    }

    std::vector<std::function<Test()>> parts_;
};

}  // namespace sp
