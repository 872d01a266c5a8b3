/*
 * Describes the columns that the registers of headers put together into their grids. A description
 * holds a heading, a width, the field or function that gives the text, and options such as sorting
 * or summing. Groups whose size depends on the firm's VAT setting come as lists, which `joined`
 * strings together with single columns.
 */
#include "registers/columns.h"

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/business/document_texts.h"

namespace sp::columns {

using namespace obrotyd;

// The text is composed by a function, so the sort order is named separately. Within one year all
// "FA" documents come before "WZ", whatever their months.
Column<Row> documentNumber(std::string heading, int width) {
    return {std::move(heading), width, FunkcjeSpichrzu::numerDokumentu, {.order = {ROK, SYMBOL, MIESIAC, NUMER}}};
}

Column<Row> documentDate() {
    return {"Data\ndokumentu", 10, DATA_DOK};
}

Column<Row> customer(int width) {
    return {"Kontrahent", width, NAZWA_SKR};
}

// The prefix and the number are joined before trimming, so an empty prefix leaves no gap in front.
Column<Row> taxNumber() {
    return {"NIP", 15, [](const Row& row) { return text::trim(row[NIP_KOD] + row[NIP]); }, {.hidden = true}};
}

Column<Row> settlementKind() {
    return {"Typ", 7, FunkcjeSpichrzu::typDokumentu};
}

Column<Row> invoiceDate() {
    return {"Data\nfaktury", 10, DATA_FAKT};
}

Column<Row> dueDate() {
    return {"Termin\nzapłaty", 10, TERMIN};
}

Column<Row> value(std::string heading, const Field<Decimal>& field) {
    return {std::move(heading), 16, field, {.summed = true}};
}

Column<Row> netValue() {
    return value("Wartość\nnetto", WARTOSC_D);
}

Column<Row> grossValue() {
    return value("Wartość\nbrutto", WARTOSC_F);
}

Column<Row> currency() {
    // Its heading stands on the second line, beside those of the other columns.
    return {"\nWaluta", 3, WALUTA};
}

// Any state other than the two named ones reads "Nie podlega".
Column<Row> postingState(std::string heading) {
    return {std::move(heading), 11, [](const Row& row) {
                if (row[STAN] == posting_state::posted) return "Tak";
                return row[STAN] == posting_state::notPosted ? "Nie" : "Nie podlega";
            }};
}

Column<Row> representative(int width) {
    return {"Przedstawiciel\nhandlowy", width, PRZED_HAND};
}

Column<Row> paymentForm() {
    return {"Forma\npłatności", 30, ZAPLATA};
}

Column<Row> transportForm() {
    return {"Forma\ntransportu", 30, TRANSPORT};
}

// With VAT the argument is ignored and two columns result, so callers must not count on a fixed
// number.
List values(const Field<Decimal>& withoutVat) {
    if (oFirma().CzyWVAT) return {netValue(), grossValue()};
    return {value("Wartość", withoutVat)};
}

List grossPrices() {
    if (oFirma().CzyWVAT) return {{"Ceny\nbrutto", 4, CENA_BRT}};
    return {};
}

List receipt() {
    return {
        {"Numer paragonu", 30, FunkcjeSpichrzu::numerParagonu, {.hidden = true}},
        {"Data\nparagonu", 10, DATA_PARA, {.hidden = true}},
    };
}

// Keeps the order of the groups; an empty one adds nothing, so groups of 3, 0 and 2 columns give
// 5. The elements are copied because an initializer list gives only const access.
List joined(std::initializer_list<List> groups) {
    List all;
    for (const List& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

}  // namespace sp::columns
