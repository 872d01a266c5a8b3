#pragma once

// A header keeps its customer's name and address, so that a document reads the same after the customer has moved.

#include "platform/storage/row.h"

namespace sp {

struct CustomerData {
    std::string nazwa;
    std::string ulica;
    std::string kod;
    std::string miejscowosc;
    std::string kraj;
    std::string nipKod;
    std::string nip;

    bool operator==(const CustomerData&) const = default;
};

namespace Kontrahent {

/// From a header or a row of `KLIENT`. A header with no name and address gets its customer's present ones.
CustomerData kopiuj(const Row& row);
/// From the register; blank for an unknown customer.
CustomerData dane(std::string_view shortName);

/// Puts the name and address into a header; the tax number too, unless the header has one.
void wklej(const CustomerData& data, Row& header);
/// Puts in the present name and address of the header's `NAZWA_SKR` and, when asked, its tax number.
void wstawDane(Row& header, bool withTaxNumber = false);

/// A name that stands for one-off customers, whose data is typed on each document.
bool czyIncydentalny(std::string_view shortName);

}  // namespace Kontrahent
}  // namespace sp
