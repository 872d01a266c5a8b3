/*
 * Moves a customer's name, address and tax number between register rows, document headers and
 * `CustomerData`. One function reads both kinds of row, while writing is split in two because the
 * tax number follows a rule of its own. `dane` looks up the present data for `kopiuj` and
 * `wstawDane`.
 */
#include "suite/business/customer_data.h"

#include "data/customer_tables.h"
#include "data/document_fields.h"
#include "data/lookups.h"

namespace sp::Kontrahent {
namespace {

/// `KLIENT` and the headers name these fields alike.
CustomerData read(const Row& row) {
    using namespace header;
    return {row[NAZWA_PEL], row[ADRES], row[KOD], row[MIASTO], row[KRAJ], row[NIP_KOD], row[NIP]};
}

void writeAddress(const CustomerData& data, Row& header) {
    header[header::NAZWA_PEL] = data.nazwa;
    header[header::ADRES] = data.ulica;
    header[header::KOD] = data.kod;
    header[header::MIASTO] = data.miejscowosc;
    header[header::KRAJ] = data.kraj;
}

void writeTaxNumber(const CustomerData& data, Row& header) {
    header[header::NIP_KOD] = data.nipKod;
    header[header::NIP] = data.nip;
}

}  // namespace

CustomerData kopiuj(const Row& row) {
    CustomerData data = read(row);
    // The row is compared with a value that has only its tax fields, so a single filled name or
    // address field is enough to keep the row's data. Otherwise the register supplies those
    // fields, but the tax number stays the row's own.
    if (data != CustomerData{.nipKod = data.nipKod, .nip = data.nip}) return data;

    CustomerData present = dane(row[header::NAZWA_SKR]);
    present.nipKod = data.nipKod;
    present.nip = data.nip;
    return present;
}

CustomerData dane(std::string_view shortName) {
    const auto customer = findCustomer(shortName);
    return customer ? read(*customer) : CustomerData();
}

void wklej(const CustomerData& data, Row& header) {
    writeAddress(data, header);
    // `NIP` decides for both tax fields, so the number and its `NIP_KOD` are kept or replaced
    // together.
    if (header[header::NIP].empty()) writeTaxNumber(data, header);
}

void wstawDane(Row& header, bool withTaxNumber) {
    const CustomerData data = dane(header[header::NAZWA_SKR]);
    writeAddress(data, header);
    if (withTaxNumber) writeTaxNumber(data, header);
}

bool czyIncydentalny(std::string_view shortName) {
    const auto customer = findCustomer(shortName);
    return customer && (*customer)[klient::INCYDENT];
}

}  // namespace sp::Kontrahent
