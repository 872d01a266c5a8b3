/*
 * Runs the export of warehouse documents from the list window to the bytes of a file or a mail
 * attachment. Preparing puts the documents of a date range into the staging table; saving or
 * mailing writes those rows, and they are removed once the output has succeeded. The constants
 * below hold complete expected files for the documents of the fixture, so a change to those
 * documents has to be matched there. The last two tests skip the windows and check the exporter
 * and the document types directly.
 */
#include "data/posting_tables.h"
#include "platform/files/file.h"
#include "platform/values/text.h"
#include "posting/epp_exporter.h"
#include "posting/ini_exporter.h"
#include "support/firm.h"
#include "support/mail_server.h"

namespace sp::test {
namespace {

// Expected files are written with plain newlines and get here the line ends that the exporters
// produce.
std::string withCrLf(std::string_view lines) {
    return text::replace(lines, "\n", "\r\n");
}

// The escapes are bytes of Windows-1250, such as \xF3 for ó and \xB3 for ł, though the fixture
// enters the names as UTF-8. The invoice's 100 and 50 EUR at a rate of 4 appear as 400 and 200,
// with VAT of 92 on the first alone.
const std::string eppFile = withCrLf(
    "[INFO]\n"
    "\"1.05\",0,1250,\"Spichrz 1.0\",\"QN\",\"Tartak\",\"Tartak Sosn\xF3wka sp. z o.o.\",\"August\xF3w\",\"16-300\","
    "\"Le\x9Cna 7\",\"8461002000\",\"\",\"\",\"\",\"\",0,,,,20250318000000,,,,\n"
    "\n[NAGLOWEK]\n"
    "\"FS\",1,0,,,,\"7/2024\",,,,,\"ALFA\",\"ALFA\",\"\xAF\xF3\xB3w \"\"Alfa\"\"\",\"Warszawa\",\"00-950\",\"Polna 1\","
    "\"PL 5260001246\",,,,20241231000000,20241229000000,20241229000000,,1,,600.0000,92.0000,692.0000,0.0000,,,"
    "\"Przelew\",20250114000000,20.0000,692.0000,0,0,1,,,,,,,\"EUR\",4.0000,\"\",,,,0,0,0,,,,,,\"PL\",1\n"
    "\n[ZAWARTOSC]\n"
    "\"23\",23.0000,400.0000,92.0000,492.0000,\n"
    "\"zw\",-1.0000,200.0000,0.0000,200.0000,\n"
    "\n[NAGLOWEK]\n"
    "\"PA\",1,1,,,,\"WZ        1/2025\",,,,,\"BETA\",\"BETA\",\"Beta S.A.\",\"Warszawa\",\"00-950\",\"Polna 1\","
    "\" 7790001083\",,,,20250102000000,,,,0,,10.0000,0.8000,10.8000,0.0000,,,"
    "\"\",,0.0000,10.8000,0,0,1,,,,,,,\"PLN\",1.0000,\"\",,,,0,0,0,,,,,,\"\",0\n"
    "\n[ZAWARTOSC]\n"
    "\"08\",8.0000,10.0000,0.8000,10.8000,\n"
    "\n");

// Unlike the EDI file, this one is UTF-8. It holds the invoice alone, and its last two lines come
// from the posting rules, so the text is cut before KONTO= where no rules apply.
const std::string iniFile = withCrLf(R"([Dokument 1]
TYP=Dokument spichrzowy
NUMER DOKUMENTU=FA        1/2024
KONTRAHENT=ALFA
DATA DOKUMENTU=30.12.2024
DATA DOSTAWY=29.12.2024
DATA FAKTURY=31.12.2024
NETTO=600.00
BRUTTO=692.00
VAT=92.00
NETTO-23=400.00
VAT-23=92.00
NETTO-12=0.00
VAT-12=0.00
NETTO-08=0.00
VAT-08=0.00
NETTO-05=0.00
VAT-05=0.00
NETTO-0=0.00
NETTO ZWOLNIONE=200.00
NETTO NIE PODLEGA=0.00
KONTRAHENT-NAZWA PELNA=Żółw "Alfa"
KONTRAHENT-ULICA=Polna 1
KONTRAHENT-MIEJSCOWOSC=Warszawa
KONTRAHENT-KOD POCZTOWY=00-950
KONTRAHENT-KRAJ=
KONTRAHENT-NIP=5260001246
KONTRAHENT-NIP KOD=PL
SYMBOL DOKUMENTU=FA
FAKTURA=tak
PARAGON=nie
PARAGON FISKALNY=nie
KOREKTA=nie
NUMER FAKTURY=7/2024
ZAPŁACONO=20.00
FORMA ZAPŁATY=Przelew
TERMIN ZAPŁATY=14.01.2025
TYP FAKTURY=0
NOTATKI=
UWAGI=
WALUTA=EUR
KURS=4
TABELA=251/A
TABELA Z DNIA=27.12.2024
KONTO=702
OPIS=Usługi
)");

/// The receipt of the other year, after the invoice's section without its posting rules.
const std::string receiptSection = withCrLf(R"([Dokument 2]
TYP=Dokument spichrzowy
NUMER DOKUMENTU=WZ        1/2025
KONTRAHENT=BETA
DATA DOKUMENTU=02.01.2025
DATA DOSTAWY=
DATA FAKTURY=02.01.2025
NETTO=10.00
BRUTTO=10.80
VAT=0.80
NETTO-23=0.00
VAT-23=0.00
NETTO-12=0.00
VAT-12=0.00
NETTO-08=10.00
VAT-08=0.80
NETTO-05=0.00
VAT-05=0.00
NETTO-0=0.00
NETTO ZWOLNIONE=0.00
NETTO NIE PODLEGA=0.00
KONTRAHENT-NAZWA PELNA=Beta S.A.
KONTRAHENT-ULICA=Polna 1
KONTRAHENT-MIEJSCOWOSC=Warszawa
KONTRAHENT-KOD POCZTOWY=00-950
KONTRAHENT-KRAJ=
KONTRAHENT-NIP=7790001083
KONTRAHENT-NIP KOD=
SYMBOL DOKUMENTU=WZ
FAKTURA=nie
PARAGON=tak
PARAGON FISKALNY=tak
KOREKTA=nie
NUMER FAKTURY=1/2025
ZAPŁACONO=0.00
FORMA ZAPŁATY=
TERMIN ZAPŁATY=
TYP FAKTURY=0
NOTATKI=
UWAGI=
WALUTA=PLN
KURS=1
TABELA=
)");

class Export : public FirmTest {
protected:
    /// Two documents around New Year, entered out of order, and one on each side of them.
    Export() {
        using namespace obrotyd;
        firm.customer("ALFA").name("Żółw \"Alfa\"").set(klient::NIP_KOD, "PL");
        auto receipt = firm.document("WZ", "BETA").on({2025, 1, 2}).gross();
        receipt.line("KORA", 1, 10.8_d, {.vat = vat_code::reduced}).receipt().posted().with([](Row& header) {
            header[LFISK] = true;
            // Copying from a blank row clears the delivery date, the due date and the form of
            // payment, so that the files also show how empty values are written.
            header.copy(Row(table), {DATA_DOST, TERMIN, ZAPLATA});
        });
        auto invoice = firm.document("FA").on({2024, 12, 30}).currency("EUR", 4).paid(20).due({2025, 1, 14});
        invoice.line("CIĘCIE", 1, 100).line("KURS", 1, 50, {.vat = vat_code::exempt}).with([](Row& header) {
            header[FAKTURA] = "7/2024";
            header[DATA_FAKT] = {2024, 12, 31};
            header[DATA_DOST] = {2024, 12, 29};
            header[ZAPLATA] = "Przelew";
            header[TABELA] = "251/A";
            header[TABELA_D] = {2024, 12, 27};
        });
        invoice_ = invoice;
        // These fall one day outside the range that prepare() enters, 30 December to 2 January,
        // and must not show up in its results.
        for (const Date day : {Date(2024, 12, 29), Date(2025, 1, 3)}) firm.document("PZ").on(day).line("KORA", 1, 5);
    }

