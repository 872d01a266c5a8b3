/*
 * Lays out labelled fields on pages and records for each one how to tell whether it changed and
 * how to write it back. A call to page must come first, as it sets the panel and the column that
 * later calls fill; leftColumn and rightColumn then move on to a half of that page. The fields
 * start from a copy of the configuration taken in the constructor.
 */
#include "host/options_form.h"

#include <algorithm>

namespace sp {
namespace {

constexpr int margin = 10;
constexpr int rowHeight = 20;

}  // namespace

OptionsForm::OptionsForm() {
    // Has to precede the copy, so that the fields start from the reloaded values.
    reloadSettings();
    shown_ = {settings(), oFirma(), Opcje()};
}

Panel& OptionsForm::page(std::string_view title, int labelWidth) {
    page_ = &pages_.addPage(title);
    // emplace keeps an existing entry, so a repeated title or heading leads to the page where it
    // first stood.
    pageOfSection_.emplace(title, pageCount_++);
    startColumn(*page_, labelWidth);
    return *page_;
}

void OptionsForm::leftColumn(int labelWidth) {
    startColumn(half(0), labelWidth);
}

void OptionsForm::rightColumn(int labelWidth) {
    startColumn(half(pageSize.width / 2), labelWidth);
}

Panel& OptionsForm::half(int x) {
    // Each call makes another panel, so a half is to be asked for once a page.
    return page_->place(page_->make<Panel>(), {x, 0, pageSize.width / 2, pageSize.height});
}

void OptionsForm::startColumn(Panel& panel, int labelWidth) {
    panel_ = &panel;
    fieldX_ = margin + labelWidth;
    // Heights count from the bottom: the first row stands at 435 - 10 - 20 = 405.
    column_.emplace(panel, Point{margin, pageSize.height - margin - rowHeight}, fieldX_);
}

Napis& OptionsForm::note(std::string_view text) {
    return column_->add(panel_->make<Napis>(text));
}

void OptionsForm::heading(std::string_view text) {
    note(text).setBold();
    // The count has already been raised by page, hence the one less.
    pageOfSection_.emplace(text, pageCount_ - 1);
}

void OptionsForm::showSection(const std::string& name) {
    if (pageOfSection_.contains(name)) pages_.showPage(pageOfSection_.at(name));
}

PoleZaznaczenia& OptionsForm::tick(std::string_view caption, Setting<bool> setting) {
    return bind(column_->add(panel_->make<PoleZaznaczenia>(caption)), std::move(setting));
}

PoleTekstowe& OptionsForm::text(std::string_view label, Setting<std::string> setting, int length, int width) {
    return field<PoleTekstowe>(label, std::move(setting), width, length);
}

PoleOpisu& OptionsForm::memo(std::string_view label, Setting<std::string> setting, int rows, int width) {
    // Moves down to the lowest row the box covers and takes its height from there: three rows skip
    // two and give 20 + 2 * rowStep.
    column_->skip(rows - 1);
    const Rect rect{fieldX_, column_->y(), width, rowHeight + (rows - 1) * FormColumn::rowStep};
    column_->skip();
    return bind(panel_->place(label, margin, panel_->make<PoleOpisu>(), rect), std::move(setting));
}

PoleObrotowe& OptionsForm::number(std::string_view label, Setting<int> setting, int lowest, int highest) {
    return field<PoleObrotowe>(label, std::move(setting), 60, lowest, highest);
}

PoleWyboru<int>& OptionsForm::choice(std::string_view label, Setting<int> setting,
                                     const std::vector<std::string>& items, int width) {
    std::vector<PoleWyboru<int>::Item> numbered;
    numbered.reserve(items.size());
    // The size is read before the item is added, so the numbers start at 0.
    for (const std::string& item : items) numbered.push_back({item, static_cast<int>(numbered.size())});
    return field<PoleWyboru<int>>(label, std::move(setting), width, std::move(numbered));
}

bool OptionsForm::changed() const {
    return std::ranges::any_of(bindings_, [](const Binding& binding) { return binding.changed(); });
}

void OptionsForm::applyChanges(Configuration& configuration) const {
    for (const Binding& binding : bindings_) {
        if (binding.changed()) binding.apply(configuration);
    }
}

}  // namespace sp
