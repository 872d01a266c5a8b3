#include <algorithm>
#include <random>

#include "platform/files/code_page.h"
#include "platform/storage/join.h"
#include "platform/values/text.h"
#include "sample_tables.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using Queries = StorageTest;

std::vector<RowId> idsOf(const std::vector<Row>& rows) {
    std::vector<RowId> ids;
    for (const Row& row : rows) ids.push_back(row.id());
    return ids;
}

TEST_F(Queries, Conditions) {
    const auto add = [](const char* index, const char* name, Decimal stock, Decimal limit, Date date) {
        Row row = item(index, name, stock);
        row[LIMIT] = limit;
        row[DATA] = date;
        row[USLUGA] = stock == 0;
        append(row);
    };
    add("A", "Łata 50%", 1, 1, Date(2025, 1, 31));
    add("B", "łata_x", 0.1_d, 2.5_d, {});
    add("C", "Lata 'o\"\\", -1.0001_d, -1, Date(1999, 12, 31));
    add("D", "", 0, 0, Date(2025, 2, 1));
    std::vector<std::string> manyNames(40, "x");
    manyNames.insert(manyNames.end(), {"Lata 'o\"\\", "", "Щ", "łata_x  "});

    const std::pair<Condition, const char*> cases[] = {
        {INDEX == "A  ", "A"},
        {INDEX == "a", ""},
        {INDEX == " A", ""},
        {NAZWA == "  ", "D"},
        {INDEX == "A123456789012345", ""},
        {INDEX == "Щ" || INDEX == "\xFF" || INDEX == std::string("A\0", 2) || contains(NAZWA, "\xC5"), ""},
        {INDEX != "\xFF", "A B C D"},
        {INDEX == "A' OR ''='", ""},
        {NAZWA > "Lz" && NAZWA < "M", "A B"},
        {startsWith(NAZWA, "Łata"), "A"},
        {startsWith(NAZWA, "ŁATA", LetterCase::Ignore), "A B"},
        {startsWith(NAZWA, "ata"), ""},
        {contains(NAZWA, "%"), "A"},
        {contains(NAZWA, "A_", LetterCase::Ignore), "B"},
        {contains(NAZWA, ""), "A B C D"},
        {STAN == 0.1_d, "B"},
        {STAN == 1.00001_d, ""},
        {STAN < 1.00001_d && STAN >= -1.00005_d, "A B D"},
        {STAN > 0.99999_d, "A"},
        {STAN <= -1.00009_d, "C"},
        {STAN < 100000000000000000000000.0_d, "A B C D"},
        {STAN == LIMIT, "A D"},
        {STAN < LIMIT, "B C"},
        {DATA == Date(), "B"},
        {DATA < Date(2000, 1, 1), "B C"},
        {between(DATA, Date(2025, 1, 31), Date(2025, 2, 1)), "A D"},
        {USLUGA == true, "D"},
        {!(INDEX == "A" || INDEX == "B") && USLUGA == false, "C"},
        {oneOf(INDEX, {"D", "B ", "Щ"}), "B D"},
        {oneOf(INDEX, {}), ""},
        {oneOf(NAZWA, manyNames), "B C D"},
        {oneOf(STAN, {0.1_d, 1.00001_d}), "B"},
        {oneOf(DATA, std::vector<Date>(30)), "B"},
        {!Condition(), ""},
        {Condition::never() || INDEX == "C", "C"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(indexes(from(items).where(entry.first)), entry.second) << "case " << &entry - cases;
    }
    EXPECT_EQ(indexes(from(items).orderBy({DATA})), "B C A D");
    EXPECT_EQ(from(items).sum(STAN), 0.0999_d);
    EXPECT_EQ(from(items).where(Condition::never()).sum(STAN), 0);
}

TEST_F(Queries, TextsSortInPolishOrder) {
    for (const char* index : {"Żuk", "Zebra", "łoś", "Lw", "Źle", "ąb", "Az", "az", "10", "9", "Ćma", "Cz"}) {
        append(item(index));
    }
    EXPECT_EQ(indexes(from(items).orderBy({INDEX})), "10 9 az Az ąb Cz Ćma Lw łoś Zebra Źle Żuk");
}

TEST_F(Queries, SortingAndSearchingAgreeWithTheTextFunctionsOverTheWholeCodePage) {
    std::mt19937 random(1);
    std::vector<std::string> names;
    std::vector<Row> rows;
    for (int number = 0; number < 1500; ++number) {
        std::string bytes(1, static_cast<char>(1 + number % 255));
        while (random() % 3 != 0)
            bytes += random() % 2 ? "aAlL -"[random() % 6] : static_cast<char>(1 + random() % 255);
        rows.push_back(item(std::to_string(number), decode(bytes, CodePage::Windows1250)));
    }
    appendAll(rows);
    names = column(from(items), NAZWA);

    std::ranges::sort(names, [](const auto& a, const auto& b) { return text::compare(a, b) < 0; });
    EXPECT_EQ(column(from(items).orderBy({NAZWA}), NAZWA), names);
    for (std::size_t at = 0; at < names.size(); at += 3) {
        const std::string start = text::left(names[at], 1 + at % 2);
        const auto exactly = [&](const std::string& name) { return name.starts_with(start); };
        const auto anyCase = [&](const std::string& name) { return text::lower(name).starts_with(text::lower(start)); };
        ASSERT_EQ(from(items).where(startsWith(NAZWA, start)).count(), std::ranges::count_if(names, exactly)) << start;
        ASSERT_EQ(from(items).where(startsWith(NAZWA, start, LetterCase::Ignore)).count(),
                  std::ranges::count_if(names, anyCase))
            << start;
    }
}

TEST_F(Queries, EveryWayThroughASortGivesTheSameRows) {
    std::vector<Row> rows;
    for (int number = 0; number < 700; ++number) {
        rows.push_back(item(std::to_string(number), std::string(1, 'a' + number * 7 % 3), number * 11 % 5));
    }
    appendAll(rows);
    rows = from(items).all();
    std::ranges::stable_sort(rows, {}, [](const Row& row) { return std::pair(row[NAZWA], -row[STAN]); });
    const Query mixed = from(items).orderBy({NAZWA, descending(STAN)});
    EXPECT_EQ(idsOf(mixed.all()), idsOf(rows));

    const auto notFifth = [](const Row& row) { return row.id() % 5 != 0; };
    for (const Query& query :
         {mixed, mixed.reversed(), mixed.keep(notFifth), mixed.where(NAZWA == "b"), from(items),
          from(items).orderBy({INDEX}).reversed(), mixed.only({INDEX}), from(items).where(between(NAZWA, "a", "b")),
          from(items).where(between(NAZWA, "a", "b")).reversed()}) {
        const std::vector<Row> all = query.all();
        std::vector<Row> walked;
        for (const Row& row : query.rows()) walked.push_back(row);
        std::vector<Row> paged = query.page(0, 90);
        while (paged.size() % 90 == 0) std::ranges::copy(query.after(paged.back()).page(0, 90), back_inserter(paged));
        std::vector<Row> backwards = query.reversed().all();
        std::ranges::reverse(backwards);

        EXPECT_EQ(idsOf(walked), idsOf(all));
        EXPECT_EQ(idsOf(paged), idsOf(all));
        EXPECT_EQ(idsOf(backwards), idsOf(all));
        EXPECT_EQ(query.count(), std::ssize(all));
        EXPECT_EQ(query.last()->id(), all.back().id());
        EXPECT_EQ(query.after(all[5]).last()->id(), all.back().id());
        EXPECT_THAT(idsOf(query.page(200, 2)), ElementsAre(all[200].id(), all[201].id()));
        EXPECT_EQ(query.positionOf(all[123].id()), 123);
    }
    EXPECT_EQ(mixed.where(NAZWA == "b").positionOf(rows.front().id()), std::nullopt);

    // Rows picked by a list of keys, which the storage may sort apart from any index.
    std::vector<std::string> picked;
    std::vector<RowId> expected;
    for (const Row& row : rows) {
        if (std::stoi(row[INDEX]) % 3 == 0) continue;
        picked.push_back(row[INDEX]);
        expected.push_back(row.id());
    }
    const Query byKeys = mixed.where(oneOf(INDEX, picked));
    EXPECT_EQ(idsOf(byKeys.all()), expected);
    std::vector<Row> paged = byKeys.page(0, 90);
    while (paged.size() % 90 == 0) std::ranges::copy(byKeys.after(paged.back()).page(0, 90), back_inserter(paged));
    EXPECT_EQ(idsOf(paged), expected);
    std::ranges::sort(expected);
    EXPECT_EQ(idsOf(from(items).where(oneOf(INDEX, picked)).all()), expected);
    EXPECT_EQ(from(items).where(oneOf(INDEX, picked)).reversed().first()->id(), expected.back());
    EXPECT_EQ(mixed.where(NAZWA == "b").after(rows.front()).count(), mixed.where(NAZWA == "b").count());
}

TEST_F(Queries, ALongWalkIsNotDisturbedByItsOwnWrites) {
    std::vector<Row> rows;
    for (int number = 0; number < 1000; ++number) {
        rows.push_back(item(std::to_string(number), "", number));
        rows.back()[OPIS] = std::string(3000, 'a' + number % 26);
    }
    appendAll(rows);

    Cursor other = from(items).only({STAN}).rows();
    EXPECT_EQ((*other.next())[OPIS], "");
    Transaction transaction;
    int visited = 0;
    for (const Row& row : from(items).orderBy({STAN}).rows()) {
        ASSERT_EQ(row[OPIS], rows.at(visited++)[OPIS]);
        update(row, [](Row& moved) { moved[STAN] += 5000; });
    }
    transaction.commit();

    EXPECT_EQ(visited, 1000);
    EXPECT_EQ((*other.next())[STAN], 1);
}

TEST_F(Queries, ALongWalkGivesItsRowsWhateverTheStorageIsAskedBetweenThem) {
    std::vector<Row> rows;
    for (int number = 0; number < 1000; ++number) rows.push_back(item(std::to_string(number), "", number));
    appendAll(rows);
    append(header(2025, 1));
    const Query walk = from(items).orderBy({STAN});

    std::optional<Cursor> other;
    // Called at each row past the first batch, with the row's place.
    const std::vector<std::pair<std::string, std::function<void(int)>>> between = {
        {"nothing", [](int) {}},
        {"a read of another table", [](int) { ASSERT_TRUE(from(headers).first()); }},
        {"a transaction of writes to another table",
         [](int at) {
             if (at % 50 > 0) return;
             Transaction step;
             append(header(2026, at));
             step.commit();
         }},
        {"another long walk, taken row by row beside it",
         [&](int at) {
             if (!other) other.emplace(walk.reversed().rows());
             ASSERT_EQ((*other->next())[STAN], 1000 - (at - 300));
         }},
    };
    for (const auto& [what, step] : between) {
        SCOPED_TRACE(what);
        int visited = 0;
        for (const Row& row : walk.rows()) {
            ASSERT_EQ(row[INDEX], rows.at(visited)[INDEX]);
            if (++visited > 300) step(visited);
        }
        EXPECT_EQ(visited, 1000);
    }

    // A walk left midway lets go of its rows.
    for (Cursor left = walk.rows(); (*left.next())[STAN] < 500;) {
    }
    int again = 0;
    for (Cursor cursor = walk.rows(); cursor.next();) ++again;
    EXPECT_EQ(again, 1000);
    EXPECT_EQ(from(headers).where(ROK == 2026).count(), 14);
}

TEST_F(Queries, FreeNumbers) {
    for (const int number : {5, 1, 2, 7}) append(header(2025, number));
    append(header(2024, 2));
    append(header(2024, 3));
    const Query year = from(headers).where(ROK == 2025);

    EXPECT_EQ(year.nextFree(NUMER), 8);
    EXPECT_EQ(year.keep([](const Row& row) { return row[NUMER] < 7; }).nextFree(NUMER), 6);
    EXPECT_EQ(from(headers).where(ROK == 2000).nextFree(NUMER), 1);
}

TEST_F(Queries, LinkedRows) {
    for (const char* index : {"C", "A", "B"}) append(item(index, index == std::string("B") ? "A" : ""));
    append(header(2024, 1, "A"));
    append(header(2025, 1, "B"));
    append(header(2025, 2, "C"));
    append(header(2025, 3, "C"));
    const Query recent = from(headers).where(ROK == 2025);
    const auto itemsWhere = [](const Condition& condition) { return indexes(from(items).where(condition)); };

    EXPECT_EQ(itemsWhere(linkedTo(recent, {INDEX})), "C B");
    EXPECT_EQ(itemsWhere(!linkedTo(recent, {INDEX})), "A");
    EXPECT_EQ(itemsWhere(linkedTo(recent, {INDEX}) && NAZWA == "A  "), "B");
    EXPECT_EQ(itemsWhere(NAZWA == "" && linkedTo(recent, {INDEX}) && INDEX == "c"), "");
    EXPECT_EQ(itemsWhere(linkedTo(from(headers), {{NAZWA, INDEX}})), "B");
    EXPECT_EQ(itemsWhere(linkedTo(recent.keep([](const Row& row) { return row[NUMER] == 1; }), {INDEX})), "B");
    EXPECT_EQ(itemsWhere(linkedTo(from(items), {{INDEX, NAZWA}})), "A");
}

TEST_F(Queries, JoinedRows) {
    for (const char* index : {"C", "A", "B"}) append(item(index, index == std::string("B") ? "A" : ""));
    for (const auto& [year, number, index] :
         {std::tuple(2024, 1, "A"), {2025, 1, "B"}, {2025, 2, "C"}, {2025, 3, "C"}, {2025, 4, "X"}, {2024, 2, "B"}}) {
        append(header(year, number, index));
    }
    // "2025/3 C" for a header beside its item.
    const auto pairs = [](const Query& rows, const Query& partners, std::vector<Link> links = {INDEX}) {
        std::string all;
        for (const auto& [header, item] : Join(rows, partners, std::move(links)).rows()) {
            all += (all.empty() ? "" : ", ") + std::to_string(header[ROK]) + "/" + std::to_string(header[NUMER]) + " " +
                   item[INDEX];
        }
        return all;
    };
    const Query byIndex = from(items).orderBy({INDEX});

    EXPECT_EQ(pairs(from(headers), from(items)), "2024/1 A, 2025/1 B, 2025/2 C, 2025/3 C, 2024/2 B");
    EXPECT_EQ(pairs(from(headers).reversed(), from(items)), "2024/2 B, 2025/3 C, 2025/2 C, 2025/1 B, 2024/1 A");
    EXPECT_EQ(pairs(from(headers), byIndex), "2024/1 A, 2025/1 B, 2024/2 B, 2025/2 C, 2025/3 C");
    EXPECT_EQ(pairs(from(headers).orderBy({descending(NUMER)}), byIndex.reversed()),
              "2025/3 C, 2025/2 C, 2024/2 B, 2025/1 B, 2024/1 A");
    EXPECT_EQ(pairs(from(headers), from(items).orderBy({NAZWA})), "2025/2 C, 2025/3 C, 2024/1 A, 2025/1 B, 2024/2 B");
    EXPECT_EQ(pairs(from(headers), from(items).orderBy({STAN})), "2025/2 C, 2025/3 C, 2024/1 A, 2025/1 B, 2024/2 B");
    EXPECT_EQ(pairs(from(headers).where(ROK == 2025).only({ROK, NUMER}), from(items).where(NAZWA == "").only({INDEX})),
              "2025/2 C, 2025/3 C");
    EXPECT_EQ(pairs(from(headers).keep([](const Row& row) { return row[NUMER] != 2; }),
                    from(items).keep([](const Row& row) { return row[INDEX] != "A"; })),
              "2025/1 B, 2025/3 C");
    EXPECT_EQ(pairs(from(headers).where(ROK == 2024), from(items), {{INDEX, NAZWA}}), "2024/1 B");

    // In any order, the same pairs.
    const auto sortedPairs = [&](const Join& join) {
        std::vector<std::string> all;
        for (const auto& [header, item] : join.rows()) {
            all.push_back(std::to_string(header[ROK]) + "/" + std::to_string(header[NUMER]) + " " + item[INDEX]);
        }
        std::ranges::sort(all);
        return text::join(all, ", ");
    };
    for (const Query& partners : {from(items), byIndex, byIndex.reversed()}) {
        EXPECT_EQ(sortedPairs(Join(from(headers), partners, {INDEX}).inAnyOrder()),
                  "2024/1 A, 2024/2 B, 2025/1 B, 2025/2 C, 2025/3 C");
    }
    EXPECT_EQ(sortedPairs(Join(from(headers).where(ROK == 2025), from(items).where(NAZWA == ""), {INDEX}).inAnyOrder()),
              "2025/2 C, 2025/3 C");

    std::string partnersOfOneRow;
    for (const auto& [item, header] : Join(from(items).where(INDEX == "C"), from(headers), {INDEX}).rows()) {
        partnersOfOneRow += item[INDEX] + std::to_string(header[NUMER]);
    }
    EXPECT_EQ(partnersOfOneRow, "C2C3");
}

}  // namespace
}  // namespace sp::test
