#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace sp {

/// The customers, for a window in which one is chosen. That window adds the columns and the buttons.
class PrzegladarkaWyboruKontrahenta : public ProstaPrzegladarka {
public:
    explicit PrzegladarkaWyboruKontrahenta(Window& window);

    void nowy();
    void edytuj();
    void wyszukaj();

private:
    void openEditor(const Row& customer);

    Window& window_;
};

}  // namespace sp
