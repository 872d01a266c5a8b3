/*
 * Drives the invoice import window with small INI-style texts and checks what reaches the
 * database. importFile writes the bytes to disk, starts the window and picks the file; a test then
 * reads either the stored header and the invoice's grid, or the error. The outcome depends on what
 * is wrong. A line that cannot be used is left out and named while the rest goes in, but a bad
 * header, or a value that the invoice itself refuses, stores nothing.
 */
#include "invoice_test.h"
#include "platform/files/code_page.h"
#include "platform/files/file.h"

namespace sp::test {
namespace {

using namespace obrotyd;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InvoiceImport : public InvoiceTest {
protected:
    // The firm needs EUR among its currencies, because a file in a currency missing from the
    // register is refused, as the XYZ case below shows.
    InvoiceImport() { firm.currency("EUR"); }

    static void importFile(const std::string& bytes) {
        // The fixed name matters: a later test looks for this very path in the error message.
        const std::string path = KatalogKorzenia() + "faktura.ini";
        writeFile(path, bytes);
        startWindow("ImportFaktury");
        chooseFile(path);
    }

    // The number is text, so that a test can leave gaps in the sequence. Further KEY=value lines
    // go in rest, separated by newlines but without a final one.
    static std::string line(const std::string& number, const std::string& index, const std::string& rest = "") {
        return "[POZYCJA" + number + "]\nSPICHRZ=01\nINDEKS=" + index + "\n" + rest + "\n";
    }

    // It ends with a newline and opens no line section, so keys appended straight after it still
    // belong to [FAKTURA]. They must come before the first line().
    const std::string plainHeader = "[FAKTURA]\nKONTRAHENT=ALFA\nFORMA_PŁATNOŚCI=Gotówka\n";
};

TEST_F(InvoiceImport, ACompleteFileBecomesAnInvoice) {
    const std::string file = plainHeader +
                             "NUMER=125\nDATA_FAKTURY=14.03.2025\nTYP_TRANSAKCJI=Podzielona płatność\n"
                             "DATA_SPRZEDAŻY=10.03.2025\nDATA_DOSTAWY=11.03.2025\nTERMIN_ZAPŁATY=30.03.2025\n"
                             "WALUTA=EUR\nKURS=4.25\nTABELA=48/A\nTABELA Z DNIA=10.03.2025\nZAPŁACONO=40\n" +
                             line("01", "MONTAZ", "NAZWA=Montaż płotu\nRABAT=10\nILOŚĆ=2\nCENA=50") +
                             line("02", "DOWOZ");
    // The text holds Polish letters in both keys and values, so passing it in code page 852 also
    // tests that the import recognises and converts that encoding.
    importFile(encode(file, CodePage::Dos852).value());

    const Row header = newest("FA");
    EXPECT_EQ(header[FAKTURA], "125/2025");
    EXPECT_EQ(header[DATA_FAKT], Date(2025, 3, 14));
    // The document date comes from the delivery, 11.03, not from the sale on 10.03.
    EXPECT_EQ(header[DATA_DOK], Date(2025, 3, 11));
    EXPECT_EQ(header[TERMIN], Date(2025, 3, 30));
    EXPECT_EQ(header[TYP_FAKT], transaction_type::splitPayment);
    EXPECT_EQ(header[TABELA], "48/A");
    // Two at 50,00 less 10% give 90,00. DOWOZ has no price in the file, so its 17,30 zł is divided
    // by the rate 4.25, giving 4,07 EUR.
    EXPECT_EQ(header[WARTOSC_D], 90 + 4.07_d);
    EXPECT_EQ(header[WARTOSC_Z], 40);
    EXPECT_EQ(top().grid().current("Nazwa"), "Montaż płotu");
}

TEST_F(InvoiceImport, BadLinesAreLeftOutAndNamed) {
    importFile(plainHeader + line("01", "DESKA") + line("02", "MONTAZ", "ILOŚĆ=2") + line("03", "NIEZNANY", "CENA=1") +
               line("04", "MONTAZ", "CENA=dużo") + line("05", "MONTAZ", "CENA=99999999999999999999") +
               line("06", "MONTAZ", "ILOŚĆ=0") + line("07", "DOWOZ") + line("09", "DOWOZ"));

    EXPECT_THAT(expectError("Nie zaimportowano pozycji"),
                AllOf(HasSubstr("POZYCJA01: Do tego typu"), HasSubstr("POZYCJA03"), HasSubstr("CENA=dużo"),
                      HasSubstr("POZYCJA05"), HasSubstr("POZYCJA06"), HasSubstr("POZYCJA09")));
    EXPECT_THAT(top().grid().column("Indeks"), ElementsAre("MONTAZ", "DOWOZ"));
    // Two of MONTAZ at 100,00 and one DOWOZ at 17,30, the quantity being one when the file gives
    // none.
    EXPECT_EQ(newest("FA")[WARTOSC_D], 217.30_d);
    // Without ZAPŁACONO nothing counts as paid, even though the form of payment is cash.
    EXPECT_EQ(newest("FA")[WARTOSC_Z], 0);
}

TEST_F(InvoiceImport, ABadFileOrHeaderStoresNothing) {
    const std::string oneLine = line("01", "MONTAZ");
    // The first case needs the explicit length 7, since its bytes start with a zero that would
    // otherwise end the string.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("\0\xff\xfe[\n=\x81", 7), "nie zawiera sekcji [FAKTURA]"},
        {oneLine, "nie zawiera sekcji [FAKTURA]"},
        {plainHeader, "nie zawiera żadnej pozycji"},
        {plainHeader + "DATA_FAKTURY=31.02.2025\n" + oneLine, "DATA_FAKTURY=31.02.2025"},
        {plainHeader + "NUMER=12a\n" + oneLine, "NUMER=12a"},
        // A rate that cannot be read is named, though the currency has no table to fetch one from.
        {plainHeader + "WALUTA=EUR\nKURS=4,3x\n" + oneLine, "KURS=4,3x"},
        {"[FAKTURA]\nKONTRAHENT=NIKT\n" + oneLine, "Nie ma kontrahenta"},
        {"[FAKTURA]\nNUMER=Pierwszy wolny\n" + oneLine, "pole kontrahenta"},
    };
    for (const auto& [bytes, message] : cases) {
        importFile(bytes);
        expectError(message);
        EXPECT_THAT(firm.documents("FA"), IsEmpty());
    }
}

// Here the file can be read, but the invoice refuses a value. One such line rejects the good lines
// too, unlike the unusable lines above.
TEST_F(InvoiceImport, WhatNoWindowTakesRefusesTheWholeFile) {
    firm.exchangeRate("USD", {2025, 3, 14}, 4.3_d);
    const std::string goodLine = line("01", "MONTAZ", "ILOŚĆ=2");
    const std::pair<std::string, std::string> cases[] = {
        {plainHeader + goodLine + line("02", "DOWOZ", "ILOŚĆ=-1"), "[POZYCJA02]: Ilość nie może być ujemna."},
        {plainHeader + line("01", "MONTAZ", "RABAT=150"), "[POZYCJA01]: Rabat nie może przekraczać 100%."},
        {plainHeader + "WALUTA=EUR\nKURS=0\n" + goodLine, "[FAKTURA]: Kurs waluty EUR nie może wynosić 0."},
        {plainHeader + "WALUTA=XYZ\nKURS=2\n" + goodLine, "[FAKTURA]: Waluty XYZ nie ma w kartotece walut."},
        // Without a rate of its own, the file goes at that of the newest table before its date: none here.
        {plainHeader + "DATA_FAKTURY=14.03.2025\nWALUTA=USD\n" + goodLine,
         "[FAKTURA]: Kurs waluty USD nie może wynosić 0."},
        {plainHeader + "ZAPŁACONO=999999999999999\n" + goodLine, "[FAKTURA]: Kwota zapłaty jest zbyt duża."},
    };
    for (const auto& [bytes, reason] : cases) {
        importFile(bytes);
        EXPECT_THAT(expectError(reason), HasSubstr("Plik " + KatalogKorzenia() + "faktura.ini"));
        EXPECT_THAT(firm.documents("FA"), IsEmpty());
        // The refused import must not leave a half-filled invoice window behind.
        EXPECT_THAT(openWindows(), IsEmpty());
    }

    // A whole discount, a markup, and the home currency at the rate 0 are taken.
    importFile(plainHeader + "WALUTA=PLN\nKURS=0\n" + line("01", "MONTAZ", "RABAT=100") +
               line("02", "DOWOZ", "RABAT=-10\nILOŚĆ=10"));
    // The whole discount makes MONTAZ 0,00. The discount of -10% raises 17,30 to 19,03, and ten of
    // those make 190,30.
    EXPECT_EQ(newest("FA")[WARTOSC_D], 190.30_d);

    // So is a foreign currency once a table precedes the invoice's date.
    importFile(plainHeader + "DATA_FAKTURY=17.03.2025\nWALUTA=USD\n" + goodLine);
    EXPECT_EQ(newest("FA")[KURS], 4.3_d);
}

}  // namespace
}  // namespace sp::test
