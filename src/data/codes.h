#pragma once

// The meaning of the codes that tables and settings hold. They are plain numbers and texts, as the fields are.

/// `obrotyd::STAN`. Any value but the first two means "not subject to posting".
namespace sp::posting_state {
inline constexpr int notPosted = 0;
inline constexpr int posted = 1;
inline constexpr int notSubject = 2;
}  // namespace sp::posting_state

/// `obrotyd::STAN_R`.
namespace sp::settlement_state {
inline constexpr int open = 0;
inline constexpr int settled = 1;
}  // namespace sp::settlement_state

/// `STAWKAVAT`. A code is not a percentage: code 22 has meant 23% since 2011.
namespace sp::vat_code {
inline constexpr int standard = 22;
inline constexpr int reduced = 7;
inline constexpr int lowest = 3;
inline constexpr int zero = 0;
inline constexpr int exempt = -1;
inline constexpr int notSubject = -2;
inline constexpr int none = -99;
}  // namespace sp::vat_code

/// `TYP_FAKT`.
namespace sp::transaction_type {
inline constexpr int domestic = 0;
inline constexpr int intraCommunity = 1;
inline constexpr int triangular = 2;
inline constexpr int exportOrImport = 3;
inline constexpr int supplyAbroad = 4;
inline constexpr int acquisitionAbroad = 5;
inline constexpr int serviceAbroad = 6;
inline constexpr int importOfServices = 7;
inline constexpr int splitPayment = 8;
inline constexpr int outsideVat = 9;
inline constexpr int serviceBoughtAbroad = 10;
inline constexpr int reverseCharge = 11;
}  // namespace sp::transaction_type

/// `spichrz::TYP`.
namespace sp::warehouse_kind {
inline constexpr int goodsAndServices = 0;
inline constexpr int services = 1;
inline constexpr int goods = 2;
}  // namespace sp::warehouse_kind

/// `cennik::TYP`.
namespace sp::price_change {
inline constexpr char none[] = "B";
inline constexpr char absolute[] = "A";
inline constexpr char relative[] = "W";
inline constexpr char percent[] = "P";
}  // namespace sp::price_change

/// `sheet::KATEGORIA`.
namespace sp::price_basis {
inline constexpr int purchase = 1;
inline constexpr int sale = 2;
inline constexpr int weighted = 3;
}  // namespace sp::price_basis

/// `obrotyd::FAKT_SERIA`. Sales and their corrections are one sequence when `WspolnaNumeracjaWZ` is on.
namespace sp::invoice_series {
inline constexpr int none = 0;
inline constexpr int sales = 1;
inline constexpr int salesCorrections = 2;
inline constexpr int proForma = 3;
inline constexpr int farmer = 4;
inline constexpr int internal = 5;
inline constexpr int advance = 6;
inline constexpr int receipts = 7;
}  // namespace sp::invoice_series

/// `oFirma().sposobKsiegowaniaWSpichrzu`.
namespace sp::posting_method {
inline constexpr int ledger = 0;
inline constexpr int exportRecord = 1;
inline constexpr int settlementOnly = 2;
}  // namespace sp::posting_method

/// `firma::SPI_KSF`.
namespace sp::export_format {
inline constexpr int ini = 0;
inline constexpr int epp = 1;
}  // namespace sp::export_format
