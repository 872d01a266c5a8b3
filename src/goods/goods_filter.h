#pragma once

#include "platform/ui/filter.h"

namespace sp {

/// Which goods a list shows: those of the default warehouse that meet the user's criteria.
class GoodsFilter : public FilterBase {
public:
    enum class Scope { GoodsAndServices, GoodsOnly };

    explicit GoodsFilter(Scope scope);

    /// For a query over `TOWAR`.
    Condition condition() const;
    /// The same for rows of `TOWAR` held in memory, whose `STAN` may be that of another day.
    std::function<bool(const Row&)> test() const;

private:
    /// A criterion as it stands, in both forms.
    struct Criterion {
        Condition condition;
        std::function<bool(const Row&)> test;
    };

    template <class T>
    static Criterion compared(const Field<T>& field, Comparison sign, const T& value);
    template <class T, class Make>
    void add(Kept<T> setting, Make make);
    void addText(Kept<std::string> setting, const Field<std::string>& field);
    void addAmount(std::string_view caption, AmountFormat format, const Field<Decimal>& field);
    std::vector<Criterion> criteria() const;

    Scope scope_;
    std::vector<std::function<std::optional<Criterion>()>> parts_;
};

}  // namespace sp
