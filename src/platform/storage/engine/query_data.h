#pragma once

// What conditions and queries are made of.

#include "platform/storage/query.h"

namespace sp {

struct Condition::Node {
    struct Never {};
    struct WithValue {
        AnyField field;
        Comparison comparison;
        Value value;
    };
    struct WithField {
        AnyField field;
        Comparison comparison;
        AnyField other;
    };
    struct AnyOf {
        AnyField field;
        std::vector<Value> values;
    };
    struct Piece {
        AnyField field;
        std::string text;
        bool atStart;
        LetterCase letters;
    };
    struct Linked {
        Query others;
        std::vector<Link> links;
    };
    struct Id {
        RowId id;
    };
    struct Ids {
        std::vector<RowId> ids;
    };
    struct Both {
        Condition a;
        Condition b;
    };
    struct Either {
        Condition a;
        Condition b;
    };
    struct Not {
        Condition condition;
    };

    std::variant<Never, WithValue, WithField, AnyOf, Piece, Linked, Id, Ids, Both, Either, Not> form;
};

struct Query::Data {
    struct Sort {
        std::vector<SortKey> keys;
        /// Turns the keys and the order of entry round.
        bool reversed = false;
    };
    /// Keeps the order in which it was asked for, so that reversing the query gives the same rows.
    struct After {
        Sort sort;
        Row row;
    };

    const Table* table;
    Condition condition;
    std::vector<std::function<bool(const Row&)>> tests;
    Sort sort;
    std::optional<std::vector<AnyField>> only;
    std::vector<After> after;
};

}  // namespace sp
