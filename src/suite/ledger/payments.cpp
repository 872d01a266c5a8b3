/*
 * Defines the registers of cash documents and of bank transfers, with their lists, forms and
 * starting rows. A document handed in by other code and a blank one from the register pass through
 * the same cashRow or transferRow, so both start with the same defaults. In transfers an empty
 * party stands for the user's own company, and the account lookup, the form's checks and the list
 * columns all follow that rule.
 */
#include "suite/ledger/payments.h"

#include "data/lookups.h"
#include "data/settings.h"
#include "suite/fields/customer_field.h"
#include "suite/fields/payment_fields.h"

namespace sp {

namespace {

using Form = EdycjaKartoteki;

Row cashRow(const DokumentKasowy& document) {
    using namespace kasa;
    Row row(table);
    row[SYMBOL] = document.symbol;
    // A blank document from the register has no date and so starts with today's.
    row[DATA] = document.dataDokumentu.empty() ? today() : document.dataDokumentu;
    row[NAZWA_SKR] = document.kontrahent;
    row[NUMER_DOK] = document.numerDokumentu;
    row[KWOTA] = document.kwota;
    return row;
}

void addCashFields(Form& form) {
    using namespace kasa;
    const std::vector<PoleWyboru<std::string>::Item> kinds = {{"KP", "KP"}, {"KW", "KW"}};
    auto& kind = form.add<PoleWyboru<std::string>>("Rodzaj", SYMBOL, Form::narrow, kinds);
    kind.setHint("KP: kasa przyjmie, KW: kasa wyda");
    // The kind is part of the number series, so it is fixed once the document is stored. The date
    // check below keeps the year fixed for the same reason.
    kind.enable(form.nowy());
    auto& date = form.date("Data", DATA);
    form.required();
    form.check(
        date, [&] { return form.nowy() || date.pobierzDana().year() == form.rekord()[ROK]; },
        "Dokumentu kasowego nie można przenieść do innego roku.");
    form.add<PoleKlienta>("Kontrahent", NAZWA_SKR, Form::wide);
    form.text("Numer dokumentu", NUMER_DOK);
    form.amount("Kwota", KWOTA, "zł", true);
    form.required();
    form.text("Opis", OPIS);
    // ROK is set first because the search filters on it. Each kind has its own series in each
    // year, so KP 1/2025 and KW 1/2025 can both exist.
    form.numbering = [](Row& row) {
        row[ROK] = row[DATA].year();
        row[NUMER] = from(table).where(ROK == row[ROK] && SYMBOL == row[SYMBOL]).nextFree(NUMER);
    };
}

// An empty party gives the company's default account, and a name not found among the customers
// gives an empty one.
std::string accountOf(std::string_view party) {
    if (party.empty()) return defaultBankAccount();
    const auto customer = findCustomer(party);
    return customer ? (*customer)[klient::KONTO] : "";
}

Row transferRow(const Przelew& transfer) {
    using namespace przelewy;
    Row row(table);
    row[DATA] = today();
    row[ZLEC] = transfer.zleceniodawca;
    row[ZLEC_KONTO] = accountOf(transfer.zleceniodawca);
    row[ODB] = transfer.odbiorca;
    row[ODB_KONTO] = accountOf(transfer.odbiorca);
    // The direction is told by payer and recipient, not by the sign, so -250 is stored as 250. The
    // VAT below is treated alike.
    row[KWOTA] = transfer.kwota.abs();
    row[TYTULEM] = transfer.tytulem;
    // Without split payment data the three fields keep the defaults of a new row.
    if (transfer.podzielonaPlatnosc) {
        row[PODZIELONA] = true;
        row[VAT] = transfer.podzielonaPlatnosc->vat.abs();
        row[NIP] = transfer.podzielonaPlatnosc->nip;
    }
    return row;
}

PoleKlienta& addParty(Form& form, std::string label, const Field<std::string>& name, std::string accountLabel,
                      const Field<std::string>& account) {
    auto& party = form.add<PoleKlienta>(std::move(label), name, Form::wide);
    auto& number = form.text(std::move(accountLabel), account);
    // Picking another party replaces the account, even one typed by hand, so that the old party's
    // account does not stay beside the new name. The captured references are to the form's fields,
    // not to locals of this function.
    party.bZmiana = [&party, &number] { number.ustawDana(accountOf(party.pobierzDana())); };
    return party;
}

void addTransferFields(Form& form) {
    using namespace przelewy;
    form.date("Data", DATA);
    form.required();
    auto& payer = addParty(form, "Zleceniodawca", ZLEC, "Z konta", ZLEC_KONTO);
    auto& recipient = addParty(form, "Odbiorca", ODB, "Na konto", ODB_KONTO);
    // Two empty parties would mean a transfer from the company to itself.
    form.check(
        recipient, [&] { return !payer.brakWartosci() || !recipient.brakWartosci(); },
        "Proszę podać odbiorcę lub zleceniodawcę.");
    form.add<Napis>("", Form::wide, "Pusty zleceniodawca lub odbiorca to nasza firma.");
    auto& amount = form.amount("Kwota", KWOTA, "zł");
    form.required();
    form.text("Tytułem", TYTULEM);
    form.required();

    auto& split = form.tick("Podzielona płatność", PODZIELONA);
    auto& vat = form.amount("Kwota VAT", VAT, "zł");
    auto& taxNumber = form.text("NIP", NIP, Form::narrow);
    // Checked just for a split payment: with an amount of 123, a VAT of 23 passes and 124 does
    // not.
    form.check(
        vat, [&] { return !split.pobierzDana() || vat.pobierzDana() <= amount.pobierzDana(); },
        "Kwota VAT nie może być większa od kwoty przelewu.");
    // One handler serves both events: filling the form sets the first state of the two fields, and
    // each change of the tick updates it.
    form.filled = split.bZmiana = [&] {
        vat.enable(split.pobierzDana());
        taxNumber.enable(split.pobierzDana());
    };
    // Clearing the tick disables the two fields but leaves their contents, so they are emptied
    // here before the row is written.
    form.writing = [](Row& row) {
        if (row[PODZIELONA]) return;
        row[VAT] = 0;
        row[NIP].clear();
    };
}

// Sorting goes by the stored name, so the company's own rows are ordered as empty and not by the
// name displayed.
Column<Row> partyColumn(std::string heading, const Field<std::string>& party) {
    const auto name = [party](const Row& row) { return row[party].empty() ? oFirma().nazwaSkrocona : row[party]; };
    return {std::move(heading), 20, name, {.order = {party}}};
}

}  // namespace

const Kartoteka& cashRegister() {
    using namespace kasa;
    // Splits one amount field into two columns, with zero for the other kind, so each can be
    // summed alone. A KP of 100 and a KW of 40 give totals of 100 and 40.
    const auto amountIf = [](std::string symbol) {
        return [symbol = std::move(symbol)](const Row& row) { return row[SYMBOL] == symbol ? row[KWOTA] : Decimal(); };
    };
    static const Kartoteka kind{
        .title = "Dokumenty kasowe",
        .newTitle = "Wprowadzanie nowego dokumentu kasowego",
        .editTitle = "Edycja dokumentu kasowego",
        .rows = [] { return from(table); },
        .columns = {{"Numer",
                     13,
                     [](const Row& row) {
                         return row[SYMBOL] + " " + std::to_string(row[NUMER]) + "/" + std::to_string(row[ROK]);
                     },
                     {.order = {ROK, SYMBOL, NUMER}}},
                    {"Data", 10, DATA},
                    {"Kontrahent", 20, NAZWA_SKR},
                    {"Numer dokumentu", 18, NUMER_DOK},
                    {"Wpłata", 12, amountIf("KP"), {.summed = true}},
                    {"Wypłata", 12, amountIf("KW"), {.summed = true}},
                    {"Opis", 25, OPIS}},
        .form = addCashFields,
        .prefill = [](Row& row) { row = cashRow({}); },
    };
    return kind;
}

const Kartoteka& transferRegister() {
    using namespace przelewy;
    // The starting row names no party, so both account fields begin with the company's default
    // account until a customer is picked.
    static const Kartoteka kind{
        .title = "Przelewy",
        .newTitle = "Wprowadzanie nowego przelewu",
        .editTitle = "Edycja przelewu",
        .rows = [] { return from(table); },
        .columns = {{"Data", 10, DATA},
                    partyColumn("Zleceniodawca", ZLEC),
                    partyColumn("Odbiorca", ODB),
                    {"Tytułem", 25, TYTULEM},
                    {"Kwota", 12, KWOTA},
                    {"Podzielona\npłatność", 10, PODZIELONA},
                    {"VAT", 11, VAT}},
        .form = addTransferFields,
        .prefill = [](Row& row) { row = transferRow({}); },
    };
    return kind;
}

EdycjaKasy::EdycjaKasy(const DokumentKasowy& document) : EdycjaKartoteki(cashRegister(), cashRow(document)) {}

EdycjaPrzelewu::EdycjaPrzelewu(const Przelew& transfer) : EdycjaKartoteki(transferRegister(), transferRow(transfer)) {}

}  // namespace sp
