#pragma once

namespace sp {

/// Opens the window of a new self-billing invoice, whose number is the buyer's and so is typed freely.
void Samofakturowanie();

}  // namespace sp
