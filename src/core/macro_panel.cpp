/*
 * Lays out one button for each macro in a grid of four columns and five rows. A press puts the
 * macro's text into the target field and returns the focus there, so that typing can go on.
 */
#include "core/macro_panel.h"

namespace sp {
namespace {

struct Macro {
    const char* caption;
    const char* text;
};

// The grid has room for exactly these 20; a 21st would be placed below the panel.
constexpr Macro macros[] = {
    {"Faktura", "%faktura%"},
    {"Rok", "%rok%"},
    {"Miesiąc", "%miesiac%"},
    {"Dzień", "%dzien%"},
    {"Numer faktury", "%numer%"},
    {"Nazwa wystawcy", "%nazwaWystawiajacego%"},
    {"NIP wystawcy", "%nipWystawiajacego%"},
    {"Adres wystawcy", "%adresWystawiajacego%"},
    {"Podpis", "%podpis%"},
    {"NIP nabywcy", "%nipNabywcy%"},
    {"Nazwa nabywcy", "%nazwaNabywcy%"},
    {"Adres nabywcy", "%adresNabywcy%"},
    {"Numer konta", "%numerKonta%"},
    {"Fundusz promocji", "%funduszPromocji%"},
    {"Nazwa odbiorcy", "%nazwaOdbiorcy%"},
    {"Adres odbiorcy", "%adresOdbiorcy%"},
    {"Forma płatności", "%formaPlatnosci%"},
    {"Termin płatności", "%terminPlatnosci%"},
    {"Wartość faktury", "%wartoscFaktury%"},
    {"Waluta", "%waluta%"},
};

constexpr int columns = 4;
constexpr int rows = 5;
constexpr int gap = 10;

}  // namespace

PoleMakrFaktury::PoleMakrFaktury(PoleOpisu* target) : oPole(target) {
    // (480 - 30) / 4 gives 112, the fraction being dropped.
    const int width = (size.width - gap * (columns - 1)) / columns;
    // Keeps the last row's border inside the panel, however the units round to pixels.
    constexpr int bottom = 2;
    const int height = (size.height - bottom - gap * (rows - 1)) / rows;
    int index = 0;
    for (const Macro& macro : macros) {
        // Heights count from the bottom, so the first row is the highest: button 0 lies at 0, 126
        // and button 19 at 366, 2.
        const Rect place{(width + gap) * (index % columns), bottom + (height + gap) * (rows - 1 - index / columns),
                         width, height};
        button({.caption = macro.caption, .action = [this, macro] { wstaw(macro.text); }}, place);
        ++index;
    }
}

void PoleMakrFaktury::wstaw(std::string_view macro) const {
    // A panel may be made without a target; its buttons then do nothing.
    if (oPole == nullptr) return;
    oPole->wstawDana(macro);
    oPole->setInputFocus();
}

}  // namespace sp
