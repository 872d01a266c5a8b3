/*
 * Ties an exchange rate to the table it came from. Setting a rate from code also records it in
 * `tableRate_`; the table's name and date are given out while the field still holds that rate. A
 * rate typed over thus loses its table without any event being handled.
 */
#include "suite/fields/currency_fields.h"

#include "data/currency_tables.h"
#include "data/document_fields.h"
#include "suite/business/currency.h"
#include "suite/registers/dictionaries.h"
#include "suite/registers/register.h"

namespace sp {

PoleWaluty::PoleWaluty() : PolePrzegladarki(currencyRegister().source(waluty::WALUTA)) {}

PoleKursu::PoleKursu() : PoleZlotowki({.digits = 4, .decimals = header::KURS.decimals}) {}

PoleKursu::PoleKursu(const PoleWaluty& currency, const PoleDaty& date, const PoleDaty* secondDate) : PoleKursu() {
    currency_ = &currency;
    date_ = &date;
    secondDate_ = secondDate;
}

void PoleKursu::ustawDana(Decimal rate) {
    PoleZlotowki::ustawDana(rate);
    // Read back from the field, so that `fromTable` compares two values in the field's own form.
    tableRate_ = pobierzDana();
}

void PoleKursu::ustawTabele(std::string_view table) {
    table_ = table;
}

void PoleKursu::ustawDateTabeli(Date date) {
    tableDate_ = date;
}

bool PoleKursu::fromTable() const {
    // With 4.2512 set and 4.3 typed, the table reads as empty; typing 4.2512 again brings it back,
    // since `table_` was never cleared.
    return !tableRate_.isZero() && pobierzDana() == tableRate_;
}

std::string PoleKursu::pobierzTabele() const {
    return fromTable() ? table_ : "";
}

Date PoleKursu::pobierzDateTabeli() const {
    return fromTable() ? tableDate_ : Date();
}

void PoleKursu::pobierzZDniaPoprzedzajacego() {
    // A field made without a currency field has nothing to follow and keeps its rate. Where
    // `currency_` is set, `date_` is too.
    if (!currency_) return;
    const ExchangeRate found = Kursy::zDniaPoprzedzajacego(currency_->pobierzDana(), date_->pobierzDana(),
                                                           secondDate_ ? secondDate_->pobierzDana() : Date());
    ustawDana(found.rate);
    table_ = found.table;
    tableDate_ = found.tableDate;
}

void PoleKursu::wczytaj(const Row& header) {
    ustawDana(header[header::KURS]);
    table_ = header[header::TABELA];
    tableDate_ = header[header::TABELA_D];
}

void PoleKursu::wstawDane(Row& header) const {
    header[header::KURS] = pobierzDana();
    header[header::TABELA] = pobierzTabele();
    header[header::TABELA_D] = pobierzDateTabeli();
}

}  // namespace sp
