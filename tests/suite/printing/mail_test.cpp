/*
 * Sends invoices and files by e-mail to a local MailServer and compares what it received with what
 * was meant to go out. Some tests go through the printing and mail windows and then read the state
 * and note kept on the document header; others call deliver directly through failureOf. A
 * MailServer has to exist before anything can be sent, and it refuses addresses that begin with
 * odmowa, which is how the tests provoke a 550 reply.
 */
#include "platform/files/file.h"
#include "suite/business/send_state.h"
#include "suite/mail/send_mail.h"
#include "suite/printing/printing.h"
#include "support/firm.h"
#include "support/mail_server.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
namespace state = SendMailStanDokumentu;

class Mail : public FirmTest {
protected:
    // Environment variables belong to the whole process, so a password or certificate path left
    // here would reach later tests.
    ~Mail() override {
        unsetenv(mailPasswordVariable);
        unsetenv(mailAuthorityVariable);
    }

    // One service of 100 net makes an invoice of 123,00 with 23% VAT, the total looked for in the
    // PDF.
    DocumentKey invoiceFor(const std::string& customer, const std::string& address) {
        firm.customer(customer).set(klient::EMAIL, address);
        return firm.document("FA", customer).line("USLUGA", 1, 100);
    }
    int stateOf(const DocumentKey& key) { return firm.header(key)[obrotyd::SENDMAIL]; }
    std::string noteOf(const DocumentKey& key) { return firm.header(key)[obrotyd::SM_INFO]; }

    // Turns the outcome of deliver into text: empty when the message went out, otherwise what the
    // Failure says. The default account is fetched anew on each call, not once for the class.
    static std::string failureOf(const MailMessage& message, const MailAccount& account = firmMailAccount()) {
        try {
            deliver(account, message);
            return "";
        } catch (const Failure& failure) {
            return failure.what();
        }
    }
};

TEST_F(Mail, InvoiceArrivesWithItsPdfAndTheTemplatesFilledIn) {
    const MailServer server;
    const DocumentKey invoice = invoiceFor("ALFA", "a@alfa.example; b@alfa.example");
    changeFirm([](CompanySettings& own) { own.mailSignature = "Józef Żak"; });
    // The Polish letters and the dash make the subject need encoding, while the placeholders take
    // the document's name and the parts of its date: 18, 03 and 2025.
    changeSettings(
        [](Settings& all) { all.cFakturaMailTemat = "%faktura% – zażółć gęślą jaźń, %dzien%.%miesiac%.%rok%"; });

    PrintOutcome outcome{};
    act([&] { outcome = drukujMFaktureKonkretna(invoice, PrintMode::Choose); });
    window("Drukowanie lub wysyłka").screenshot("print_or_mail").press("Wyślij e-mailem");
    window("Wysyłanie wiadomości").screenshot("mail").press("Wyślij");

    EXPECT_EQ(outcome, PrintOutcome::Sent);
    EXPECT_EQ(stateOf(invoice), state::Wyslany);
    const ReceivedMail mail = server.received().at(0);
    EXPECT_THAT(mail.to, ElementsAre("a@alfa.example", "b@alfa.example"));
    EXPECT_EQ(mail.subject, "Faktura VAT 1/2025 – zażółć gęślą jaźń, 18.03.2025");
    EXPECT_EQ(mail.body, "Witam,\r\n\r\nPrzesyłam dokument Faktura VAT 1/2025.\r\n\r\n\r\nJózef Żak");
    // Spaces and the slash of the number give way to underscores, since a slash cannot stand in a
    // file name.
    EXPECT_EQ(mail.attachmentName, "Faktura_VAT_1_2025.pdf");
    EXPECT_THAT(pdfText(mail.attachment), HasSubstr("Razem do zapłaty: 123,00 zł"));
}

TEST_F(Mail, RefusalIsShownAndRecordedAndTheDialogStaysOpen) {
    const MailServer server;
    const DocumentKey invoice = invoiceFor("ALFA", "odmowa@alfa.example");

    PrintOutcome outcome{};
    act([&] { outcome = drukujMFaktureKonkretna(invoice, PrintMode::Mail); });
    window("Wysyłanie wiadomości").press("Wyślij");
    expectError("550 No such mailbox");
    window("Wysyłanie wiadomości").press("Anuluj");

    // Cancelling after a refused attempt still counts as Failed, because the attempt has already
    // been recorded on the invoice.
    EXPECT_EQ(outcome, PrintOutcome::Failed);
    EXPECT_EQ(stateOf(invoice), state::Niepowodzenie);
    EXPECT_THAT(server.received(), IsEmpty());
}

