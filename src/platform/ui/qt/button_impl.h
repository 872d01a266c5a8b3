#pragma once

#include "platform/ui/qt/control_impl.h"

namespace sp::qt {

class ButtonImpl : public Control::Impl {
public:
    explicit ButtonImpl(const Button& button);

    std::string caption() const override { return text; }
    int naturalWidth(double stretch) const override;
    int neededWidth() const override;
    /// Brings the widget in line with the members.
    void refresh();
    /// As a click or its key does.
    void run();

    std::string text;
    Icon icon;
    Key key;
    bool showsKey = false;

private:
    void clicked();
};

/// Makes the bar a single row in the middle of its rectangle, for the foot of a dialog.
void centreButtons(RamkaPrzyciskow& bar);

}  // namespace sp::qt
