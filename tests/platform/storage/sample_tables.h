#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_storage.h"

namespace sp::test {

inline constexpr auto INDEX = textField("INDEX", 12);
inline constexpr auto NAZWA = textField("NAZWA", 300);
inline constexpr auto OPIS = memoField("OPIS");
inline constexpr auto STAN = decimalField("STAN", 16, 4);
inline constexpr auto LIMIT = decimalField("LIMIT", 9, 2);
inline constexpr auto DATA = dateField("DATA");
inline constexpr auto USLUGA = boolField("USLUGA");
inline constexpr auto ROK = intField("ROK", 4);
inline constexpr auto NUMER = intField("NUMER", 5);
inline constexpr auto DLUGOSC = intField("DLUGOSC", 5);

inline const Table items({
    .name = "ITEMS",
    .fields = {INDEX, NAZWA, OPIS, STAN, LIMIT, DATA, USLUGA, NUMER},
    .orders = {{"index", {INDEX}, true}, {"nazwa", {NAZWA}}},
});

/// Its computed field asks another table: the length of the name of the header's item.
inline const Table headers({
    .name = "HEADERS",
    .fields = {ROK, NUMER, INDEX, OPIS},
    .orders = {{"klucz", {ROK, NUMER}, true}, {"dlugosc", {DLUGOSC}}},
    .computed = {{DLUGOSC,
                  [](const Row& header) -> Value {
                      const auto item = from(items).where(INDEX == header[INDEX]).first();
                      return item ? static_cast<int>((*item)[NAZWA].size()) : 0;
                  }}},
    .folderPerYear = ROK,
});

inline Row item(const std::string& index, const std::string& name = "", Decimal stock = 0) {
    Row row(items);
    row[INDEX] = index;
    row[NAZWA] = name;
    row[STAN] = stock;
    return row;
}

inline Row header(int year, int number, const std::string& index = "") {
    Row row(headers);
    row[ROK] = year;
    row[NUMER] = number;
    row[INDEX] = index;
    return row;
}

template <class T>
std::vector<T> column(const Query& query, const Field<T>& field) {
    std::vector<T> values;
    for (const Row& row : query.rows()) values.push_back(row[field]);
    return values;
}

/// "A B C"
inline std::string indexes(const Query& query = from(items)) {
    std::string all;
    for (const Row& row : query.rows()) all += (all.empty() ? "" : " ") + row[INDEX];
    return all;
}

/// The text of the `Failure` that the work throws.
inline std::string failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "(no failure)";
}

class StorageTest : public testing::Test {
protected:
    TestStorage storage{{&headers, &items}};
};

}  // namespace sp::test