TEST_F(Mail, RunLeavesEachInvoiceItsOwnOutcome) {
    const std::vector keys = {invoiceFor("ALFA", "odmowa@alfa.example"), invoiceFor("BETA", " "),
                              invoiceFor("GAMMA", "biuro@gamma.example")};
    // No server is running yet, so even the invoice with a usable address fails, with the reason
    // in its note.
    act([&] { wyslijFakturWiele(keys); });
    EXPECT_EQ(stateOf(keys[2]), state::Niepowodzenie);
    EXPECT_EQ(noteOf(keys[2]), "Nie ustawiono serwera poczty wychodzącej.");

    const MailServer server;
    MailRun run;
    // The second run overwrites the earlier outcomes. It goes on past the refused and the missing
    // address, the single blank counting as missing, and so reaches the third invoice.
    act([&] { run = wyslijFakturWiele(keys); });
    EXPECT_THAT((std::vector{run.failed, run.withoutAddress, run.sent}), ElementsAre(1, 1, 1));
    EXPECT_THAT((std::vector{stateOf(keys[0]), stateOf(keys[1]), stateOf(keys[2])}),
                ElementsAre(state::Niepowodzenie, state::BrakAdresuEMail, state::Wyslany));
    EXPECT_THAT(noteOf(keys[0]), HasSubstr("550"));
    EXPECT_EQ(server.received().size(), 1U);
}

TEST_F(Mail, FileGoesByteForByteToTheAddressTyped) {
    const MailServer server;
    const std::string path = KatalogKorzenia() + "Eksport żyta.epp";
    // The length is given because the text holds a zero byte, where a plain literal would end: 8
    // bytes for the first line, 3 for the dot line and 3 for the rest. In SMTP a dot alone on a
    // line ends the message, so it arrives only if it is escaped on the way.
    const std::string bytes("[INFO]\r\n.\r\n\xB3\0\n", 14);
    writeFile(path, bytes);

    bool sent = false;
    // With no recipient passed in, the window has to ask for one; it stays open after the error so
    // that the address can be typed.
    act([&] { sent = SendMail::wyslijMail("", "Eksport dokumentów", "W załączniku", path); });
    window("Wysyłanie wiadomości").press("Wyślij");
    expectError("Proszę podać adres e-mail odbiorcy.");
    window("Wysyłanie wiadomości").type("Do", "ksiegowa@biuro.example").press("Wyślij");

    EXPECT_TRUE(sent);
    EXPECT_EQ(server.received().at(0).attachmentName, "Eksport żyta.epp");
    EXPECT_EQ(server.received().at(0).attachment, bytes);
}

TEST_F(Mail, NothingUnsoundReachesTheServer) {
    const MailServer server;
    // A line break in an address or subject would begin a new SMTP command or mail header. In the
    // last case one refused recipient stops the whole message, though the other address is
    // acceptable.
    const std::pair<MailMessage, const char*> cases[] = {
        {{"a@b.example\r\nRCPT TO:<c@d.example>", "Temat"}, "końca wiersza"},
        {{"a@b.example", "Temat\nBcc: c@d.example"}, "końca wiersza"},
        {{"a@b.example> NOTIFY=NEVER", "Temat"}, "Nieprawidłowy adres"},
        {{"bez-malpy", "Temat"}, "Nieprawidłowy adres"},
        {{"a@b.example, odmowa@b.example", "Temat"}, "550"},
    };
    for (const auto& [message, reason] : cases) EXPECT_THAT(failureOf(message), HasSubstr(reason));

    MailAccount account = firmMailAccount();
    // A login on a connection without encryption must fail before the password is sent.
    account.login = "biuro";
    setenv(mailPasswordVariable, "tajne", 1);
    EXPECT_THAT(failureOf({"a@b.example"}, account), HasSubstr("zaszyfrować"));
    account.server = "file:///etc/passwd";
    EXPECT_THAT(failureOf({"a@b.example"}, account), StartsWith("Adres serwera"));
    // Nothing is expected to listen on port 1, so this reaches the connection error and not the
    // check of the address.
    account.server = "127.0.0.1:1";
    EXPECT_THAT(failureOf({"a@b.example"}, account), StartsWith("Brak połączenia"));
    EXPECT_THAT(server.received(), IsEmpty());
}

TEST_F(Mail, LoginNeedsATrustedCertificateAndThePasswordFromTheEnvironment) {
    const MailServer server(MailServer::Security::TlsAndLogin);
    const MailMessage message{"a@b.example", "Temat", "Treść"};

    // Each step supplies one more thing that the login needs, so the errors come in turn: no
    // password, an unknown certificate, a wrong password, then delivery. The wrong password goes
    // unnoticed at first because the certificate is checked before it.
    EXPECT_THAT(failureOf(message), HasSubstr(mailPasswordVariable));
    setenv(mailPasswordVariable, "inne", 1);
    EXPECT_THAT(failureOf(message), HasSubstr("nie jest zaufany"));
    setenv(mailAuthorityVariable, server.certificatePath().c_str(), 1);
    EXPECT_THAT(failureOf(message), HasSubstr("hasła"));
    setenv(mailPasswordVariable, "tajne", 1);
    EXPECT_EQ(failureOf(message), "");
    EXPECT_EQ(server.received().size(), 1U);
}

}  // namespace
}  // namespace sp::test
