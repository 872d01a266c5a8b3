/*
 * Holds a list of filter criteria, lets the user set them in a modal dialog and turns them into
 * words or a query condition. A criterion's setting lives in a shared object, apart from the
 * dialog: make builds fields for one opening, and on OK take stores their values and answers the
 * words that describe() prints. Until OK the settings stay as they were. QueryFilter pairs each
 * setting with a function that reads it when condition() is called, so the answer follows the
 * latest OK or reset.
 */
#include "platform/ui/filter.h"

#include "platform/ui/grid/rows.h"
#include "platform/ui/window.h"
#include "platform/values/text.h"

namespace sp {
namespace {

constexpr int margin = 10;
constexpr int rowStep = 26;
constexpr int fieldWidth = 190;
constexpr int signWidth = 50;
constexpr int buttonsHeight = 50;
/// What fits on a small screen.
constexpr std::size_t longestColumn = 20;

const std::vector<PoleWyboru<Comparison>::Item> signs = {
    {">", Comparison::Greater}, {">=", Comparison::GreaterOrEqual},
    {"=", Comparison::Equal},   {"<=", Comparison::LessOrEqual},
    {"<", Comparison::Less},
};

// Gives amounts a decimal comma and flags "tak" or "nie"; other values read as cellText writes
// them.
std::string inWords(const Cell& value) {
    if (const auto* amount = std::get_if<Decimal>(&value.value)) return amount->toString(',');
    if (const auto* ticked = std::get_if<bool>(&value.value)) return *ticked ? "tak" : "nie";
    return cellText(value, 0);
}

std::string withoutColon(std::string_view caption) {
    return text::trim(caption.ends_with(':') ? caption.substr(0, caption.size() - 1) : caption);
}

}  // namespace

// One heading, column break or criterion. Entries are held by shared pointers, so their addresses
// stay put while the list grows; the function made in onReset relies on that.
struct FilterBase::Entry {
    enum class Kind { Heading, NextColumn, Criterion };
    /// The fields of a criterion while the dialog is open.
    struct Fields {
        std::unique_ptr<Pole> value;
        std::unique_ptr<Pole> sign;
    };

    Kind kind;
    std::string caption;
    /// Points into the criterion's setting, which `take` keeps alive.
    bool* on = nullptr;
    // Empty for a switch, which has nothing but its box.
    std::function<Fields()> make;
    /// Stores the fields' values and answers them in words.
    std::function<std::string(Fields&)> take;
    // Kept from the last OK, because the fields it was read from do not outlast the dialog.
    std::string words;
    /// What the caption is short for, on a printout.
    std::string subject;
    bool enabled = true;
    std::function<void(Signs)> restore;
};

// Shares the entries with the filter, so what accept writes is what the filter then reads.
class FilterBase::Dialog : public OknoModalne {
public:
    Dialog(std::vector<std::shared_ptr<Entry>> entries, Action apply, Key okKey)
        : OknoModalne("Wybierz filtr", {300, 100}),
          entries_(std::move(entries)),
          apply_(std::move(apply)),
          okKey_(okKey) {}

private:
    struct Line {
        Entry* entry;
        PoleZaznaczenia* box = nullptr;
        Entry::Fields fields;
    };
    using Lines = std::vector<Line>;

