#pragma once

// The few steps that every story about an entry window takes.
//
//     Screen document = newDocument("WZ", "ALFA");
//     addLine(document, "DESKA", {.quantity = "3", .price = "19,99"});

#include "support/driver.h"

namespace sp::test {

/// What is typed into the line's dialog; an empty text leaves the field as it was proposed.
struct TypedLine {
    std::string quantity;
    std::string price;
};

/// A new warehouse document, with its header still open.
Screen newDocument(std::string_view symbol, std::string_view customer = "ALFA");

/// "Dodaj" in any entry window, then the item in the picker; answers the line's dialog.
Screen pickLine(Screen document, std::string_view index);
/// The caption of the price in a line's dialog, which depends on the document; the dialog opens with the focus there.
std::string priceCaption(const Screen& dialog);
/// Types into a line's dialog and presses "OK". A refusal is left on the screen.
void confirmLine(Screen dialog, const TypedLine& line);
void addLine(Screen document, std::string_view index, const TypedLine& line = {});

}  // namespace sp::test
