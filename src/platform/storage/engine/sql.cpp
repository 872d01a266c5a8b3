#include "platform/storage/engine/sql.h"

#include <algorithm>

#include "platform/values/text.h"

namespace sp::storage {
namespace {

using Node = Condition::Node;

/// Longer lists travel as one parameter.
constexpr std::size_t shortList = 24;
/// Sorts after every letter.
constexpr std::string_view lastCharacter = "\xEF\xBF\xBF";

std::string_view symbolOf(Comparison comparison) {
    constexpr std::string_view symbols[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
    return symbols[static_cast<int>(comparison)];
}

/// The operands of a chain of `&&` or of `||`.
template <class Chain>
void flatten(const Condition& condition, std::vector<const Node*>& operands) {
    if (!condition.node()) return;
    if (const auto* chain = std::get_if<Chain>(&condition.node()->form)) {
        flatten<Chain>(chain->a, operands);
        flatten<Chain>(chain->b, operands);
    } else {
        operands.push_back(condition.node());
    }
}

class Writer {
public:
    explicit Writer(const Dialect& dialect) : dialect_(dialect) { statement_.sql.reserve(512); }

    Statement take() { return std::move(statement_); }

    Writer& operator<<(std::string_view sql) {
        statement_.sql += sql;
        return *this;
    }
    Writer& operator<<(const AnyField& field) { return *this << "\"" << field.name << "\""; }
    Writer& operator<<(Cell cell) {
        const Kind kind = cell.kind;
        return *this << bind(std::move(cell)) << dialect_.cast(kind);
    }

    void in(std::vector<Cell> cells) {
        if (cells.size() > shortList) {
            *this << dialect_.inList(bind(textCell(dialect_.list(cells))), cells.front().kind);
            return;
        }
        *this << " IN (";
        separated(cells, ", ", [&](Cell& cell) { *this << std::move(cell); });
        *this << ")";
    }

    template <class Items, class Write>
    void separated(Items&& items, std::string_view separator, Write write) {
        std::string_view before;
        for (auto&& item : items) {
            *this << before;
            write(item);
            before = separator;
        }
    }

    const Dialect& dialect() const { return dialect_; }

private:
    std::string bind(Cell cell) {
        statement_.parameters.push_back(std::move(cell));
        return "$" + std::to_string(statement_.parameters.size());
    }

    const Dialect& dialect_;
    Statement statement_;
};

/// Writes the clauses of one query; a linked query gets its own, one level deeper.
class Clauses {
public:
    /// `qualified` when another table shares the statement, so that its columns are told apart by their alias.
    Clauses(Writer& out, const Query::Data& query, int depth = 0, bool qualified = false)
        : out_(out), query_(query), table_(*query.table), depth_(depth), qualified_(qualified) {
        flatten<Node::Both>(query.condition, conjuncts_);
    }

    /// Of the rows that follow the row of the last `after`: those that tie with it, or those with other keys.
    enum class Part { All, Ties, Beyond };

    /// Whether the rows that follow are best fetched as those two parts: else the ties are searched from their first.
    bool splitsAtTies() const {
        if (out_.dialect().seeksTies || query_.after.empty()) return false;
        const auto keys = effectiveKeys(query_.after.back().sort, &query_.after.back().row);
        return keys.size() > 1 &&
               std::ranges::count(keys, keys.back().descending, &SortKey::descending) == std::ssize(keys);
    }

    void fromWhere(Part part = Part::All) {
        from();
        where(part);
    }

    /// The conditions alone, for a statement that names the table itself.
    void where(Part part = Part::All) {
        // Of two bounds on one index SQLite takes the first, and the one that follows a row is the tighter.
        for (auto after = query_.after.rbegin(); after != query_.after.rend(); ++after) {
            follow(*after, after == query_.after.rbegin() ? part : Part::All);
            out_ << " AND ";
        }
        const bool driven = std::ranges::any_of(conjuncts_, [&](const Node* node) {
            const auto* linked = std::get_if<Node::Linked>(&node->form);
            return linked && drives(*linked);
        });
        for (const Node* node : conjuncts_) {
            if (const auto* linked = std::get_if<Node::Linked>(&node->form); linked && drives(*linked)) {
                writeDriving(*linked);
            } else if (driven && copiedIntoDriving(*node)) {
                // Asked again out here, it may lead SQLite into an index that holds far more rows.
                continue;
            } else {
                write(node);
            }
            out_ << " AND ";
        }
        if (period_) writePeriodBound();
        out_ << "TRUE";
    }

    /// Asked for a few rows in order of entry, PostgreSQL likes to walk the record numbers through all other years or
    /// warehouses until it meets them. When an order holds just these rows, its last field is written as a range and
    /// sorted by, which only that order's index can serve. When they are a period of the first field of an order, the
    /// walk starts at the period's first record number.
    void steerToOrder() {
        if (!inOrderOfEntry()) return;
        std::size_t longest = 0;
        for (const Order& order : table_.declaration().orders) {
            const auto fixed = [&](const AnyField& field) { return fixedValue(field) != nullptr; };
            if (order.fields.size() <= longest || !std::ranges::all_of(order.fields, fixed)) continue;
            longest = order.fields.size();
            steering_ = &own(order.fields.back());
        }
        if (steering_ || !query_.after.empty() || query_.sort.reversed) return;
        period_ = periodField();
        periodBound_ = Comparison::GreaterOrEqual;
    }

    /// The rest of a walk in order of entry through a period, from a row of it, would go on through the record numbers
    /// of every later period, or earlier one backwards, to the end of the table. It stops at the period's last record
    /// number, or backwards at its first. Only when the condition asks for nothing but the period: the server takes
    /// the bound to leave few rows, and would walk the record numbers where an order served the other conditions.
    void endAtPeriod() {
        if (!inOrderOfEntry() || query_.after.empty()) return;
        const AnyField* field = periodField();
        const bool periodAlone =
            field && std::ranges::all_of(conjuncts_, [&](const Node* node) { return boundsEitherWay(node, *field); });
        if (!periodAlone) return;
        period_ = field;
        periodBound_ = query_.sort.reversed ? Comparison::GreaterOrEqual : Comparison::LessOrEqual;
    }

    /// `compound` when the statement is a union, whose sort keys must be plain columns.
    void orderBy(bool compound = false) {
        auto keys = effectiveKeys(query_.sort, nullptr);
        if (keys.empty()) return;
        if (steering_) keys.emplace(keys.begin(), *steering_, query_.sort.reversed);
        // An expression, which no index can give in order, so that SQLite seeks the few rows and sorts them.
        const std::string_view sorted = !compound && pickedFromList() ? "+" : "";
        out_ << " ORDER BY ";
        out_.separated(keys, ", ",
                       [&](const SortKey& key) { out_ << sorted << key.field << (key.descending ? " DESC" : ""); });
    }

    /// Where the planner must be told: the index of the order that gives the rows in their sorted order, its first
    /// fields fixed by the condition and the next ones the sort keys, all one way. Of several, the one that fixes most.
    std::string sortingIndex() const {
        if (query_.sort.keys.empty()) return {};
        const auto keys = effectiveKeys(query_.sort, nullptr);
        const bool oneWay =
            std::ranges::all_of(keys, [&](const SortKey& key) { return key.descending == keys.front().descending; });
        if (keys.empty() || !oneWay) return {};
        const std::size_t sorted = keys.back().field.hash == idField.hash ? keys.size() - 1 : keys.size();
        const Order* best = nullptr;
        std::ptrdiff_t mostFixed = -1;
        for (const Order& order : table_.declaration().orders) {
            const auto fixed = std::ranges::find_if_not(
                                   order.fields, [&](const AnyField& field) { return fixedValue(field) != nullptr; }) -
                               order.fields.begin();
            const auto rest = std::span(order.fields).subspan(fixed);
            const bool serves =
                rest.size() == sorted && std::ranges::equal(rest, std::span(keys).first(sorted), {}, &AnyField::hash,
                                                            [](const SortKey& key) { return key.field.hash; });
            if (serves && fixed > mostFixed) {
                best = &order;
                mostFixed = fixed;
            }
        }
        return best ? out_.dialect().indexedBy(table_.name(), best->name) : std::string();
    }

    /// The sort keys of one table of a join, after those written before.
    void joinedSortKeys(std::string_view& before) const {
        for (const SortKey& key : effectiveKeys(query_.sort, nullptr)) {
            out_ << before << alias() << "." << key.field << (key.descending ? " DESC" : "");
            before = ", ";
        }
    }

    void from() { out_ << " FROM \"" << table_.name() << "\" " << alias() << " WHERE "; }
    std::string alias() const { return "t" + std::to_string(depth_); }

    /// A field of this table.
    Writer& column(const AnyField& field) {
        if (qualified_) out_ << alias() << ".";
        return out_ << field;
    }

private:
    /// The field as this table declares it.
    const AnyField& own(const AnyField& field) const { return table_.fields()[table_.indexOf(field)]; }

    /// A bound of the field, from below or from above.
    static bool bounds(const Node* node, const AnyField& field, bool below) {
        const auto* test = std::get_if<Node::WithValue>(&node->form);
        if (!test || test->field.hash != field.hash) return false;
        return below ? test->comparison == Comparison::Greater || test->comparison == Comparison::GreaterOrEqual
                     : test->comparison == Comparison::Less || test->comparison == Comparison::LessOrEqual;
    }

    static bool boundsEitherWay(const Node* node, const AnyField& field) {
        return bounds(node, field, true) || bounds(node, field, false);
    }

    /// Whether the condition holds the field between two values, as a period does.
    bool boundedOnBothSides(const AnyField& field) const {
        const auto bounded = [&](bool below) {
            return std::ranges::any_of(conjuncts_, [&](const Node* node) { return bounds(node, field, below); });
        };
        return bounded(true) && bounded(false);
    }

    /// Rows of a period are mostly entered together, and the newest last, while PostgreSQL takes them to be spread
    /// evenly over the record numbers. The period's first or last record number is read from the index of the order
    /// that begins with its field, asked for the period alone; the plus keeps the server from looking for it by walking
    /// the record numbers' own index. A walk from the last starts among the newest rows, where periods mostly are.
    void writePeriodBound() {
        Clauses period(out_, query_, depth_ + 1);
        const bool first = periodBound_ == Comparison::GreaterOrEqual;
        column(idField) << symbolOf(periodBound_) << (first ? "(SELECT min(+" : "(SELECT max(+") << idField << ")";
        period.from();
        for (const Node* node : period.conjuncts_) {
            if (!boundsEitherWay(node, *period_)) continue;
            period.write(node);
            out_ << " AND ";
        }
        out_ << "TRUE) AND ";
    }

    bool inOrderOfEntry() const {
        return out_.dialect().plansJoins && query_.sort.keys.empty() && !effectiveKeys(query_.sort, nullptr).empty();
    }

    /// The first field of an order that the condition holds between two values, as a period.
    const AnyField* periodField() const {
        const AnyField* field = nullptr;
        for (const Order& order : table_.declaration().orders) {
            if (!order.fields.empty() && boundedOnBothSides(order.fields.front())) field = &own(order.fields.front());
        }
        return field;
    }

    /// The value that the condition demands of the field, if it does.
    const Value* fixedValue(const AnyField& field) const {
        for (const Node* node : conjuncts_) {
            const auto* test = std::get_if<Node::WithValue>(&node->form);
            if (test && test->comparison == Comparison::Equal && test->field.hash == field.hash) return &test->value;
        }
        return nullptr;
    }

    /// Whether the rows are picked by a list of keys of a unique order, whose other fields the condition fixes: there
    /// are no more of them than keys. SQLite knows nothing of how many rows a value has, and would rather walk an index
    /// that gives the whole table or warehouse in the sorted order than seek the few and sort them.
    bool pickedFromList() const {
        if (out_.dialect().plansJoins) return false;
        const auto listed = [&](const AnyField& field) {
            return std::ranges::any_of(conjuncts_, [&](const Node* node) {
                const auto* test = std::get_if<Node::AnyOf>(&node->form);
                return test && test->field.hash == field.hash;
            });
        };
        return std::ranges::any_of(table_.declaration().orders, [&](const Order& order) {
            if (!order.unique || order.fields.empty()) return false;
            const auto fixed = [&](const AnyField& field) { return fixedValue(field) != nullptr; };
            return std::all_of(order.fields.begin(), order.fields.end() - 1, fixed) && listed(order.fields.back());
        });
    }

    /// The keys that really decide the order, so that they match an index: without the fields that the condition
    /// fixes, and with the record number unless a unique order rules ties out. A row from outside the condition is
    /// placed by all the keys.
    std::vector<SortKey> effectiveKeys(const Query::Data::Sort& sort, const Row* row) const {
        const auto fixed = [&](const AnyField& field) {
            const Value* value = fixedValue(field);
            return value && (!row || sameWhenStored(own(field), *value, row->value(field)));
        };
        std::vector<SortKey> keys;
        for (const SortKey& key : sort.keys) {
            if (!fixed(key.field)) keys.emplace_back(own(key.field), key.descending != sort.reversed);
        }
        const auto decided = [&](const AnyField& field) {
            return fixed(field) ||
                   std::ranges::any_of(keys, [&](const SortKey& key) { return key.field.hash == field.hash; });
        };
        const bool noTies = std::ranges::any_of(table_.declaration().orders, [&](const Order& order) {
            return order.unique && std::ranges::all_of(order.fields, decided);
        });
        if (row || !noTies) keys.emplace_back(idField, sort.reversed);
        return keys;
    }

    void follow(const Query::Data::After& after, Part part) {
        const auto keys = effectiveKeys(after.sort, &after.row);
        std::vector<Cell> cells;
        for (const SortKey& key : std::span(keys).first(keys.size() - 1)) {
            auto cell = toCell(key.field, after.row.value(key.field));
            if (!cell || !inCodePage(cell->text)) return constant(false);
            cells.push_back(std::move(*cell));
        }
        cells.push_back(numberCell(after.row.id()));
        const std::size_t last = keys.size() - 1;
        if (part == Part::All) return follow(keys, cells);
        if (part == Part::Beyond) return follow(std::span(keys).first(last), cells);
        for (std::size_t at = 0; at < last; ++at) column(keys[at].field) << " = " << cells[at] << " AND ";
        follow(std::span(keys).last(1), std::span(cells).last(1));
    }

    /// Keys of one direction are compared as one row value, which an index can seek.
    void follow(std::span<const SortKey> keys, std::span<const Cell> cells) {
        const bool down = keys.front().descending;
        const std::size_t run =
            std::ranges::find_if(keys, [&](const SortKey& key) { return key.descending != down; }) - keys.begin();
        const auto compare = [&](Comparison comparison) {
            out_ << "(";
            out_.separated(keys.first(run), ", ", [&](const SortKey& key) { column(key.field); });
            out_ << ")" << symbolOf(comparison) << "(";
            out_.separated(cells.first(run), ", ", [&](const Cell& cell) { out_ << cell; });
            out_ << ")";
        };
        const Comparison beyond = down ? Comparison::Less : Comparison::Greater;
        if (run == keys.size()) return compare(beyond);

        compare(down ? Comparison::LessOrEqual : Comparison::GreaterOrEqual);
        out_ << " AND (";
        compare(beyond);
        out_ << " OR ";
        follow(keys.subspan(run), cells.subspan(run));
        out_ << ")";
    }

    void constant(bool value) { out_ << (value ? "TRUE" : "FALSE"); }

    void write(const Node* node) {
        if (!node) return constant(true);
        std::visit([this](const auto& form) { write(form); }, node->form);
    }

    void write(const Node::Never&) { constant(false); }
    void write(const Node::Id& test) { column(idField) << " = " << numberCell(test.id); }

    void write(const Node::Ids& test) {
        std::vector<Cell> cells;
        cells.reserve(test.ids.size());
        for (const RowId id : test.ids) cells.push_back(numberCell(id));
        if (cells.empty()) return constant(false);
        column(idField);
        out_.in(std::move(cells));
    }
    void write(const Node::Both& both) { writeChain(both, " AND "); }
    void write(const Node::Either& either) { writeChain(either, " OR "); }

    void write(const Node::Not& negation) {
        out_ << "NOT (";
        write(negation.condition.node());
        out_ << ")";
    }

    template <class Chain>
    void writeChain(const Chain& chain, std::string_view separator) {
        std::vector<const Node*> operands;
        flatten<Chain>(chain.a, operands);
        flatten<Chain>(chain.b, operands);
        out_ << "(";
        out_.separated(operands, separator, [&](const Node* node) { write(node); });
        out_ << ")";
    }

    void write(const Node::WithValue& test) {
        const AnyField& field = own(test.field);
        if (field.kind == Kind::Decimal) {
            return compareDecimal([&] { column(field); }, field.decimals, test.comparison,
                                  std::get<Decimal>(test.value));
        }
        Cell cell = *toCell(field, test.value);
        if (!inCodePage(cell.text)) return constant(test.comparison == Comparison::NotEqual);
        if (&field == steering_ && test.comparison == Comparison::Equal) {
            out_ << "(";
            column(field) << " BETWEEN " << cell << " AND " << cell << ")";
            return;
        }
        column(field) << symbolOf(test.comparison) << std::move(cell);
    }

    /// The value is never rounded to the field: no stored 1.00 equals 1.004.
    template <class WriteLeft>
    void compareDecimal(WriteLeft writeLeft, int decimals, Comparison comparison, Decimal value) {
        auto units = value.toScaled(decimals);
        if (!units) return constant(holds(Decimal() <=> value, comparison));
        if (const Decimal rounded = Decimal::fromScaled(*units, decimals); rounded != value) {
            if (comparison == Comparison::Equal) return constant(false);
            if (comparison == Comparison::NotEqual) return constant(true);
            if (rounded > value) --*units;
            comparison = holds(std::weak_ordering::less, comparison) ? Comparison::LessOrEqual : Comparison::Greater;
        }
        writeLeft();
        out_ << symbolOf(comparison) << Cell{Kind::Decimal, decimals, *units};
    }

    void scaled(const AnyField& field, int decimals) {
        out_ << alias() << "." << field;
        if (out_.dialect().decimalsInUnits && field.decimals < decimals) {
            out_ << " * " << std::to_string(powerOfTen(decimals - field.decimals));
        }
    }

    void write(const Node::WithField& test) {
        const int decimals = std::max(own(test.field).decimals, own(test.other).decimals);
        scaled(own(test.field), decimals);
        out_ << symbolOf(test.comparison);
        scaled(own(test.other), decimals);
    }

    void write(const Node::AnyOf& test) {
        const AnyField& field = own(test.field);
        std::vector<Cell> cells;
        for (const Value& value : test.values) {
            auto cell = toCell(field, value);
            if (!cell || !inCodePage(cell->text)) continue;
            if (field.kind == Kind::Decimal && toValue(field, cell->number) != value) continue;
            cells.push_back(std::move(*cell));
        }
        member(field, std::move(cells));
    }

    void member(const AnyField& field, std::vector<Cell> cells) {
        if (cells.empty()) return constant(false);
        column(field);
        out_.in(std::move(cells));
    }

    void write(const Node::Piece& test) {
        if (!inCodePage(test.text)) return constant(false);
        const AnyField& field = own(test.field);
        const std::string small = text::lower(test.text);
        out_ << "(";
        if (test.atStart) {
            // The stretch of an index in which such texts lie, in either case; small letters sort first.
            column(field) << " >= " << textCell(small) << " AND ";
            column(field) << " < " << textCell(small + std::string(lastCharacter)) << " AND ";
        }
        out_ << out_.dialect().position << "(";
        if (test.letters == LetterCase::Ignore) {
            out_ << out_.dialect().lowerCase << "(";
            column(field) << "), " << textCell(small);
        } else {
            column(field) << ", " << textCell(test.text);
        }
        out_ << (test.atStart ? ") = 1)" : ") > 0)");
    }

    void write(const Node::Linked& test) {
        Clauses others(out_, test.others.data(), depth_ + 1);
        out_ << "EXISTS (SELECT 1";
        others.linkedFromWhere(test.others);
        for (const Link& link : test.links) {
            const int decimals = std::max(own(link.own).decimals, others.own(link.other).decimals);
            out_ << " AND ";
            others.scaled(others.own(link.other), decimals);
            out_ << " = ";
            scaled(own(link.own), decimals);
        }
        out_ << ")";
    }

    /// Whether to find the linked rows first and this table's from them, where the planner cannot decide that
    /// itself: when the links lead into an index, and the other conditions reach less far into any.
    bool drives(const Node::Linked& test) const {
        if (out_.dialect().plansJoins) return false;
        if (std::ranges::any_of(test.links, [](const Link& link) { return link.own.kind == Kind::Decimal; })) {
            return false;
        }
        const auto fixed = [&](const AnyField& field) { return fixedValue(field) != nullptr; };
        const auto fixedOrLinked = [&](const AnyField& field) {
            return fixed(field) ||
                   std::ranges::any_of(test.links, [&](const Link& link) { return link.own.hash == field.hash; });
        };
        const auto reach = [&](const auto& known) {
            std::ptrdiff_t longest = 0;
            for (const Order& order : table_.declaration().orders) {
                longest = std::max(longest, std::ranges::find_if_not(order.fields, known) - order.fields.begin());
            }
            return longest;
        };
        const bool byId = std::ranges::any_of(conjuncts_, [](const Node* node) {
            return std::holds_alternative<Node::Id>(node->form) || std::holds_alternative<Node::Ids>(node->form);
        });
        return !byId && reach(fixed) < 2 && reach(fixedOrLinked) > reach(fixed);
    }

    /// The equalities that `writeDriving` asks of the rows it finds.
    bool copiedIntoDriving(const Node& node) const {
        const auto* equal = std::get_if<Node::WithValue>(&node.form);
        if (!equal || equal->comparison != Comparison::Equal || own(equal->field).kind == Kind::Decimal) return false;
        const auto cell = toCell(own(equal->field), equal->value);
        return cell && inCodePage(cell->text);
    }

    /// A join, since SQLite takes `(a, b) IN (...)` only as far into an index as the fields are of one type.
    void writeDriving(const Node::Linked& test) {
        Clauses others(out_, test.others.data(), depth_ + 1);
        column(idField) << " IN (SELECT own." << idField << " FROM (SELECT ";
        out_.separated(test.links, ", ", [&](const Link& link) { out_ << others.own(link.other); });
        others.linkedFromWhere(test.others);
        out_ << ") other CROSS JOIN " << identifier(table_.name()) << " own ON ";
        out_.separated(test.links, " AND ",
                       [&](const Link& link) { out_ << "own." << link.own << " = other." << link.other; });
        // Fixed fields may be what leads into the index.
        for (const Node* node : conjuncts_) {
            const auto* equal = std::get_if<Node::WithValue>(&node->form);
            if (!equal || equal->comparison != Comparison::Equal) continue;
            if (const auto cell = toCell(own(equal->field), equal->value)) {
                out_ << " AND own." << equal->field << " = " << *cell;
            }
        }
        out_ << ")";
    }

    /// Tests written in C++ cannot run inside a statement, so their rows are found beforehand.
    void linkedFromWhere(const Query& query) {
        if (query_.tests.empty()) return fromWhere();
        std::vector<Cell> ids;
        for (const Row& row : query.rows()) ids.push_back(numberCell(row.id()));
        from();
        member(idField, std::move(ids));
    }

    Writer& out_;
    const Query::Data& query_;
    const Table& table_;
    int depth_;
    bool qualified_;
    const AnyField* steering_ = nullptr;
    /// The field of the period whose first or last record number bounds a walk, and how: from below by the first, from
    /// above by the last.
    const AnyField* period_ = nullptr;
    Comparison periodBound_ = Comparison::GreaterOrEqual;
    std::vector<const Node*> conjuncts_;
};

}  // namespace

std::string identifier(std::string_view name) {
    return '"' + std::string(name) + '"';
}

std::string columnList(std::span<const AnyField> fields) {
    std::string list;
    for (const AnyField& field : fields) list.append(list.empty() ? "\"" : ", \"").append(field.name).append("\"");
    return list;
}

Statement selectRows(const Dialect& dialect, const Query::Data& query, std::span<const int> fields, Range range) {
    Writer out(dialect);
    Clauses clauses(out, query);
    if (range.count) {
        clauses.steerToOrder();
    } else {
        clauses.endAtPeriod();
    }
    const auto select = [&](Clauses::Part part) {
        out << "SELECT " << idField;
        for (const int index : fields) out << ", " << query.table->fields()[index];
        clauses.fromWhere(part);
    };
    const bool compound = range.count && clauses.splitsAtTies();
    if (compound) {
        select(Clauses::Part::Ties);
        out << " UNION ALL ";
        select(Clauses::Part::Beyond);
    } else {
        select(Clauses::Part::All);
    }
    clauses.orderBy(compound);
    // Planners choose better when they see the limit, and there are few different ones.
    if (range.count) out << " LIMIT " << std::to_string(*range.count);
    if (range.count && range.offset > 0) out << " OFFSET " << numberCell(range.offset);
    return out.take();
}

Statement selectJoined(const Dialect& dialect, const Joined& rows, const Joined& partners, std::span<const Link> links,
                       bool sorted) {
    Writer out(dialect);
    // The partners lead, as CROSS JOIN tells SQLite: they are the fewer, and their order is the first.
    Clauses leading(out, partners.query, 0, true);
    Clauses led(out, rows.query, 1, true);
    out << "SELECT ";
    std::string_view before;
    for (const auto& [side, alias] : {std::pair(&rows, "t1."), std::pair(&partners, "t0.")}) {
        out << before << alias << idField;
        for (const int index : side->fields) out << ", " << alias << side->query.table->fields()[index];
        before = ", ";
    }
    // And sorted partners are walked through the order that gives their sort, if one does, so that SQLite need not
    // sort the pairs, nor take an index that finds the partners of other periods too.
    out << " FROM " << identifier(partners.query.table->name()) << " t0" << leading.sortingIndex() << " CROSS JOIN "
        << identifier(rows.query.table->name()) << " t1 WHERE ";
    for (const Link& link : links) {
        const AnyField& own = rows.query.table->fields()[rows.query.table->indexOf(link.own)];
        const AnyField& other = partners.query.table->fields()[partners.query.table->indexOf(link.other)];
        if (own.kind == Kind::Decimal || other.kind == Kind::Decimal) {
            throw std::logic_error("A join links by keys, which hold no decimals.");
        }
        out << "t1." << own << " = t0." << other << " AND ";
    }
    leading.where();
    out << " AND ";
    led.where();
    if (!sorted) return out.take();
    before = " ORDER BY ";
    const bool partnersLead = !partners.query.sort.keys.empty();
    if (partnersLead) leading.joinedSortKeys(before);
    led.joinedSortKeys(before);
    if (!partnersLead) leading.joinedSortKeys(before);
    return out.take();
}

Statement selectValue(const Dialect& dialect, const Query::Data& query, std::string_view expression) {
    Writer out(dialect);
    out << "SELECT " << expression;
    Clauses(out, query).fromWhere();
    return out.take();
}

Statement insertRows(const Dialect& dialect, std::string_view table, std::span<const AnyField> fields,
                     std::vector<Cell> cells) {
    Writer out(dialect);
    out << "INSERT INTO " << identifier(table) << " (" << columnList(fields) << ") VALUES (";
    for (std::size_t at = 0; at < cells.size(); ++at) {
        if (at > 0) out << (at % fields.size() == 0 ? "), (" : ", ");
        out << std::move(cells[at]);
    }
    out << ")";
    return out.take();
}

Statement updateRow(const Dialect& dialect, const Table& table, RowId id, std::span<const Change> changes) {
    Writer out(dialect);
    out << "UPDATE " << identifier(table.name()) << " SET ";
    out.separated(changes, ", ",
                  [&](const Change& change) { out << table.fields()[change.index] << " = " << change.cell; });
    out << " WHERE " << idField << " = " << numberCell(id);
    return out.take();
}

Statement deleteRows(const Dialect& dialect, const Table& table, std::span<const RowId> ids) {
    std::vector<Cell> cells;
    for (const RowId id : ids) cells.push_back(numberCell(id));
    Writer out(dialect);
    out << "DELETE FROM " << identifier(table.name()) << " WHERE " << idField;
    out.in(std::move(cells));
    return out.take();
}

}  // namespace sp::storage
