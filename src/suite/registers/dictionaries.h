#pragma once

// The suite's small registers.

namespace sp {

struct Kartoteka;

const Kartoteka& paymentFormRegister();
const Kartoteka& transportFormRegister();
const Kartoteka& bankAccountRegister();
const Kartoteka& ledgerAccountRegister();
const Kartoteka& currencyRegister();
const Kartoteka& exchangeRateRegister();
const Kartoteka& fixedAssetRegister();
const Kartoteka& equipmentRegister();

/// Gives a new firm its payment forms: "Gotówka" (cash, paid in full, with change), "Karta" (paid in full), "Przelew
/// 7 dni", "Przelew 14 dni", "Przelew 30 dni"; and its transport forms: "Odbiór własny", "Transport własny", "Kurier"
/// (1 day). A register that has any row is left alone.
void seedPaymentAndTransportForms();

}  // namespace sp
