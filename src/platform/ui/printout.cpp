/*
 * Turns the contents of a grid into a printout for the preview, and renders printouts as PDF
 * bytes. A list passes through listPrintout, which stacks letterhead, title, subtitle lines and
 * table into one section. The letterhead comes from a callback shared by all lists and asked anew
 * for each; until it is set, that line is empty.
 */
#include "platform/ui/printout.h"

#include "platform/ui/qt/print_pages.h"
#include "platform/values/text.h"

namespace sp {
namespace {

std::function<std::string()> listLetterhead;

print::Table listTable(GridContents contents) {
    print::Table table;
    for (GridContents::Heading& heading : contents.headings) {
        table.columns.push_back({std::move(heading.text), heading.right ? print::Align::Right : print::Align::Left});
    }
    for (std::vector<std::string>& cells : contents.rows) table.rows.push_back({std::move(cells)});
    if (!contents.totals.empty()) {
        const auto isWord = [](const std::string& cell) {
            return cell.find_first_not_of("0123456789,.- %") != cell.npos;
        };
        const auto unused = std::ranges::find_if(contents.totals, text::blank);
        // The label needs a blank first cell and no words in the other totals: {"", "10,00"}
        // becomes {"Razem", "10,00"}, while {"", "5 szt"} stays as it is. The check for empty
        // totals above makes begin() valid to write to.
        if (std::ranges::none_of(contents.totals, isWord) && unused == contents.totals.begin()) *unused = "Razem";
        table.rows.push_back({std::move(contents.totals), true});
    }
    return table;
}

}  // namespace

std::string Printout::pdfName() const {
    std::string name;
    for (const char letter : text::left(text::trim(fileName.empty() ? title : fileName), 100)) {
        // The cast keeps bytes above 127, as in Polish letters, from counting as negative and so
        // as below a space. A run of unsafe characters leaves one underscore: "FV: 12/3" becomes
        // "FV_12_3.pdf".
        const bool unsafe =
            static_cast<unsigned char>(letter) <= ' ' || std::string_view("/\\:*?\"<>|").find(letter) != name.npos;
        if (!unsafe) {
            name += letter;
        } else if (!name.ends_with('_')) {
            name += '_';
        }
    }
    return (name.empty() ? "Wydruk" : name) + ".pdf";
}

std::string renderPdf(const Printout& printout) {
    return print::paginate(printout).pdf(printout.title);
}

Printout listPrintout(std::string_view title, std::vector<std::string> subtitleLines, GridContents contents) {
    using namespace print;
    // The pair "\r\n" is replaced first; otherwise one line break would turn into two dashes.
    const std::string heading =
        text::replace(text::replace(text::replace(title, "\r\n", "\n"), "\r", "\n"), "\n", " – ");
    Section section{.footer = heading, .fontSize = 8};
    section.blocks = {
        Boxes{{{.lines = {{listLetterhead ? listLetterhead() : ""}}, .weight = 3},
               {.lines = {{"Data wydruku: " + today().toString(), Style::Normal, Align::Right}}}}},
        Gap{},
        Text{heading, Style::Title},
    };
    for (std::string& line : subtitleLines) section.blocks.emplace_back(Text{std::move(line)});
    section.blocks.emplace_back(Gap{});
    // Counted before the contents are moved into the table. Totals are not included, so a list
    // with nothing but totals still says that it has no items.
    const size_t count = contents.rows.size();
    section.blocks.emplace_back(listTable(std::move(contents)));
    if (count == 0) section.blocks.insert(section.blocks.end(), {Gap{}, Text{"Brak pozycji."}});

    Printout printout{.title = heading, .paper = Paper::Fitted};
    printout.sections.push_back(std::move(section));
    return printout;
}

void previewList(std::string_view title, std::vector<std::string> subtitleLines, GridContents contents) {
    preview(listPrintout(title, std::move(subtitleLines), std::move(contents)));
}

void setListLetterhead(std::function<std::string()> letterhead) {
    listLetterhead = std::move(letterhead);
}

}  // namespace sp