    // Goes through the entries first to make the fields and split the columns, since the window's
    // size depends on both, and places the lines afterwards.
    bool init() override {
        std::size_t rows = 0;
        for (const auto& entry : entries_) {
            const bool next = entry->kind == Entry::Kind::NextColumn;
            // A full column breaks by itself: 25 lines without a break make columns of 20 and 5. A
            // break that falls just after the twentieth line adds one column, not two.
            if (next || columns_.back().size() == longestColumn) columns_.emplace_back();
            if (!next) columns_.back().push_back({entry.get(), nullptr, entry->make ? entry->make() : Entry::Fields()});
            rows = std::max(rows, columns_.back().size());
        }
        // Three rows give 50 + 3 * 26 + 10 = 138.
        const int height = buttonsHeight + static_cast<int>(rows) * rowStep + margin;
        int width = margin;
        for (const Lines& lines : columns_) width += columnWidth(lines) + 2 * margin;
        // The sum ends with a double margin, of which one is taken back: columns of 200 and 232
        // give 10 + 220 + 252 - 10 = 472. A narrow filter still gets 260.
        setSize({std::max(width - margin, 260), height});

        for (int x = margin; Lines & lines : columns_) {
            // A panel for each, so that Tab goes down one column before the next.
            const Size size{columnWidth(lines), height - buttonsHeight - margin / 2};
            // The spare unit keeps rounding to pixels from cutting the fields' right edge off.
            Panel& panel = form().place(form().make<Panel>(), {x, buttonsHeight, size.width + 1, size.height});
            // y counts from the bottom, so lines go down as it falls: in a window 138 high the
            // panel has 83, and three lines stand at 57, 31 and 5.
            for (int y = size.height - rowStep; Line & line : lines) {
                placeLine(panel, line, y, size.width - 1);  // Rounding to pixels must not clip the fields.
                y -= rowStep;
            }
            x += size.width + 2 * margin;
        }
        addOkCancel([this] { accept(); }, okKey_);
        return true;
    }

    static int columnWidth(const Lines& lines) {
        int width = 0;
        for (const Line& line : lines) {
            // A caption 80 wide needs 42 + 80 + 190 = 312 with a field and 122 without. The widest
            // line sets the column, so the fields in it line up.
            width = std::max(width, 42 + Napis::widthOf(line.entry->caption) + (line.fields.value ? fieldWidth : 0));
        }
        return width;
    }

    static void placeLine(Panel& panel, Line& line, int y, int width) {
        const Entry& entry = *line.entry;
        // A heading gets no box, and by that accept knows to skip it; its on is null and must not
        // be read below.
        if (entry.kind == Entry::Kind::Heading) return panel.label(entry.caption, {0, y}).setBold();
        line.box = &panel.place(panel.make<PoleZaznaczenia>(entry.caption), {0, y});
        line.box->ustawDana(*entry.on);
        for (Pole* field : {static_cast<Pole*>(line.box), line.fields.sign.get(), line.fields.value.get()}) {
            if (field && !entry.enabled) field->disable();
        }
        // Fields end at the right edge and share 190: a sign takes 50 and a gap of 5, which leaves
        // 135 for the amount. Without a sign the value has it all.
        int x = width - fieldWidth;
        if (line.fields.sign) {
            panel.place(*line.fields.sign, {x, y, signWidth}).setLabel(entry.caption + " (znak)");
            x += signWidth + 5;
        }
        if (line.fields.value) panel.place(*line.fields.value, {x, y, width - x}).setLabel(entry.caption);
    }

