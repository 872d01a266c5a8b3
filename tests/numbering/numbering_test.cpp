/*
 * Checks how free numbers are found for documents, invoices, receipts and goods indexes. Most
 * tests store bare headers through keys or invoices and hand expect a table of sequences, each
 * with its first free number, the lowest gap, and its next one, after the highest in use. Settings
 * and formats decide which rows count together, so a test that changes them midway checks the same
 * rows before and after.
 */
#include "numbering/numbering.h"

#include "numbering/goods_numbering.h"
#include "suite/business/invoice_number.h"
#include "support/firm.h"

namespace sp::test {
namespace {

class Numbering : public FirmTest {
protected:
    // Stores a header without lines in the table that belongs to the symbol; month 0 means yearly
    // numbering.
    static Row key(const Symbol& symbol, int number, int month = 0) {
        Row header(headerTable(symbol));
        DocumentKey{2025, symbol, month, number}.writeTo(header);
        return append(header);
    }
    static void keys(const Symbol& symbol, std::vector<int> numbers, int month = 0) {
        for (const int number : numbers) key(symbol, number, month);
    }
    // The counter runs on through all calls in a test, so the document keys do not collide. These
    // keys are in 2025 whatever year the invoice text names, which lets a test tell the two apart.
    void invoices(const Symbol& symbol, const Texts& numbers, std::vector<Field<bool>> flags = {obrotyd::LFAKT}) {
        for (const std::string& number : numbers) {
            update(key(symbol, ++lastKey_), [&](Row& header) {
                header[obrotyd::FAKTURA] = number;
                for (const Field<bool>& flag : flags) header[flag] = true;
            });
        }
    }

