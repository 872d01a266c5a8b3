#pragma once

// The columns that recur in the registers of document headers.

#include "platform/ui/grid.h"

namespace sp::columns {

using List = std::vector<Column<Row>>;

/// "Numer dokumentu", sorted by the key. Sixteen characters hold every number: "WZ        1/2025".
Column<Row> documentNumber(std::string heading = "Numer\ndokumentu", int width = 16);
Column<Row> documentDate();
Column<Row> customer(int width = 30);
/// "NIP", hidden until the user asks for it.
Column<Row> taxNumber();
/// "Typ": an invoice, a self-billing invoice or a receipt.
Column<Row> settlementKind();
Column<Row> invoiceDate();
Column<Row> dueDate();
/// Added up on the printout.
Column<Row> value(std::string heading, const Field<Decimal>& field);
Column<Row> netValue();
Column<Row> grossValue();
Column<Row> currency();
/// "Tak", "Nie" or "Nie podlega".
Column<Row> postingState(std::string heading = "Dokument\nzaksięgowany");
Column<Row> representative(int width = 3);
Column<Row> paymentForm();
Column<Row> transportForm();

/// The net and the gross value; in a firm that pays no VAT, this field alone as "Wartość".
List values(const Field<Decimal>& withoutVat);
/// "Ceny brutto"; nothing in a firm that pays no VAT.
List grossPrices();
/// The number and date of the receipt, both hidden.
List receipt();

/// One list out of several.
List joined(std::initializer_list<List> groups);

}  // namespace sp::columns
