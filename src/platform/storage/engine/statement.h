#pragma once

#include <span>
#include <unordered_map>

#include "platform/storage/engine/cell.h"

namespace sp::storage {

/// SQL with numbered parameters, `$1` onwards, and their values.
struct Statement {
    std::string sql;
    std::vector<Cell> parameters;
};

/// The current row of an answer. Its texts last until the next row.
class Answer {
public:
    /// In the units of `Cell`.
    virtual std::int64_t number(int column, const AnyField& as = idField) const = 0;
    virtual std::string_view text(int column) const = 0;

protected:
    ~Answer() = default;
};

/// Takes the rows of an answer, and must not run the same statement meanwhile.
using Reader = std::function<void(const Answer&)>;

/// The little in which the two SQLs differ.
struct Dialect {
    /// Decimals are kept as whole numbers of units, so that fields of different decimals need scaling.
    bool decimalsInUnits;
    /// The planner turns a correlated EXISTS into a join from either side.
    bool plansJoins;
    /// A comparison of row values reaches the record number at the end of an index.
    bool seeksTies;
    /// The function that finds a piece in a text.
    std::string_view position;
    std::string_view lowerCase;
    /// What follows a parameter of that kind.
    std::string_view (*cast)(Kind kind);
    /// A test of membership in a list of any length, passed as the one given parameter; and that parameter.
    std::string (*inList)(std::string_view parameter, Kind kind);
    std::string (*list)(std::span<const Cell> cells);
    /// What follows a table in FROM to make the planner walk the index of that order; nothing where it is not told.
    std::string (*indexedBy)(std::string_view table, std::string_view order);
};

/// Prepared statements by their text. `Prepared` releases itself.
template <class Prepared>
class StatementCache {
public:
    template <class Prepare>
    Prepared& get(const std::string& sql, Prepare prepare) {
        if (const auto found = prepared_.find(sql); found != prepared_.end()) return found->second;
        return prepared_.emplace(sql, prepare()).first->second;
    }

    /// Filters combine into ever new statements; the owner empties a full cache when none of them is running.
    bool full() const { return prepared_.size() > 2000; }
    void clear() { prepared_.clear(); }

private:
    std::unordered_map<std::string, Prepared> prepared_;
};

}  // namespace sp::storage
