#pragma once

#include "data/stored_settings.h"
#include "platform/ui/fields.h"

namespace sp {

/// Where in the configuration one setting lives.
template <class T>
struct Setting {
    Setting(T Settings::*member) : in([member](Configuration& all) -> T& { return all.module.*member; }) {}
    Setting(T CompanySettings::*member) : in([member](Configuration& all) -> T& { return all.company.*member; }) {}
    Setting(T Options::*member) : in([member](Configuration& all) -> T& { return all.options.*member; }) {}
    explicit Setting(std::function<T&(Configuration&)> access) : in(std::move(access)) {}

    std::function<T&(Configuration&)> in;
};

/// Pages of fields, each tied to a setting. Only what the user changed is written back, so that what another
/// workstation has changed meanwhile survives.
class OptionsForm {
public:
    static constexpr Size pageSize{820, 435};

    OptionsForm();

    GrupaZakladek& pages() { return pages_; }
    /// The fields that follow go on a new page, from its top.
    Panel& page(std::string_view title, int labelWidth = 250);
    /// The fields that follow go on one half of the page; Tab walks a half to its end.
    void leftColumn(int labelWidth);
    void rightColumn(int labelWidth = 250);
    /// A row of text.
    Napis& note(std::string_view text);
    void heading(std::string_view text);
    /// Turns to the page that has this title or heading, if one has.
    void showSection(const std::string& name);

    PoleZaznaczenia& tick(std::string_view caption, Setting<bool> setting);
    PoleTekstowe& text(std::string_view label, Setting<std::string> setting, int length, int width = 400);
    PoleOpisu& memo(std::string_view label, Setting<std::string> setting, int rows, int width);
    PoleObrotowe& number(std::string_view label, Setting<int> setting, int lowest, int highest);
    /// The items stand for 0, 1, 2 and so on.
    PoleWyboru<int>& choice(std::string_view label, Setting<int> setting, const std::vector<std::string>& items,
                            int width = 300);

    /// A field of any class; further arguments go to its constructor.
    template <class Input, class T, class... Arguments>
    Input& field(std::string_view label, Setting<T> setting, int width, Arguments&&... arguments) {
        auto& input = panel_->make<Input>(std::forward<Arguments>(arguments)...);
        column_->add(label, input, width);
        return bind(input, std::move(setting));
    }
    /// The next row, for a control that is tied to no setting.
    FormColumn& column() { return *column_; }
    Panel& panel() { return *panel_; }

    bool changed() const;
    void applyChanges(Configuration& configuration) const;

private:
    struct Binding {
        std::function<bool()> changed;
        std::function<void(Configuration&)> apply;
    };

    template <class Input, class T>
    Input& bind(Input& input, Setting<T> setting) {
        input.ustawDana(setting.in(shown_));
        bindings_.push_back(
            {[&input, was = input.pobierzDana()] { return input.pobierzDana() != was; },
             [&input, setting = std::move(setting)](Configuration& all) { setting.in(all) = input.pobierzDana(); }});
        return input;
    }
    Panel& half(int x);
    void startColumn(Panel& panel, int labelWidth);

    Configuration shown_;
    GrupaZakladek pages_;
    int pageCount_ = 0;
    std::map<std::string, int> pageOfSection_;
    Panel* page_ = nullptr;
    /// The page, or its half, that is being filled.
    Panel* panel_ = nullptr;
    std::optional<FormColumn> column_;
    int fieldX_ = 0;
    std::vector<Binding> bindings_;
};

}  // namespace sp
