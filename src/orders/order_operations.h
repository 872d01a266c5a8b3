#pragma once

// What can be done with a stored order. Each operation reads the order afresh, asks its questions and shows its
// refusals; call it outside any transaction.

#include "data/keys.h"

namespace sp::Zamowienia {

/// Adds the quantities of a customer order to the reservations of its goods; true when it did.
bool rezerwuj(const DocumentKey& order);
/// Gives them back; true when it did.
bool odrezerwuj(const DocumentKey& order);
void realizuj(const DocumentKey& order);
/// Returns at once, with the choice of the year open; another year closes every window.
void proForma(const DocumentKey& order);
/// Deletes it with its lines, advances and reservations; true when it did.
bool usun(const DocumentKey& order);
/// Switches between realised and open; true when it did.
bool zmienStan(const DocumentKey& order);
/// True when the copy is stored and open in its entry window.
bool klonuj(const DocumentKey& order);
/// True when the header editor was opened.
bool naglowek(const DocumentKey& order);

}  // namespace sp::Zamowienia
