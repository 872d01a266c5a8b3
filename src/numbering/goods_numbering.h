#pragma once

#include <string>

/// Proposes indexes of digits for the new goods of a warehouse. Only the indexes made of digits count, by their value.
namespace sp::NumeracjaTowarow {

/// On DBF the search starts from 1, on a server from the lowest index in use.
std::string pierwszyWolny(const std::string& warehouse);
/// Throws `Failure` when the answer would not fit an index.
std::string kolejnyWolny(const std::string& warehouse);

}  // namespace sp::NumeracjaTowarow