    // Both results are plain numbers, so a sequence that has run out, where kolejnyWolny gives
    // nullopt, needs checks of its own.
    struct Case {
        const Numeracja* numbering;
        NumberSequence sequence;
        int firstFree;
        int nextFree;
    };
    static void expect(const std::vector<Case>& cases) {
        int place = 0;
        for (const auto& [numbering, sequence, firstFree, nextFree] : cases) {
            SCOPED_TRACE("case " + std::to_string(++place) + ", " + sequence.symbol.text());
            EXPECT_EQ(numbering->pierwszyWolny(sequence), firstFree);
            EXPECT_EQ(numbering->kolejnyWolny(sequence), nextFree);
            EXPECT_TRUE(numbering->wolny(sequence, firstFree));
            // The number before the next one is the highest in use and so must be taken. In an
            // empty sequence that number is 0, which counts as free.
            EXPECT_EQ(numbering->wolny(sequence, nextFree - 1), nextFree == 1);
        }
    }

private:
    int lastKey_ = 0;
};

TEST_F(Numbering, KeysRunApartForEachYearSymbolAndMonth) {
    keys("WZ", {1, 2, 4});
    keys("WZ", {2, 3}, 5);
    keys("WZ+", {3, 7});
    keys("ZO", {1, 2, 5});
    keys("OF", {1});

    const Numeracja* documents = &NumeracjaDokumentowSpichrzu;
    // WZ holds 1, 2 and 4, which gives 3 and 5; its month 5 is a separate run. The result for WZ+
    // fits both symbols taken together: 1, 2, 3, 4 and 7 are in use, so 5 is the first gap and 8
    // comes next. WZ itself takes no account of WZ+.
    expect({
        {documents, {2025, "WZ"}, 3, 5},
        {documents, {2025, "WZ", 5}, 1, 4},
        {documents, {2025, "WZ+"}, 5, 8},
        {documents, {2025, "KWZ"}, 1, 1},
        {documents, {2024, "WZ"}, 1, 1},
        {&documentNumbering("ZO"), {2025, "ZO"}, 3, 6},
        {&documentNumbering("ZD"), {2025, "ZD"}, 1, 1},
        {&documentNumbering("OF"), {2025, "OF"}, 2, 2},
    });
    // The second argument is where the search starts: the gap at 3 is passed over, 4 is in use and
    // 5 is free.
    EXPECT_EQ(documents->pierwszyWolny({2025, "WZ"}, 4), 5);
    // The date brings its month into the key only when monthly numbering is set.
    EXPECT_EQ(nextDocumentKey("WZ", {2025, 5, 9}), (DocumentKey{2025, "WZ", 0, 5}));
    changeSettings([](Settings& own) { own.PreferowanaNumeracja = 1; });
    EXPECT_EQ(nextDocumentKey("WZ", {2025, 5, 9}), (DocumentKey{2025, "WZ", 5, 4}));
}

TEST_F(Numbering, ASequenceThatHasRunOutGivesNoNumber) {
    keys("PZ", {99999});
    invoices("FA", {"99999/2025"});

    EXPECT_EQ(NumeracjaDokumentowSpichrzu.kolejnyWolny({2025, "PZ"}), std::nullopt);
    EXPECT_EQ(NumeracjaDokumentowSpichrzu.pierwszyWolny({2025, "PZ"}), 1);
    // The free number 1 is not used as a fallback: a sequence without a next number is an error
    // here.
    EXPECT_THROW(nextDocumentKey("PZ", today()), Failure);
    EXPECT_THROW(nextInvoiceNumber("FA", today()), Failure);
}

TEST_F(Numbering, EachKindOfInvoiceCountsItsOwnRows) {
    using namespace obrotyd;
    // FA, WZ and WZ+ share one run, so 1, 2 and 4 give 3 and 5; the duplicate and the 2024 number
    // change nothing. KFA's 1 and 3 form the run for KWZ. Receipts count 6 and 8 but pass over the
    // seven-digit number. Rows marked FAKTURA_DN are left out for FA, RR and FZ but count for FP,
    // hence 21.
    invoices("FA", {"1/2025", "1/2025", "9/2024"});
    invoices("WZ", {"2/2025"});
    invoices("WZ+", {"4/2025"});
    invoices("KFA", {"1/2025", "3/2025"});
    invoices("WZ", {"6/2025"}, {LPARA});
    invoices("KWZ", {"8/2025", "1234567/2025"}, {LPARA, FAKTURA_DN});
    invoices("FP", {"1/2025"});
    invoices("FW", {"1/2025"});
    invoices("KFW", {"2/2025"});
    invoices("RR", {"1/2025"});
    invoices("KRR", {"5/2025"});
    invoices("KFZ", {"2/2025"});
    invoices("PZ", {"50/2025"});
    for (const char* symbol : {"FA", "FP", "RR", "FZ"}) invoices(symbol, {"20/2025"}, {LFAKT, FAKTURA_DN});

    const auto of = [](const Symbol& symbol, int firstFree, int nextFree) {
        return Case{&invoiceNumbering(symbol), {2025, symbol, 3}, firstFree, nextFree};
    };
    expect({of("WZ", 3, 5),
            of("FA+", 3, 5),
            of("KWZ", 2, 4),
            of("FP", 2, 21),
            of("FW", 3, 3),
            of("RR", 2, 6),
            of("FZ", 1, 3),
            of("PZ", 1, 1),
            {&NumeracjaParagonow, {2025}, 1, 9}});

    // The setting joins sales and their corrections: 1, 2, 3 and 4 are then in use, so both give
    // 5.
    changeSettings([](Settings& own) { own.WspolnaNumeracjaWZ = true; });
    expect({of("WZ", 5, 5), of("KWZ", 5, 5)});
}

// The invoice takes the receipt's place in `FAKTURA`, but may be cancelled and give the receipt back.
TEST_F(Numbering, AReceiptTurnedIntoAnInvoiceKeepsItsNumber) {
    using namespace obrotyd;
    NumerFaktury::ustawFormat(2025, "NNNNN/MM/RRRR");
    invoices("WZ", {"1/03/2025"}, {LPARA});
    // Starts well above lastKey_, so the keys made here do not meet those made by invoices.
    int document = 100;
    const auto invoicedReceipt = [&](const Symbol& symbol, const std::string& receipt, Date issued) {
        return update(key(symbol, ++document), [&](Row& header) {
            header[LFAKT] = true;
            header[FAKTURA] = std::to_string(document) + "/03/2025";
            header[PARAGON] = receipt;
            header[DATA_PARA] = issued;
        });
    };
    const Row second = invoicedReceipt("WZ", "2/03/2025", {2025, 3, 5});
    // Numbered in March, dated into April.
    invoicedReceipt("WZ+", "3/03/2025", {2025, 4, 1});
    invoicedReceipt("WZ", "5/12/2025", {2026, 1, 2});
    invoicedReceipt("WZ", "4/03/2024", {2024, 3, 5});
    // An invoice that only names the receipt of a sale.
    invoicedReceipt("FA", "7/03/2025", {2025, 3, 5});

    // The month and year come from the receipt's text, not from its date: 3/03/2025 dated in April
    // still counts in March, and 5/12/2025 dated in January counts in December.
    expect({{&NumeracjaParagonow, {2025, {}, 3}, 4, 4},
            {&NumeracjaParagonow, {2025, {}, 4}, 1, 1},
            {&NumeracjaParagonow, {2025, {}, 12}, 1, 6},
            {&NumeracjaParagonow, {2024, {}, 3}, 1, 5}});
    // Passing a row's id leaves that row out, so a document does not block its own number. Receipt
    // 7 is free because the FA that names it is not counted.
    EXPECT_TRUE(NumeracjaParagonow.wolny({2025, {}, 3}, 2, second.id()));
    EXPECT_TRUE(NumeracjaParagonow.wolny({2025, {}, 3}, 7));
}

TEST_F(Numbering, MonthlyInvoiceNumbersStayInTheirMonth) {
    NumerFaktury::ustawFormat(2025, "FV NNNNN/MM/RRRR");
    invoices("FA", {"FV 1/03/2025", "FV 2/03/2025", "FV 3/03/2025", "FV 4/04/2025", "FV 5/04/2025"});

    expect({{&NumeracjaFaktur, {2025, "FA", 3}, 4, 4},
            {&NumeracjaFaktur, {2025, "FA", 4}, 1, 6},
            {&NumeracjaFaktur, {2025, "FA", 5}, 1, 1}});
    // April has a gap at 1, but a new invoice takes the number after the highest, 5.
    EXPECT_EQ(nextInvoiceNumber("FA", {2025, 4, 30}), "FV 6/04/2025");
}

TEST_F(Numbering, ADecemberDocumentInvoicedInJanuaryCountsInTheNewYear) {
    // The document key is in 2025 and only the invoice text says 2026; the text decides the
    // sequence.
    invoices("WZ", {"1/2026"});

    EXPECT_EQ(nextInvoiceNumber("WZ", {2026, 1, 5}), "2/2026");
    EXPECT_EQ(nextInvoiceNumber("WZ", {2025, 12, 31}), "1/2025");
}

TEST_F(Numbering, ThirdPartsRunApartOnlyWhenTheFirmSaysSo) {
    NumerFaktury::ustawFormat(2025, "NNNNN/CCCCCCCCC/RRRR");
    for (const char* symbol : {"FA", "FP"}) {
        invoices(symbol, {"1/A/2025", "2/A/2025", "1/B/2025", "2/B/2025", "3/B/2025", "1/2025"});
    }
    // Without the setting the third part is ignored, so A sees the 3 used by B and gets 4. With it
    // A has 1 and 2 and gets 3, outer spaces do not matter, and AB is not mixed up with A. Pro
    // forma numbers stay in one run either way.
    expect({{&NumeracjaFaktur, {2025, "FA", 0, "A"}, 4, 4}});

    changeFirm([](CompanySettings& own) { own.innyCzlon = true; });
    expect({{&NumeracjaFaktur, {2025, "FA", 0, " A "}, 3, 3},
            {&NumeracjaFaktur, {2025, "FA"}, 2, 2},
            {&NumeracjaFaktur, {2025, "FA", 0, "AB"}, 1, 1},
            {&NumeracjaFakturProForma, {2025, "FP", 0, "A"}, 4, 4}});
    EXPECT_EQ(nextInvoiceNumber("FA", today(), "A"), "3/A/2025");
}

TEST_F(Numbering, GoodsIndexesCountByTheirValue) {
    const bool server = TestStorage::onServer();
    // Only whole positive numbers count, and by value: in B the next after 10 is 11, and 12A is
    // ignored. On a server a gap below the lowest index is not offered, so C gives 7 instead of 1.
    // Results are texts because an index may have more digits than an integer type holds.
    const struct {
        std::string warehouse;
        Texts indexes;
        std::string firstFree;
        std::string nextFree;
    } cases[] = {
        {"A", {"A7", "1.5", "-3"}, "1", "1"},
        {"B", {"1", "2", "10", "9", "12A"}, "3", "11"},
        {"C", {"5", "6"}, server ? "7" : "1", "7"},
        {"D", {"007"}, server ? "8" : "1", "8"},
        {"'", {"1", "12345678901234567890123456789"}, "2", "12345678901234567890123456790"},
    };
    for (const auto& [warehouse, indexes, firstFree, nextFree] : cases) {
        for (const std::string& index : indexes) firm.goods({warehouse, index});
        EXPECT_EQ(NumeracjaTowarow::pierwszyWolny(warehouse), firstFree) << warehouse;
        EXPECT_EQ(NumeracjaTowarow::kolejnyWolny(warehouse), nextFree) << warehouse;
    }

    // Thirty nines would need a 31st digit to go on, so there is no next index.
    firm.goods({"A", std::string(30, '9')});
    EXPECT_THROW(NumeracjaTowarow::kolejnyWolny("A"), Failure);
}

}  // namespace
}  // namespace sp::test
