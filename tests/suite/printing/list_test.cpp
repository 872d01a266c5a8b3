/*
 * Prints grids through previewList and checks the text read back from the preview. goodsList
 * builds a list whose total can be worked out by hand, and pagesOf cuts the text at form feeds so
 * that single pages can be examined. The preview is opened inside act, which comes back while the
 * window is still open.
 */
#include "platform/ui/printout.h"
#include "platform/values/text.h"
#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using ListPrintouts = FirmTest;

GridContents goodsList(int rows) {
    GridContents list{{{"Indeks", 10}, {"Nazwa", 30}, {"Wartość\nnetto", 12, true}}};
    for (int row = 1; row <= rows; ++row) list.rows.push_back({"T" + std::to_string(row), "Żerdź świerkowa", "2,50"});
    list.totals = {"", "", (2.5_d * rows).fixed(2, ',')};
    return list;
}

Texts pagesOf(const std::string& text) {
    Texts pages = text::split(text, '\f');
    // A form feed after the last page would leave a blank piece and spoil the page count.
    std::erase_if(pages, text::blank);
    return pages;
}

TEST_F(ListPrintouts, RepeatHeadingsNumberPagesAndEndInTheTotal) {
    act([] { previewList("Stany towarów", {"Spichrz: Główny"}, goodsList(150)); });
    window("Podgląd wydruku").screenshot("preview");
    const std::string text = readPreview("list");

    const Texts pages = pagesOf(text);
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_THAT(pages[0],
                AllOf(HasSubstr("Tartak"), HasSubstr("Stany towarów\nSpichrz: Główny"), Not(HasSubstr("Razem"))));
    EXPECT_THAT(pages[1], AllOf(HasSubstr("Indeks Nazwa"), HasSubstr("Strona 2 z 3")));
    EXPECT_THAT(pages[2], HasSubstr("T150 Żerdź świerkowa 2,50\nRazem 375,00"));
    // The line break before and the name after pin the whole number, so T15 cannot stand in for
    // T1.
    for (int row = 1; row <= 150; ++row) EXPECT_THAT(text, HasSubstr("\nT" + std::to_string(row) + " Żerdź"));
}

TEST_F(ListPrintouts, LoseNothingOfAWideListOrOfARowTallerThanAPage) {
    GridContents list{{{"Opis", 30}}, {{""}}};
    // The full stop keeps wiersz12 from passing for wiersz1.
    for (int line = 1; line <= 120; ++line) list.rows[0][0] += "wiersz" + std::to_string(line) + ".\r\n";
    // Each amount differs, from 1234567,10 to 1234567,29, so a lost column shows.
    for (int column = 10; column < 30; ++column) {
        list.headings.push_back({"Kwota", 16, true});
        list.rows[0].push_back("1234567," + std::to_string(column));
    }
    act([&] { previewList("Szeroka", {}, list); });
    const std::string text = readPreview("wide_list");

    for (int line = 1; line <= 120; ++line) EXPECT_THAT(text, HasSubstr("wiersz" + std::to_string(line) + "."));
    for (int column = 10; column < 30; ++column) EXPECT_THAT(text, HasSubstr("1234567," + std::to_string(column)));
}

TEST_F(ListPrintouts, PreviewOfALongListWaitsUntilItIsClosed) {
    bool returned = false;
    // The flag is set after previewList returns, so it tells whether the call is still waiting.
    act([&] {
        previewList("Stany towarów", {}, goodsList(10'000));
        returned = true;
    });
    EXPECT_FALSE(returned);
    window("Podgląd wydruku").press("Powiększ").press("Zamknij");
    EXPECT_TRUE(returned);
}

TEST_F(ListPrintouts, FileThatCannotBeWrittenIsReported) {
    act([] { previewList("Stany towarów", {}, goodsList(1)); });
    window("Podgląd wydruku").press("Zapisz PDF");
    // No file can be created under /proc, so saving fails whatever rights the tests run with.
    chooseFile("/proc/wydruk.pdf");
    expectError("wydruk.pdf");
    window("Podgląd wydruku").press("Zamknij");
}

}  // namespace
}  // namespace sp::test
