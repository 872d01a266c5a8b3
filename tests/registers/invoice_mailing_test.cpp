/*
 * Checks the window that prints invoices and sends them by e-mail. openList() stores one invoice
 * for a customer with an address, one without and one whose address the test server turns down, so
 * that a single sending ends in three different states. Tests mark rows, print, send or set states
 * by hand, and read the result from the document headers.
 */
#include "suite/business/send_state.h"
#include "support/firm.h"
#include "support/mail_server.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using namespace SendMailStanDokumentu;
using testing::HasSubstr;
using testing::Not;

class Mailing : public FirmTest {
protected:
    Screen openList() {
        firm.customer("ALFA").set(klient::EMAIL, "alfa@example.com");
        firm.customer("BETA").set(klient::EMAIL, "");
        firm.customer("GAMMA").set(klient::EMAIL, "odmowa@example.com");
        for (const char* customer : {"ALFA", "BETA", "GAMMA"}) {
            invoices.push_back(firm.document("WZ", customer).line("DESKA", 1, 100).invoiced());
        }
        // The purchase invoice and the sale still waiting for an invoice must stay off the list,
        // which shows three rows.
        firm.document("PZ").line("DESKA", 3, 50).invoiced("D/77");
        firm.document("WZ").line("DESKA", 1, 100).awaitingInvoice();
        return openWindow("DrukowanieWysylanieMailemFaktur");
    }

    // Reads the headers again at each call, in the order ALFA, BETA, GAMMA; before openList() the
    // result is empty.
    std::vector<int> states() const {
        std::vector<int> found;
        for (const DocumentKey& key : invoices) found.push_back(firm.header(key)[obrotyd::SENDMAIL]);
        return found;
    }

    std::vector<DocumentKey> invoices;
};

TEST_F(Mailing, InvoicesAreMarkedOneByOneOrTogether) {
    Screen list = openList();
    // Each step starts from the marks left by the one before, so their order matters. Zaznacz
    // toggles the current row and moves down: the first press marks ALFA, the second unmarks BETA.
    // Z/O całości clears the marks if there are some and marks all rows if there are none.
    const std::pair<const char*, Texts> steps[] = {
        {"Z e-mailem", {"x", "", "x"}}, {"Z/O zmień", {"", "x", ""}},  {"Zaznacz", {"x", "x", ""}},
        {"Zaznacz", {"x", "", ""}},     {"Z/O całości", {"", "", ""}}, {"Z/O całości", {"x", "x", "x"}},
        {"Bez e-maila", {"", "x", ""}},
    };
    for (const auto& [button, marks] : steps) EXPECT_EQ(list.press(button).grid().column(""), marks) << button;
}

TEST_F(Mailing, OnlyMarkedInvoicesArePrinted) {
    Screen list = openList();
    list.press("Koperty");
    expectError("przynajmniej jedną fakturę do wydrukowania.");

    // Activating a row marks it, and only the second invoice may then be printed.
    list.grid().select(1).activate();
    list.key(Key::F5);
    const std::string printed = readPreview();
    EXPECT_THAT(printed, HasSubstr("Faktura VAT 2/2025"));
    EXPECT_THAT(printed, Not(HasSubstr("Faktura VAT 1/2025")));
}

TEST_F(Mailing, EachInvoiceEndsInItsTrueStateEvenWhenItLeavesTheFilteredList) {
    // The server must be running before the sending starts and until its messages have been read.
    const MailServer server;
    Screen list = openList();
    list.key(Key::F6);
    window("Wybierz filtr").tick("Stan wysyłki").screenshot("Filtr wysyłki").press("OK");

    list.key(Key::F7);
    expectError("Sprawdź ustawienia poczty.");
    expectError("nie ma podanego adresu e-mail.");

    // A failure does not stop the others, and each result has to land on its own invoice even as
    // the filtered list loses rows.
    EXPECT_EQ(states(), (std::vector{Wyslany, BrakAdresuEMail, Niepowodzenie}));
    ASSERT_EQ(server.received().size(), 1U);
    EXPECT_EQ(server.received()[0].to, Texts{"alfa@example.com"});
    // Neither the refused invoice nor the one without an address is tried again by a second
    // sending.
    list.key(Key::F7);
    expectNotice("Nie ma zaległych dokumentów do wysłania");
}

TEST_F(Mailing, StatesAreSetAndClearedByHandAndAHeldHeaderIsNamed) {
    Screen list = openList();
    list.press("Z/O całości").key(Key::F4);
    window("Wybierz nowy stan wysyłki").choose("Nowy stan", OpisDokladny(NieWysylac)).press("Zmień stan");
    EXPECT_EQ(states(), (std::vector{NieWysylac, NieWysylac, NieWysylac}));

    // The hold covers BETA's header alone: the other two are cleared, BETA keeps its state and the
    // error gives its number.
    const auto other = OtherWorkstation::holding(firm.storage(), firm.header(invoices[1]));
    list.press("Usuń");
    answerYes("usunąć informację o wysyłce");
    expectError(invoices[1].fullNumber());
    EXPECT_EQ(states(), (std::vector{DoWysylki, NieWysylac, DoWysylki}));
}

}  // namespace
}  // namespace sp::test