    void accept() {
        for (Lines& lines : columns_) {
            for (Line& line : lines) {
                if (!line.box) continue;
                *line.entry->on = line.box->pobierzDana();
                // Taken even when the box is not ticked, so an amount typed there is back at the
                // next opening.
                line.entry->words = line.entry->take(line.fields);
            }
        }
        destroy();
        // Comes last, so that it finds all settings stored and the dialog closed.
        if (apply_) apply_();
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Action apply_;
    Key okKey_;
    // Starts with one empty column, because init looks at the last one before adding any.
    std::vector<Lines> columns_ = std::vector<Lines>(1);
};

FilterBase::FilterBase() = default;

FilterBase::~FilterBase() = default;

void FilterBase::heading(std::string_view text) {
    entries_.push_back(std::make_shared<Entry>(Entry{Entry::Kind::Heading, std::string(text)}));
}

void FilterBase::nextColumn() {
    entries_.push_back(std::make_shared<Entry>(Entry{Entry::Kind::NextColumn}));
}

void FilterBase::ustawFiltr(Action apply, Key okKey) {
    open<Dialog>(entries_, std::move(apply), okKey);
}

// Lists the criteria that are on. A caption "Kwota:" with the words ">= 5,00" gives "Kwota: >=
// 5,00"; a switch has no words and gives its name alone.
std::vector<std::string> FilterBase::describe() const {
    std::vector<std::string> lines;
    for (const auto& entry : entries_) {
        if (!entry->on || !*entry->on) continue;
        const std::string name = withoutColon(entry->subject.empty() ? entry->caption : entry->subject);
        lines.push_back(entry->words.empty() ? name : name + ": " + entry->words);
    }
    return lines;
}

// Matches the exact caption, and changes each entry that has it. The dialog reads the flag while
// placing its lines, so it shows at the next opening; a criterion that is on stays on.
void FilterBase::enable(std::string_view caption, bool on) {
    for (const auto& entry : entries_) {
        if (entry->caption == caption) entry->enabled = on;
    }
}

// Counts criteria from 0 and passes over headings and breaks, for which the countdown does not
// move. After a heading, criterion 1 is the second one below it. The new caption is also what
// enable then looks for.
void FilterBase::setCaption(int criterion, std::string_view caption) {
    for (const auto& entry : entries_) {
        if (entry->kind == Entry::Kind::Criterion && criterion-- == 0) entry->caption = caption;
    }
}

// Puts back settings and words but does not run the apply action; refreshing is left to the
// caller.
void FilterBase::reset(Signs signs) {
    for (const auto& entry : entries_) {
        if (entry->restore) entry->restore(signs);
    }
}

// Belongs to the entry added last, so it must follow the adding directly, and the list must not be
// empty. The words are copied now, while they still describe the starting value.
void FilterBase::onReset(std::function<void(Signs)> restore) {
    Entry& entry = *entries_.back();
    entry.restore = [&entry, words = entry.words, restore = std::move(restore)](Signs signs) {
        entry.words = words;
        restore(signs);
    };
}

void FilterBase::addCriterion(std::string_view caption, bool& on, const std::function<std::unique_ptr<Pole>()>& make,
                              const std::function<Cell(Pole&)>& take) {
    // Points at the caller's flag rather than copying it, so the flag must stay in place as long
    // as the entry does.
    Entry entry{Entry::Kind::Criterion, std::string(caption), &on, [make] { return Entry::Fields{make()}; },
                [take](Entry::Fields& fields) { return inWords(take(*fields.value)); }};
    // A criterion that starts on without a value has the one that its field starts with.
    if (on) entry.words = inWords(take(*make()));
    entries_.push_back(std::make_shared<Entry>(std::move(entry)));
}

FilterBase::Kept<int> FilterBase::listCriterion(std::string_view caption, std::vector<std::string> items,
                                                Preset<int> preset) {
    return fieldCriterion<PoleZwijane>(caption, preset, std::move(items));
}

FilterBase::Kept<bool> FilterBase::switchCriterion(std::string_view caption, bool on) {
    const auto setting = std::make_shared<Setting<bool>>(Setting<bool>{on});
    // The function stores nothing, but its copy of the pointer keeps the flag in existence even if
    // the caller drops the returned setting.
    entries_.push_back(std::make_shared<Entry>(Entry{Entry::Kind::Criterion, std::string(caption), &setting->on,
                                                     nullptr, [setting](Entry::Fields&) { return std::string(); }}));
    onReset([setting, on](Signs) { setting->on = on; });
    return setting;
}

FilterBase::Kept<FilterBase::Bound> FilterBase::amountCriterion(std::string_view caption, AmountFormat format,
                                                                Comparison sign) {
    const auto setting = std::make_shared<Setting<Bound>>(Setting<Bound>{false, {sign}});
    // Takes its own copy of the format, which has to happen before take moves the original away.
    const auto make = [setting, format] {
        auto amount = std::make_unique<PoleZlotowki>(format);
        auto choice = std::make_unique<PoleWyboru<Comparison>>(signs);
        amount->ustawDana(setting->value.amount);
        choice->ustawDana(setting->value.sign);
        return Entry::Fields{std::move(amount), std::move(choice)};
    };
    const auto take = [setting, format = std::move(format)](Entry::Fields& fields) {
        const auto& choice = static_cast<PoleWyboru<Comparison>&>(*fields.sign);
        setting->value = {choice.pobierzDana(), static_cast<PoleZlotowki&>(*fields.value).pobierzDana()};
        // For 100 with two decimals this reads ">= 100,00 zł"; the trim removes the blank left
        // over when there is no unit.
        return text::trim(choice.pobierzZawartosc() + " " + setting->value.amount.fixed(format.decimals, ',') + " " +
                          format.unit);
    };
    entries_.push_back(
        std::make_shared<Entry>(Entry{Entry::Kind::Criterion, std::string(caption), &setting->on, make, take}));
    // Switches the criterion off and drops its amount; the sign stays as the user chose it under
    // Signs::Keep, else it returns to the one given at the start.
    onReset([setting, sign](Signs signs) { *setting = {false, {signs == Signs::Keep ? setting->value.sign : sign}}; });
    return setting;
}

std::pair<FilterBase::Kept<Date>, FilterBase::Kept<Date>> FilterBase::periodCriteria(std::string_view title, Date from,
                                                                                     Date to, bool on) {
    if (!title.empty()) heading(title);
    const auto limit = [&](std::string_view caption, Date date) {
        Kept<Date> setting = fieldCriterion<PoleDaty>(caption, {date, on});
        // "Od" alone would say little on a printout: under the title "Data sprzedaży:" the subject
        // becomes "Data sprzedaży od".
        if (!title.empty()) entries_.back()->subject = withoutColon(title) + " " + text::lower(caption);
        return setting;
    };
    // Items in braces are evaluated from left to right, so "Od" is added before "Do".
    return {limit("Od", from), limit("Do", to)};
}

void QueryFilter::addChoice(std::string_view caption, const std::vector<std::pair<std::string, Condition>>& choices,
                            Preset<int> preset) {
    // Holds the setting itself, not its value, and looks the choice up at each call. The value -1,
    // no choice, must not reach the index.
    parts_.push_back([setting = choiceCriterion(caption, choices, preset), choices] {
        return setting->on && setting->value >= 0 ? choices[setting->value].second : Condition();
    });
}

void QueryFilter::addSwitch(std::string_view caption, const Condition& condition, bool on) {
    parts_.push_back(
        [setting = switchCriterion(caption, on), condition] { return setting->on ? condition : Condition(); });
}

void QueryFilter::addAmount(std::string_view caption, AmountFormat format,
                            std::function<Condition(Comparison, Decimal)> condition, Comparison sign) {
    parts_.push_back([setting = amountCriterion(caption, std::move(format), sign), condition = std::move(condition)] {
        return setting->on ? condition(setting->value.sign, setting->value.amount) : Condition();
    });
}

void QueryFilter::addPeriod(std::string_view heading, const Field<Date>& field, Date from, Date to, bool on) {
    parts_.push_back([limits = periodCriteria(heading, from, to, on), field] {
        const auto& [first, last] = limits;
        // Each end counts when its box is ticked, and both days are included. An empty "Do" sets
        // no upper limit.
        return (first->on ? field >= first->value : Condition()) &&
               (last->on && !last->value.empty() ? field <= last->value : Condition());
    });
}

// Joins the parts with "and"; a criterion that is off adds an empty Condition.
Condition QueryFilter::condition() const {
    Condition all;
    for (const auto& part : parts_) all = all && part();
    return all;
}

}  // namespace sp
