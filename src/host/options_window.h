#pragma once

#include "host/options_form.h"
#include "host/posting_rules_page.h"
#include "platform/ui/window.h"

namespace sp {

/// The one window of the firm's data and of every setting.
class OptionsWindow : public OknoModalne {
public:
    /// Opens at the page that has this title or heading.
    explicit OptionsWindow(std::string section = {});

    void anuluj() override;

protected:
    bool init() override;

private:
    void addFirmPage();
    void addWarehousePage();
    void addSalesPage();
    void addNumbering();
    void addPosting();
    void addPostingRulesPage();
    void addWindowsPage();
    void addPrintPages();
    void addMailPage();
    void addWorkstationPage();

    void showExampleNumber();
    bool numberingAccepted();
    void save();

    std::string firstSection_;
    OptionsForm form_;
    PostingRulesPage rules_;
    // Fields of `form_` that the checks look at.
    PoleWyboru<int>* numbering_ = nullptr;
    PoleTekstowe* numberFormat_ = nullptr;
    PoleTekstowe* thirdPart_ = nullptr;
    Napis* exampleNumber_ = nullptr;
    PoleTekstowe* mailServer_ = nullptr;
};

}  // namespace sp
