/*
 * Puts the suite's entry fields together in one window and checks how they react to typing, to
 * each other and to the registers. A test types into the Screen as a user would, and reads or sets
 * the same fields through the form pointer where the screen does not show enough. Calls that
 * change a field directly run inside act, as the opening of the window does.
 */
#include "suite/fields/currency_fields.h"
#include "suite/fields/customer_field.h"
#include "suite/fields/payment_fields.h"
#include "suite/fields/tax_fields.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using testing::Contains;
using testing::Not;

struct Header : Window {
    Header() : Window("Nagłówek", {480, 260}) {
        FormColumn column = form().column({10, 230}, 130);
        customer.pokazRabat();
        customer.zWizytowka();
        column.add("Kontrahent", customer, 325);
        column.add("Data", date, 110);
        column.add("Waluta", currency, 60);
        column.add("Kurs", rate, 80);
        column.add("Transakcja", type, 235);
        column.add("Stawka VAT", vat, 100);
        column.add("Forma płatności", payment, 215);
        column.add("Konto", account, 325);
    }

    // The fields are built before the constructor's body runs, which is why it can already add
    // them to the column.
    PoleKlienta customer;
    PoleDaty date;
    PoleWaluty currency;
    // Must stay below currency and date, because members are built in the order of declaration and
    // the rate is given both.
    PoleKursu rate{currency, date};
    PoleTypuTransakcji type;
    PoleStawkiVat vat;
    PoleFormyZaplaty payment;
    PoleKontaBankowego account;
};

class Fields : public FirmTest {
protected:
    Screen show() {
        act([this] { form = open<Header>(); });
        return window("Nagłówek");
    }

    // Shared with the open window, so that tests can reach its fields after show has returned.
    std::shared_ptr<Header> form;
};

TEST_F(Fields, AOneOffCustomersCardGoesOnTheDocumentAndNotIntoTheRegister) {
    // INCYDENT marks the customer whose card may be filled in for a single document; BETA lacks
    // it, so its card opens with the name locked.
    firm.customer("DETAL").name("Sprzedaż detaliczna").discount(5).set(klient::INCYDENT, true);
    firm.customer("BETA").name("Beta S.A.");
    Screen screen = show().type("Kontrahent", "DETAL").screenshot("fields").press("Dane kontrahenta");
    top().type("Nazwa", "Jan Żak").type("NIP", "PL5260001246").screenshot("customer_card").press("OK");

    Row header(obrotyd::table);
    form->customer.wstawDane(header);
    EXPECT_EQ(header[obrotyd::NAZWA_PEL], "Jan Żak");
    // The country prefix typed on the card is not part of the number handed to the header.
    EXPECT_EQ(header[obrotyd::NIP], "5260001246");
    EXPECT_TRUE(form->customer.saZmiany());
    EXPECT_EQ(findCustomer("DETAL").value()[klient::NAZWA_PEL], "Sprzedaż detaliczna");

    screen.type("Kontrahent", "BETA").press("Dane kontrahenta");
    EXPECT_EQ(top().value("Nazwa"), "Beta S.A.");
    EXPECT_FALSE(top().enabled("Nazwa"));
}

TEST_F(Fields, ANewCustomerIsAddedFromTheFieldsList) {
    // A name missing from the register opens the list of customers, from which a new one can be
    // added.
    Screen screen = show().type("Kontrahent", "NOWAK");
    window("Kontrahenci").screenshot("customer_lookup").press("Nowy");
    window("Nowy kontrahent").type("Nazwa skrócona", "NOWAK").type("Rabat", "3").press("OK");
    // If the list is still open after the new customer is saved, activating its current row hands
    // that customer to the field.
    if (isOpen("Kontrahenci")) top().grid().activate();

    EXPECT_EQ(screen.value("Kontrahent"), "NOWAK");
    EXPECT_EQ(form->customer.nRabat(), 3);
}

TEST_F(Fields, ARateTypedOverNoLongerCitesItsTable) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.3_d);
    firm.exchangeRate("EUR", {2025, 3, 18}, 4.4_d);
    Screen screen = show().type("Waluta", "EUR");

    // The table of the day before is wanted, so 4.3 of 17 March is taken and not 4.4 of 18 March.
    act([this] { form->rate.pobierzZDniaPoprzedzajacego(); });
    EXPECT_EQ(form->rate.pobierzDana(), 4.3_d);
    EXPECT_EQ(form->rate.pobierzDateTabeli(), Date(2025, 3, 17));

    // A rate typed by hand comes from no table, so both the table's number and its date must be
    // emptied.
    screen.type("Kurs", "4,25");
    EXPECT_EQ(form->rate.pobierzTabele(), "");
    EXPECT_EQ(form->rate.pobierzDateTabeli(), Date());
}

TEST_F(Fields, TheVatAndTransactionListsFollowTheirContext) {
    Screen screen = show();
    EXPECT_EQ(screen.value("Stawka VAT"), "23%");
    // The standard rate follows the date: 22% in June 2010, 23% at the default date.
    act([this] { form->vat.ustawDate({2010, 6, 1}); });
    EXPECT_EQ(screen.value("Stawka VAT"), "22%");
    act([this] { form->vat.ustawDana(83); });
    EXPECT_EQ(screen.value("Stawka VAT"), "8%");

    screen.choose("Transakcja", "Import usług");
    // Import of services is not offered for sales, so the choice made above falls back to
    // domestic. A type set from code is still shown, even though the list has just dropped it.
    act([this] { form->type.ustawRodzajRejestru(VatRegister::Sale); });
    EXPECT_THAT(screen.items("Transakcja"), Not(Contains("Import usług")));
    EXPECT_EQ(form->type.pobierzDana(), transaction_type::domestic);
    act([this] { form->type.ustawTypTransakcji(transaction_type::importOfServices); });
    EXPECT_EQ(screen.value("Transakcja"), "Import usług");
}

TEST_F(Fields, ThePaymentTermsComeFromTheirRegisters) {
    Screen screen = show().type("Forma płatności", "Przelew 14 dni");
    // Fourteen days from 18 March pass the end of a 31-day month: 18 + 14 - 31 gives 1 April.
    EXPECT_EQ(form->payment.obliczTerminZaplaty({2025, 3, 18}), Date(2025, 4, 1));
    EXPECT_EQ(form->payment.dokument(), payment_document::transfer);

    Row account(kontab::table);
    account[kontab::KONTO] = "11";
    account[kontab::BANK] = "Bank Spółdzielczy";
    append(account);
    // Account 99 is not added to the register here; its bank comes from the values passed in,
    // until the default replaces both.
    act([this] { form->account.wczytaj("99", "Bank zamknięty", ""); });
    EXPECT_EQ(form->account.cBank(), "Bank zamknięty");
    act([this] { form->account.ustawDomyslne(); });
    EXPECT_EQ(screen.value("Konto"), "11");
    EXPECT_EQ(form->account.cBank(), "Bank Spółdzielczy");
}

}  // namespace
}  // namespace sp::test