    // The first F2 opens the range dialog over the list and the second confirms it, after which
    // the staging table holds just the invoice and the receipt.
    static Screen prepare() {
        Screen list = openWindow("PlanEksportowaniaDokumentowSpichrzowych").key(Key::F2);
        top().type("Od", "30.12.2024").type("Do", "02.01.2025").key(Key::F2);
        return list;
    }
    static std::string path(const std::string& name) { return KatalogKorzenia() + name; }
    static std::int64_t staged() { return from(eksport::table).count(); }

    DocumentKey invoice_;
};

TEST_F(Export, TwoYearsGoIntoOneEdiFileAndLeaveTheDocumentsAlone) {
    auto list = prepare();
    EXPECT_EQ(list.grid().column("Wartość brutto"), (Texts{"692,00", "10,80"}));

    list.screenshot("export_register").key(Key::F3);
    chooseFile(path("rok.EPP"));
    // The extension of the chosen name decides the format. A question comes first when it differs
    // from the firm's setting, which is why saving as INI asks nothing until a test changes that
    // setting.
    answerYes("Wybrany typ pliku \"epp\" nie jest zgodny");
    expectNotice("Zakończono eksportowanie danych");

    EXPECT_EQ(readFile(path("rok.EPP")), eppFile);
    EXPECT_EQ(list.grid().rowCount(), 0);
    EXPECT_EQ(firm.header(invoice_)[obrotyd::STAN], posting_state::notPosted);
}

TEST_F(Export, TheIniFileCarriesThePostingRules) {
    changeFirm([](CompanySettings& own) { own.ksiegowanieAutomatyczne = true; });
    // Just the leading number of "702 x" reaches the file, as KONTO=702.
    writeFile(path("Ustawienia.ini"),
              "[Księgowanie automatyczne]\nFA=702 x\n[Opis zdarzenia gospodarczego]\nFA=Usługi");
    // Old content proves that the file is replaced and not appended to.
    writeFile(path("rok.ini"), "stary");
    auto list = prepare();
    list.grid().select("Kontrahent", "BETA");
    list.key(Key::F8);
    answerYes("usunąć wybrany dokument");

    list.press("Zapisz");
    chooseFile(path("rok.ini"));
    answerYes("już istnieje. Czy chcesz go zastąpić?");
    expectNotice("Zakończono");

    EXPECT_EQ(readFile(path("rok.ini")), iniFile);
}

TEST_F(Export, TwoYearsGoIntoOneIniFileWithoutTheRulesOfAFirmThatDoesNotUseThem) {
    // Rules are present, but automatic posting stays off, so KONTO and OPIS must be missing.
    writeFile(path("Ustawienia.ini"), "[Księgowanie automatyczne]\nFA=702\n");
    auto list = prepare();

    list.press("Zapisz");
    chooseFile(path("rok.ini"));
    expectNotice("Zakończono eksportowanie danych");

    const std::string invoiceSection = iniFile.substr(0, iniFile.find("KONTO="));
    EXPECT_EQ(readFile(path("rok.ini")), invoiceSection + "\r\n" + receiptSection);
    EXPECT_EQ(staged(), 0);
}

TEST_F(Export, RowsStayUntilTheirFileIsWrittenOrMailed) {
    const MailServer server;
    // Mailing shows no file dialog, so the format of the attachment comes from this setting.
    changeFirm([](CompanySettings& own) { own.formatEksportu = export_format::epp; });
    auto list = prepare();

    list.press("Zapisz");
    chooseFile(path("rok.txt"));
    answerYes("Wybrany typ pliku \"txt\"");
    expectError("Nierozpoznany typ eksportowanego pliku");

    // The folder exists while the name is chosen and is gone before the question is answered, so
    // the failure comes from writing the file and not from the dialog.
    std::filesystem::create_directory(path("brak"));
    list.press("Zapisz");
    chooseFile(path("brak/rok.ini"));
    std::filesystem::remove(path("brak"));
    answerYes("Wybrany typ pliku \"ini\"");
    expectError("rok.ini");

    list.key(Key::F7);
    window("Wysyłanie wiadomości").press("Anuluj");
    EXPECT_EQ(staged(), 2);

    list.key(Key::F7);
    window("Wysyłanie wiadomości").type("Do", "biuro@rachunki.example").press("Wyślij");
    EXPECT_EQ(server.received().at(0).subject, "Eksport dokumentów");
    EXPECT_EQ(server.received().at(0).attachment, eppFile);
    EXPECT_EQ(staged(), 0);
}

TEST_F(Export, PreparingAgainStartsAfreshAndListsWhatItLeftOut) {
    // The first was merged into another document and has to be reported; the second is not subject
    // to posting. Neither is staged, which leaves four rows: the invoice, the receipt and both PZ.
    firm.document("WZ").line("KORA", 1, 5).realised();
    firm.document("RW").line("KORA", 1, 5).set(obrotyd::STAN, posting_state::notSubject);
    auto list = prepare();

    list.press("Nowy");
    EXPECT_EQ(top().value("Od"), "01.03.2025");
    EXPECT_EQ(top().value("Do"), "31.03.2025");
    // Without the two dates the range is open. The two rows staged earlier are replaced, or the
    // count below would be six.
    top().tick("Od", false).tick("Do", false).press("Utwórz");

    EXPECT_THAT(expectError("Podczas eksportowania wystąpiły następujące problemy:"),
                testing::EndsWith("WZ        2/2025 - Dokument WZ        2/2025 został połączony w dokument WZ+."));
    EXPECT_EQ(staged(), 4);
    list.press("Usuń wszystko");
    answerYes("usunąć wszystkie");
    list.press("Usuń wszystko");
    EXPECT_EQ(staged(), 0);
}

TEST_F(Export, TheRatesOfTheChangeOf2011GetTheirOwnKeys) {
    Row row(eksport::table);
    row[eksport::DATA_DOK] = {2011, 1, 3};
    // This amount belongs to the 22% rate; its key follows the fixed ones and is absent from the
    // expected files of 2024 and 2025.
    row[eksport::NETTO81] = 100;
    EksporterDokumentuSpichrzowegoQn exporter(path("2011.ini"));
    exporter.rekord(row);
    exporter.zakoncz();

    EXPECT_THAT(readFile(path("2011.ini")), testing::HasSubstr("NETTO NIE PODLEGA=0.00\r\nNETTO-22=100.00\r\n"));
}

TEST(EdiTypes, FollowTheSymbolAndTheInvoice) {
    // Each row holds a symbol, its type with an invoice number and its type without one. FA+ is FS
    // either way, while PZ becomes FZ only with a number.
    const char* const cases[][3] = {{"WZ+", "FS", "WZ+"},  {"PZ", "FZ", "PZ"},    {"RR", "FR", "RR"},
                                    {"KPZ", "KFZ", "KPZ"}, {"KWZ", "KFS", "KWZ"}, {"KFA", "KFS", "KFS"},
                                    {"MM-", "MMW", "MMW"}, {"FA+", "FS", "FS"},   {"RW", "RW", "RW"}};
    for (const auto& [symbol, invoiced, uninvoiced] : cases) {
        Row row(eksport::table);
        row[eksport::SYMBOL] = symbol;
        EXPECT_EQ(eppDocumentType(row), uninvoiced);
        row[eksport::FAKTURA] = "1/2025";
        EXPECT_EQ(eppDocumentType(row), invoiced);
    }
}

}  // namespace
}  // namespace sp::test
