#pragma once

// VAT codes and what they stand for. An empty date means today; an unknown code throws `Failure`.

#include <array>
#include <vector>

#include "data/codes.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace sp::StawkiVat {

inline constexpr std::array<int, 12> wszystkieStawki = {22, 12, 7, 3, 0, -1, -2, 81, 82, 83, 84, -99};
/// The code's place in `wszystkieStawki`.
std::size_t positionOf(int code);
/// The codes that a user may choose on that day.
std::vector<int> offeredOn(Date date);

/// The percentage: 23 for code 22.
Decimal wartosc(int code, Date date = {});
/// 0.23 and 1.23.
Decimal WartoscVAT(int code, Date date = {});
Decimal WartoscBrutto(int code, Date date = {});
/// The VAT on a net amount, or the VAT inside a gross one, in whole grosze.
Decimal vatOf(Decimal amount, bool gross, int code, Date date = {});

/// The months around the change of rates in which codes 81 to 84 name the rates of the other side.
bool okresPrzejsciowy(Date date);
/// The code that means on `to` the percentage that `code` meant on `from`.
int wDacie(int code, Date from, Date to);
int stawkaWBazieDanych(Decimal percent);

}  // namespace sp::StawkiVat

namespace sp::FunkcjeSpichrzu {

/// "23%", "zw", "np", or "oo" under reverse charge.
std::string stawkaVAT(int code, Date date = {}, int transactionType = transaction_type::domestic);
Decimal stawkaVATwartosc(int code, Date date = {});

/// Rounded to the decimals of prices.
Decimal cenaBrutto(Decimal net, int code, Date date = {});
Decimal cenaNetto(Decimal gross, int code, Date date = {});

}  // namespace sp::FunkcjeSpichrzu
