/*
 * Assembles the printed form of a stored document as a list of blocks in `section_`: title,
 * parties, lines, sums, notes and signatures. The constructor lays down the heading, and each
 * later call appends its blocks, so the order of calls is the order of the blocks. Corrections
 * take their own path: their lines come as tables before and after, and their sums as before,
 * after and difference. The document is also read while the blocks are being built, so it has to
 * outlive the calls.
 */
#include "suite/printing/document_layout.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/notes.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/business/vat.h"
#include "suite/printing/amounts.h"
#include "suite/printing/macros.h"

namespace sp::printing {
namespace {

using print::Align;
using print::Style;

const SpichrzUstawieniaWydrukow& options() {
    return settings().SpiDrukUstawieniaBiezace;
}

print::Box partyBox(const std::string& role, const Party& party, std::vector<Fact> more) {
    print::Box box{role, {{party.name, Style::Bold}, {party.street}, {party.town}, {party.country}}};
    // The tax number is put ahead of the caller's facts; `factLines` then drops whatever is blank,
    // so a party without one gets no empty label.
    more.insert(more.begin(), {"NIP", party.taxNumber});
    std::ranges::move(factLines(more), std::back_inserter(box.lines));
    return box;
}

/// A price keeps the decimals that it was stored with, so that the line can be checked by hand.
std::string priceText(Decimal price) {
    // Starts from the set number of decimals, at least 2, and adds more until rounding no longer
    // changes the price or the stored precision is reached. With the setting at 2, a price of
    // 1,2345 is printed with four decimals and 1,5 as "1,50".
    int decimals = std::max(2, settings().SpichrzIMPP);
    while (decimals < line::CENA.decimals && zaokraglij(price, decimals) != price) ++decimals;
    return amountText(price, decimals);
}

// One printed column: `cell` gives its text for a line. `amount` is set for columns of values and
// left empty for the others, which tells `linesTable` what it can sum.
struct LineColumn {
    std::string heading;
    Align align;
    std::function<std::string(const Line&)> cell;
    std::function<Decimal(const Line&)> amount;
};

LineColumn amountColumn(std::string heading, const std::function<Decimal(const Line&)>& amount) {
    return {std::move(heading), Align::Right, [amount](const Line& line) { return amountText(amount(line)); }, amount};
}

// Chooses the columns, in the order of printing. Some cells hold references to `document` and
// `wanted`, so the result must not outlive either of them; `linesTable` uses it up at once.
std::vector<LineColumn> lineColumns(const StoredDocument& document, const LineColumns& wanted) {
    using Index = LineColumns::Index;
    // Looks at the lines before a correction too, so that the tables before and after get the same
    // columns even if a discount or a classification stands on one side only.
    const auto anyLine = [&](auto test) {
        return std::ranges::any_of(document.lines, test) || std::ranges::any_of(document.linesBefore, test);
    };
    std::vector<LineColumn> columns;
    const auto add = [&](bool shown, LineColumn column) {
        if (shown) columns.push_back(std::move(column));
    };
    const auto name = [&wanted](const Line& line) {
        const std::string index = wanted.index == Index::InName ? " (" + line.goods.index + ")" : "";
        return line.name + index + (text::blank(line.description) ? "" : "\n" + text::trim(line.description));
    };

    add(true, {"Lp.", Align::Right, [](const Line& line) { return std::to_string(line.position); }});
    add(wanted.warehouse, {"Spichrz", Align::Center, [](const Line& line) { return line.goods.warehouse; }});
    add(wanted.index == Index::Column, {"Indeks", Align::Left, [](const Line& line) { return line.goods.index; }});
    add(true, {"Nazwa towaru lub usługi", Align::Left, name});
    add(anyLine([](const Line& line) { return !line.classification.empty(); }),
        {"PKWiU", Align::Center, &Line::classification});
    add(true, {"Ilość", Align::Right,
               [&wanted](const Line& line) { return quantityText(line.quantity, wanted.quantityDecimals); }});
    add(wanted.unit, {"J.m.", Align::Center, &Line::unit});
    if (!wanted.prices) return columns;

    const bool gross = document.grossPrices();
    const std::string basis = !wanted.rate ? "" : gross ? "\nbrutto" : "\nnetto";
    // The price before discount and the discount appear together, and only if some line has a
    // discount; otherwise both would merely repeat the price.
    const bool discounted = wanted.discount && anyLine([](const Line& line) { return !line.discount.isZero(); });
    add(discounted, {"Cena przed\nrabatem", Align::Right, [](const Line& line) { return priceText(line.price); }});
    add(discounted, {"Rabat", Align::Right, [](const Line& line) { return quantityText(line.discount, 2) + "%"; }});
    add(true, {"Cena" + basis, Align::Right, [](const Line& line) { return priceText(line.discountedPrice); }});
    // Without rates there is no net or gross to tell apart, so a single column of values closes
    // the table.
    if (!wanted.rate) {
        add(true, amountColumn("Wartość", &Line::value));
        return columns;
    }
    // The value on the same basis as the price is shown even when not asked for: net for net
    // prices, and gross, below, for gross ones. The reader can thus multiply the price by the
    // quantity and compare.
    add(wanted.net || !gross,
        amountColumn("Wartość\nnetto", [&](const Line& line) { return document.amountsOf(line).net; }));
    add(true, {document.key.symbol.in(symbols::farmerInvoices) ? "Stawka\nzwrotu" : "Stawka\nVAT", Align::Center,
               [&](const Line& line) { return document.rateText(line.vatCode); }});
    add(wanted.vat, amountColumn("Kwota\nVAT", [&](const Line& line) { return document.amountsOf(line).vat; }));
    add(wanted.gross || gross,
        amountColumn("Wartość\nbrutto", [&](const Line& line) { return document.amountsOf(line).gross(); }));
    return columns;
}

/// The sums of several documents, rate by rate; a rate that comes to nothing is left out.
DocumentTotals added(const std::vector<DocumentTotals>& parts) {
    // Keyed by the position in `StawkiVat`, so the rates come out in that order, whichever part
    // they were met in first.
    std::map<std::size_t, RateAmount> byRate;
    for (const DocumentTotals& part : parts) {
        for (const RateAmount& rate : part.rates) {
            RateAmount& sum = byRate.try_emplace(StawkiVat::positionOf(rate.code), RateAmount{rate.code}).first->second;
            sum.net += rate.net;
            sum.vat += rate.vat;
        }
    }
    DocumentTotals result;
    for (const auto& [position, rate] : byRate) {
        // Both sums must be zero: a rate whose net cancels out but whose VAT does not is kept, or
        // the total would disagree with its rows.
        if (rate.net.isZero() && rate.vat.isZero()) continue;
        result.rates.push_back(rate);
        result.net += rate.net;
        result.vat += rate.vat;
    }
    result.gross = result.net + result.vat;
    return result;
}

/// What the corrected document was worth just before this correction: its own sums and those of its corrections
/// that were made earlier. Headers may lie in different years' files, so it is their lines that tell the order.
/// So the sums before are those that the last printout of the document ended with, and the sums after differ from
/// them by exactly this correction's value.
DocumentTotals totalsBeforeCorrection(const StoredDocument& correction) {
    const std::optional<DocumentKey> corrected = DocumentKey::correctedBy(correction.header);
    if (!corrected) return {};
    // The id of the first line stands for the moment when the correction was made. A correction
    // without lines has none, and then every other correction that has lines counts as earlier.
    const std::optional<Row> own = linesOf(correction.key).first();
    std::vector<DocumentTotals> parts = {FunkcjeSpichrzu::sumyDokumentu(*corrected)};
    for (const Row& other : correctionsOf(*corrected).all()) {
        const DocumentKey key = DocumentKey::of(other);
        if (key == correction.key) continue;
        const std::vector<Row> lines = linesOf(key).all();
        // Later corrections are passed over, so printing an old correction again gives the same
        // sums before it. One without lines has nothing to add.
        if (!lines.empty() && (!own || lines.front().id() < own->id()))
            parts.push_back(FunkcjeSpichrzu::sumyDokumentu(other, lines));
    }
    return added(parts);
}

}  // namespace

// Facts with a blank value are skipped, so callers may pass each one they know of and leave the
// value empty when it is not to be printed.
std::vector<print::Text> factLines(const std::vector<Fact>& facts, Align align) {
    std::vector<print::Text> lines;
    for (const Fact& fact : facts) {
        if (!text::blank(fact.value)) lines.push_back({fact.label + ": " + fact.value, Style::Normal, align});
    }
    return lines;
}

print::Table linesTable(const StoredDocument& document, const std::vector<Line>& lines, const LineColumns& wanted,
                        const std::string& caption) {
    const std::vector<LineColumn> columns = lineColumns(document, wanted);
    print::Table table{caption};
    // The table is filled column by column, so all rows must exist before the first cell is added.
    table.rows.resize(lines.size());
    print::Table::Row sum{.total = true};
    for (const LineColumn& column : columns) {
        table.columns.push_back({column.heading, column.align});
        Decimal added;
        for (size_t row = 0; row < lines.size(); ++row) {
            table.rows[row].cells.push_back(column.cell(lines[row]));
            if (column.amount) added += column.amount(lines[row]);
        }
        // VAT is reckoned on the sum of each rate, so only the lines' own values add up exactly.
        const bool exact =
            column.amount && (!wanted.rate || column.heading.ends_with(document.grossPrices() ? "brutto" : "netto"));
        // Each column gets a cell, if only an empty one, to keep the sum under its own column.
        // With net prices the net values are summed, while the VAT and gross columns stay blank.
        sum.cells.push_back(exact ? amountText(added) : column.heading.starts_with("Nazwa") ? "Razem" : "");
    }
    // The row of sums is meant for captioned tables, those of a correction; a table without a
    // caption ends with its last line.
    if (wanted.prices && !caption.empty()) table.rows.push_back(std::move(sum));
    return table;
}

DocumentLayout::DocumentLayout(const StoredDocument& document, std::string title,
                               const std::vector<std::string>& subtitles, const std::vector<Fact>& facts)
    : document_(document) {
    print::Box name{.lines = {{title, Style::Title}}, .weight = 3};
    for (const std::string& subtitle : subtitles) name.lines.push_back({subtitle, Style::Bold});
    // The name and the facts stand side by side, with widths weighted 3 to 2.
    section_.blocks = {print::Boxes{{name, {.lines = factLines(facts, Align::Right), .weight = 2}}}, print::Gap{2}};
    section_.footer = std::move(title);
    // Zero or less leaves the section's own size; other settings are held between 6 and 14, so 20
    // prints as 14.
    if (const int size = options().WielkoscCzcionkiFaktury; size > 0) section_.fontSize = std::clamp(size, 6, 14);
}

// Puts the default gap before the block. Blocks that need another distance, or none, are appended
// to `section_.blocks` directly.
void DocumentLayout::add(print::Block block) {
    section_.blocks.emplace_back(print::Gap{});
    section_.blocks.push_back(std::move(block));
}

void DocumentLayout::addParties(const std::string& firmRole, const std::string& customerRole, bool customerFirst) {
    const print::Box firm = partyBox(firmRole, Party::firm(),
                                     {{"Tel.", options().lFakturaDrukujTelefonWNaglowku ? oFirma().telefon : ""},
                                      {"E-mail", options().lFakturaDrukujEMailWNaglowku ? oFirma().email : ""}});
    const Party customer = document_.customer();
    // With no customer to show, an empty box takes the second place, so the firm's box still has a
    // neighbour and is not the only one in the row.
    if (customerRole.empty() || customer.name.empty()) return add(print::Boxes{{firm, {}}});

    const std::string shortName = settings().NaFADrukujSkroconaNazwe ? document_.header[header::NAZWA_SKR] : "";
    const print::Box other = partyBox(customerRole, customer, {{"Nazwa skrócona", shortName}});
    add(customerFirst ? print::Boxes{{other, firm}} : print::Boxes{{firm, other}});
}

// An ordinary document gets one table. A correction gets its reason, then two tables with matching
// rows, "Przed korektą" and "Po korekcie".
void DocumentLayout::addDocumentLines(const LineColumns& columns) {
    if (!document_.key.symbol.in(symbols::corrections)) return add(linesTable(document_, document_.lines, columns));

    for (print::Text& reason : factLines({{"Przyczyna korekty", document_.header[obrotyd::POWOD_K]}})) add(reason);

    const auto corrected = DocumentKey::correctedBy(document_.header);
    // Counts the lines of the corrected document, to recognise further down the lines that a
    // correction has added.
    const std::int64_t originalLines = corrected ? linesOf(*corrected).count() : 0;
    std::vector<Line> before;
    std::vector<Line> after;
    for (size_t index = 0; index < document_.lines.size(); ++index) {
        // A copy, as its description may be replaced below. `linesBefore` is read with the index
        // of `lines`, so the two must run in parallel.
        Line was = document_.linesBefore[index];
        const Line& is = document_.lines[index];
        // Lines that the correction left alone are passed over, unless the settings ask for all of
        // them.
        if (was == is && !options().lFakturaDrukujWszystkiePozycjeFakturKorygujacych) continue;
        // With 3 lines on the corrected document, a line at position 4 whose quantity before was
        // zero is new. Both tests are needed: an earlier correction may have added the line
        // already, and then its quantity before is not zero.
        if (was.position > originalLines && was.quantity.isZero() &&
            options().lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej) {
            was.description = "Pozycja nie znajdowała się na dokumencie korygowanym.";
        }
        before.push_back(std::move(was));
        after.push_back(is);
    }
    if (after.empty()) return;
    // The sum of some of the lines is not the document's: the sums of the whole document follow the lines.
    const bool someLines = after.size() < document_.lines.size();
    for (auto [lines, caption] : {std::pair{&before, "Przed korektą"}, std::pair{&after, "Po korekcie"}}) {
        print::Table table = linesTable(document_, *lines, columns, caption);
        // The last row is a sum only when prices are printed, so its `total` mark is checked
        // before the label is changed.
        if (someLines && !table.rows.empty() && table.rows.back().total)
            std::ranges::replace(table.rows.back().cells, std::string("Razem"),
                                 std::string("Razem pozycje korygowane"));
        add(std::move(table));
    }
}

// Shared by the document's own sums, those around a correction and those in złoty. With `perRate`
// false just the row "Razem" remains, and the first column loses its heading.
print::Table DocumentLayout::sumsTable(const DocumentTotals& totals, bool perRate) const {
    const bool refund = document_.key.symbol.in(symbols::farmerInvoices);
    print::Table table{.columns = {{perRate ? "Stawka" : "", Align::Center},
                                   {"Wartość netto", Align::Right},
                                   {refund ? "Zryczałtowany\nzwrot podatku" : "Kwota VAT", Align::Right},
                                   {"Wartość brutto", Align::Right}},
                       .compact = true};
    const auto addRow = [&](std::string name, const RateAmount& amounts, bool total) {
        table.rows.push_back(
            {{std::move(name), amountText(amounts.net), amountText(amounts.vat), amountText(amounts.gross())}, total});
    };
    if (perRate) {
        for (const RateAmount& rate : totals.rates) addRow(document_.rateText(rate.code), rate, false);
    }
    addRow("Razem", {.net = totals.net, .vat = totals.vat}, true);
    return table;
}

// A correction's own totals are the difference it makes. If the document was worth 100 net before
// and the correction is -20, the tables show 100, then 80, and last -20 as "Różnica".
void DocumentLayout::addSums(bool perRate) {
    print::Table table = sumsTable(document_.totals, perRate);
    const std::string currency = document_.foreignCurrency();
    if (document_.key.symbol.in(symbols::corrections)) {
        const std::string inCurrency = currency.empty() ? "" : " w " + currency;
        const DocumentTotals before = totalsBeforeCorrection(document_);
        // The sums after are worked out from the sums before, not read anew, so the three tables
        // agree with each other.
        for (const auto& [totals, caption] : {std::pair{before, "Wartość przed korektą"},
                                              std::pair{added({before, document_.totals}), "Wartość po korekcie"}}) {
            print::Table whole = sumsTable(totals, perRate);
            whole.caption = caption + inCurrency;
            add(std::move(whole));
        }
        table.caption = "Różnica" + inCurrency;
    } else if (!currency.empty())
        table.caption = "W walucie " + currency;
    add(std::move(table));
}

void DocumentLayout::addSumsInZloty(bool vatOnly) {
    const Row& row = document_.header;
    // A document in złoty needs no conversion, and with a rate of zero there is nothing to convert
    // by; both print nothing here.
    if (document_.foreignCurrency().empty() || row[header::KURS].isZero()) return;

    const DocumentTotals totals = document_.totalsInZloty();
    if (vatOnly) {
        add(print::Text{"Kwota VAT w złotych: " + amountText(totals.vat) + " zł", Style::Bold, Align::Right});
    } else {
        print::Table table = sumsTable(totals, true);
        table.caption = "W złotych";
        add(std::move(table));
    }

    const Decimal rate = row[header::KURS];
    // Four decimals are enough for a rate such as 4,2567; one that rounding to four would change,
    // such as 0,012345, is printed with six.
    std::string source = "Kurs: 1 " + document_.foreignCurrency() + " = " +
                         amountText(rate, zaokraglij(rate, 4) == rate ? 4 : 6) + " zł";
    if (!row[header::TABELA].empty()) source += ", tabela " + row[header::TABELA];
    if (!row[header::TABELA_D].empty()) source += " z dnia " + row[header::TABELA_D].toString();
    // Appended directly, with a gap of 1 in place of the default one from `add`.
    section_.blocks.insert(section_.blocks.end(), {print::Gap{1}, print::Text{source, Style::Normal, Align::Right}});
}

void DocumentLayout::addNotes() {
    const auto addPart = [&](const char* heading, const std::string& notes) {
        // A blank part drops its heading as well. The test comes before the macros are expanded,
        // so it looks at the notes as stored.
        if (text::blank(notes)) return;
        add(print::Text{heading, Style::Bold});
        section_.blocks.emplace_back(print::Text{expandMacros(notes, document_)});
    };
    // The name of the column with the notes depends on the table that the header was read from.
    const std::string& stored = document_.header[notesField(document_.header.table())];
    if (const auto parts = twoPartNotes(stored)) {
        addPart("Było:", parts->first);
        // If nothing is said of the former state, the second part stands alone as ordinary notes,
        // since "Winno być:" makes sense only after "Było:".
        addPart(text::blank(parts->first) ? "Uwagi:" : "Winno być:", parts->second);
    } else {
        addPart("Uwagi:", stored);
    }
}

void DocumentLayout::addSignatures(std::vector<std::string> captions) {
    section_.blocks.emplace_back(print::Signatures{std::move(captions)});
}

}  // namespace sp::printing
