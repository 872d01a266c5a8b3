#pragma once

// What can be done with a stored offer. Each operation reads the offer afresh, asks its questions and shows its
// refusals; call it outside any transaction.

#include "data/keys.h"

namespace sp::Oferty {

void realizuj(const DocumentKey& offer);
/// These two return at once, with the choice of the year open; another year closes every window.
void proForma(const DocumentKey& offer);
void zamowienie(const DocumentKey& offer);
/// Deletes it with its lines; true when it did.
bool usun(const DocumentKey& offer);
/// Switches between realised and open; true when it did.
bool zmienStan(const DocumentKey& offer);
/// True when the copy is stored and open in its entry window.
bool klonuj(const DocumentKey& offer);
/// True when the header editor was opened.
bool naglowek(const DocumentKey& offer);

}  // namespace sp::Oferty
