/*
 * Takes an entry window through the item picker and the dialog of a line. pickLine answers
 * whatever is on top once the item is chosen, and confirmLine fills that in.
 */
#include "support/entry_driver.h"

#include "support/firm.h"

namespace sp::test {

std::string priceCaption(const Screen& dialog) {
    for (const std::string& label : dialog.labels()) {
        // The focus decides, not the caption alone; when no such field has it, the plain caption
        // is answered.
        if ((label.starts_with("Cena") || label.starts_with("Korekta ceny")) && dialog.focused(label)) return label;
    }
    return "Cena";
}

Screen newDocument(std::string_view symbol, std::string_view customer) {
    return openWindow("NowyDokumentSpichrzu").choose("Symbol", symbol).type("Kontrahent", customer);
}

Screen pickLine(Screen document, std::string_view index) {
    document.press("Dodaj");
    window("Wybierz").grid().select("Indeks", index).activate();
    return top();
}

void confirmLine(Screen dialog, const TypedLine& line) {
    if (!line.price.empty()) dialog.type(priceCaption(dialog), line.price);
    if (!line.quantity.empty()) dialog.type(dialog.has("Zwrot") ? "Zwrot" : "Ilość", line.quantity);
    dialog.press("OK");
}

void addLine(Screen document, std::string_view index, const TypedLine& line) {
    confirmLine(pickLine(std::move(document), index), line);
}

}  // namespace sp::test
