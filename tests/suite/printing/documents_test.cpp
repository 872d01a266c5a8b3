/*
 * Prints documents through the program's own printing functions and looks for pieces of text in
 * the preview. The fixture sets up the firm, a customer and two goods; builders make documents
 * that convert to keys, and a key is all the printing gets. Changes to settings or rows therefore
 * have to be stored before printing. Expected pieces often run across several columns or lines, so
 * they also check order and layout.
 */
#include "suite/printing/printing.h"
#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Checks every piece rather than stopping at the first miss, so one failure shows all that is
// wrong with a page.
void expectText(const std::string& page, const Texts& present, const Texts& absent = {}) {
    for (const std::string& piece : present) EXPECT_THAT(page, HasSubstr(piece));
    for (const std::string& piece : absent) EXPECT_THAT(page, Not(HasSubstr(piece)));
}

class DocumentPrintouts : public FirmTest {
protected:
    DocumentPrintouts() {
        changeFirm([](CompanySettings& own) {
            own.nazwaPelna = "Tartak Sp. z o.o.";
            own.ulica = "Leśna";
            own.numerDomu = "4";
            own.numerLokalu = "2";
            own.nip = "5250001009";
        });
        firm.customer("GAMMA").name("Stolarnia Gamma").set(klient::ADRES, "Żytnia 7").set(klient::KOD, "00-950");
        firm.customer("GAMMA").set(klient::MIASTO, "Łódź").set(klient::NIP, "7770001016");
        firm.goods("DESKA").name("Deska dębowa");
        firm.goods("TROCINY").name("Trociny").unit("kg").vat(vat_code::reduced);
    }

    // Ten boards at 100: 1 000,00 net, 230,00 VAT and 1 230,00 gross, the figures many tests below
    // expect.
    DocumentBuilder sale(const Symbol& symbol = "FA") { return firm.document(symbol, "GAMMA").line("DESKA", 10, 100); }

    // Reads the preview right after the printing call that opened it. The name is optional and is
    // passed on to readPreview.
    std::string invoiceText(const DocumentKey& key, const std::string& name = {}) {
        act([key] { drukujMFaktureKonkretna(key); });
        return readPreview(name);
    }
    std::string documentText(const DocumentKey& key, const std::string& name = {}) {
        act([key] { drukujMDokumentKonkretny(key); });
        return readPreview(name);
    }
};

TEST_F(DocumentPrintouts, InvoiceCarriesWhatTheLawAsks) {
    // The discounted price is rounded before it is multiplied: 19,99 less 12,5% is 17,49, and 7 of
    // them make 122,43. With the boards that is 1 362,22 gross, of which 300 is paid.
    auto invoice = sale("WZ").line("TROCINY", 7, 19.99_d, {.discount = 12.5_d}).invoiced("7/2025").paid(300);
    invoice.due({2025, 4, 1}).set(obrotyd::ZAPLATA, "Przelew").set(obrotyd::KONTO, "61 1090 1014 0000 0712 1981 2874");
    // Known names between percent signs are replaced, an unknown one is printed as it stands, and
    // the bare signs in 5% and 10% must not be mistaken for the start of a name.
    invoice.set(obrotyd::OPIS, "Rabat 5% i 10%: tytułem %NUMER%, %wartoscFaktury% %waluta% %nieznane%");

    expectText(
        invoiceText(invoice, "invoice"),
        {"Faktura VAT 7/2025", "Data wystawienia: 18.03.2025", "usługi: 18.03.2025", "Dokument wydania: WZ 1/2025",
         "Tartak Sp. z o.o. Stolarnia Gamma", "Leśna 4/2 Żytnia 7", "NIP: 5250001009", "NIP: 7770001016",
         "2 Trociny 7 kg 19,99 12,5% 17,49 122,43 8%", "23% 1 000,00 230,00 1 230,00", "8% 122,43 9,79 132,22",
         "Razem 1 122,43 239,79 1 362,22", "Razem do zapłaty: 1 362,22 zł", "sześćdziesiąt dwa złote 22/100",
         "Pozostało do zapłaty: 1 062,22 zł", "Termin płatności: 01.04.2025", "Konto: 61 1090",
         "Rabat 5% i 10%: tytułem 7/2025, 1 362,22 zł %nieznane%"});
    EXPECT_EQ(invoice.row()[obrotyd::WARTOSC_F], 1362.22_d);
}

TEST_F(DocumentPrintouts, CorrectionShowsChangedLinesBeforeAndAfterWithTheReason) {
    const DocumentKey invoice = sale().line("TROCINY", 1, 50).line("KLEJ", 1, 280).invoiced("7/2025");
    auto correction = firm.correction(invoice).change(0, {.quantity = 8}).change(2, {.vat = vat_code::reduced});
    correction.invoiced("1/K").set(obrotyd::POWOD_K, "Zwrot towaru");

    expectText(invoiceText(correction, "correction"),
               {"Faktura korygująca 1/K", "do faktury 7/2025 z dnia 18.03.2025", "Przyczyna korekty: Zwrot towaru",
                "3 KLEJ 1 szt. 280,00 280,00 23%\nRazem pozycje korygowane 1 280,00\nPo korekcie",
                "1 Deska dębowa 8 szt. 100,00 800,00 23%",
                "przed korektą\nStawka Wartość netto Kwota VAT Wartość brutto\n23% 1 280,00",
                "Razem 1 330,00 298,40 1 628,40\nWartość po korekcie", "Razem 1 130,00 210,40 1 340,40\nRóżnica",
                "23% -480,00 -110,40 -590,40", "8% 280,00 22,40 302,40", "Razem do zwrotu: 288,00 zł"},
               {"Trociny"});
}

TEST_F(DocumentPrintouts, SecondCorrectionStartsFromWhatTheFirstLeftAndDiffersByItsOwnValue) {
    const DocumentKey invoice = sale().line("TROCINY", 1, 50).line("KLEJ", 1, 280).invoiced("7/2025");
    // Has to exist before the second correction is made, which takes the nine boards left here as
    // its starting point.
    firm.correction(invoice).change(0, {.quantity = 9}).invoiced("1/K");
    auto second = firm.correction(invoice).change(2, {.price = 250});
    second.invoiced("2/K");

    // Before: the invoice less the first correction's 100,00 net; after: less this one's 30,00 as well.
    expectText(invoiceText(second, "second_correction"),
               {"3 KLEJ 1 szt. 280,00 280,00 23%\nRazem pozycje korygowane 280,00\nPo korekcie",
                "3 KLEJ 1 szt. 250,00 250,00 23%\nRazem pozycje korygowane 250,00",
                "Wartość przed korektą\nStawka Wartość netto Kwota VAT Wartość brutto\n23% 1 180,00 271,40 1 451,40\n"
                "8% 50,00 4,00 54,00\nRazem 1 230,00 275,40 1 505,40",
                "Wartość po korekcie\nStawka Wartość netto Kwota VAT Wartość brutto\n23% 1 150,00 264,50 1 414,50\n"
                "8% 50,00 4,00 54,00\nRazem 1 200,00 268,50 1 468,50",
                "Różnica\nStawka Wartość netto Kwota VAT Wartość brutto\n23% -30,00 -6,90 -36,90\n"
                "Razem -30,00 -6,90 -36,90",
                "Razem do zwrotu: 36,90 zł"},
               {"Deska", "Trociny"});
    // The stored value is that of this correction alone, 30,00 net and 6,90 VAT, not what the
    // invoice is now worth.
    EXPECT_EQ(second.row()[obrotyd::WARTOSC_F], -36.90_d);
}

TEST_F(DocumentPrintouts, InvoiceInACurrencyShowsItsVatInZloty) {
    // Net and VAT are converted separately: 1000 * 4.3127 = 4 312,70 and 230 * 4.3127 = 991,92,
    // and the gross is their sum, 5 304,62.
    const DocumentKey invoice = sale().currency("EUR", 4.3127_d).set(header::TABELA, "052/A/NBP/2025");
    expectText(invoiceText(invoice, "currency"), {"Razem do zapłaty: 1 230,00 EUR", "23% 4 312,70 991,92 5 304,62",
                                                  "1 EUR = 4,3127 zł, tabela 052/A/NBP/2025"});

    // The same invoice is printed again. The full conversion goes, but the VAT in złoty has to
    // stay.
    changeSettings([](Settings& all) { all.WWalucieBezPLN = true; });
    expectText(invoiceText(invoice), {"Kwota VAT w złotych: 991,92 zł"}, {"4 312,70"});
}

TEST_F(DocumentPrintouts, EachKindOfInvoiceSaysWhatItIs) {
    // The VAT in the margin of 123 is 23,00, and the page must not reveal it. The piece looked for
    // begins with a space, as the total 1 123,00 would otherwise contain it.
    const auto margin = [&] {
        auto invoice = firm.document("FA", "GAMMA").gross().line("DESKA", 1, 1123);
        // The purchase price is written into the line itself, since the margin is worked out from
        // it.
        invoice.withLastLine([](Row& line) { line[obrotyt::CENA_ZAK] = 1000; });
        return invoice.set(obrotyd::FAKTURAT, "Towary używane");
    };
    // The documents are all created while this table is built, before the first is printed. For a
    // farmer's invoice the parties change places: the customer sells and the firm buys, so the
    // customer's name comes first.
    const struct {
        std::string name;
        DocumentKey key;
        Texts present;
        // Left out where nothing needs to be missing.
        Texts absent;
    } cases[] = {
        {"margin",
         margin(),
         {"procedura marży - towary używane", "do zapłaty: 1 123,00 zł"},
         {" 23,00", "23%", "netto"}},
        {"self_billing", sale("WZ").invoiced().set(obrotyd::LFAKT_SF, true), {"samofakturowanie"}},
        {"cash_method", sale().set(obrotyd::FAKTURA_MP, true), {"metoda kasowa"}, {"samofakturowanie", "podzielonej"}},
        {"split", sale().set(header::TYP_FAKT, transaction_type::splitPayment), {"mechanizm podzielonej płatności"}},
        {"reverse",
         firm.document("FA")
             .set(header::TYP_FAKT, transaction_type::reverseCharge)
             .line("DESKA", 1, 5, {.vat = vat_code::notSubject}),
         {"odwrotne obciążenie", "oo 5,00 0,00 5,00"}},
        {"exempt",
         sale().line("KURS", 1, 5, {.vat = vat_code::exempt}).set(obrotyd::PODZWO_F, "art. 43 ust. 1 pkt 29"),
         {"zw 5,00 0,00 5,00", "Podstawa zwolnienia z VAT: art. 43 ust. 1 pkt 29"}},
        {"receipt",
         sale("WZ").gross().receipt("12/2025"),
         {"Paragon 12/2025", "23% 813,01 186,99 1 000,00"},
         {"Faktura"}},
        {"pro_forma", sale("FP"), {"Faktura pro forma", "nie jest dokumentem księgowym", "1 230,00 zł"}},
        {"internal",
         sale("FW").set(obrotyd::FAKTURA_D, "R-77"),
         {"Faktura wewnętrzna", "Faktura dostawcy: R-77"},
         {"do zapłaty"}},
        {"farmer",
         firm.document("RR", "GAMMA").line("TROCINY", 100, 1),
         {"Faktura VAT RR", "Stolarnia Gamma Tartak", "rolnikiem ryczałtowym", "Zwrot podatku słownie: osiem złotych"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        expectText(invoiceText(each.key, each.name), each.present, each.absent);
    }
}

TEST_F(DocumentPrintouts, AdvanceInvoiceNamesItsOrderAndTheEarlierAdvances) {
    // The order keeps one row for each advance, which the invoices below are tied to.
    const DocumentKey order = sale("ZO").advance(123).advance(246);
    const DocumentKey first = firm.document("FZ", "GAMMA").gross().line("ZALICZKA", 1, 123).invoiced("Z1");
    const DocumentKey second = firm.document("FZ", "GAMMA").gross().line("ZALICZKA", 1, 246).invoiced("Z2");
    // Writes the invoice's number into the advance it belongs to. Without this link, the second
    // invoice could not name Z1 as an earlier one.
    update(*advancesOf(order).first(), [&](Row& advance) { first.writeAsInvoice(advance); });
    update(*advancesOf(order).last(), [&](Row& advance) { second.writeAsInvoice(advance); });

    expectText(invoiceText(second, "advance"),
               {"Faktura zaliczkowa Z2", "Data otrzymania zaliczki", "23% 200,00 46,00 246,00", "Zamówienie ZO 1/2025",
                "Wartość zamówienia: 1 230,00 zł", "Poprzednie faktury zaliczkowe: Z1 z dnia", "Deska dębowa 10"});
    // The first advance has none before it, so the heading must go as well.
    expectText(invoiceText(first), {}, {"Poprzednie"});
}

TEST_F(DocumentPrintouts, IssueShowsPricesOnlyWhenAskedTo) {
    // A weight for one piece; ten boards make the 12,5 kg expected further down.
    firm.goods("DESKA").set(towar::WAGA, 1.25_d);
    const DocumentKey issue = sale("WZ");
    expectText(documentText(issue, "issue"),
               {"Wydanie zewnętrzne WZ 1/2025", "01 – Główny", "DESKA Deska dębowa 10 szt."}, {"100,00"});

    changeSettings(
        [](Settings& all) { all.NaWZDrukujCeny = all.SpiDrukUstawieniaBiezace.lDrukujLacznaWageNaWZ = true; });
    expectText(documentText(issue), {"Razem 1 000,00 230,00 1 230,00", "Łączna waga: 12,5 kg"});
}

TEST_F(DocumentPrintouts, ProductionSetsProductsApartFromSubstrates) {
    // The sign tells products from substrates. The used boards are stored as -6 but printed as 6,
    // in a table of their own whose numbering starts again at 1.
    const DocumentKey production = firm.document("PR").line("STOL", 2, 30).line("DESKA", -6, 10);
    expectText(documentText(production, "production"), {"1 STOL STOL 2 szt. 30,00 60,00\nRazem 60,00\nZużyte surowce",
                                                        "1 DESKA Deska dębowa 6 szt. 10,00 60,00"});
}

TEST_F(DocumentPrintouts, OrdersAndOffers) {
    // On an order to a supplier the firm is the one ordering, so the customer's record stands in
    // the supplier's place.
    const DocumentKey order = sale("ZD").due({2025, 4, 1});
    act([&] { drukujMZamowienie(order); });
    expectText(readPreview("order"), {"Zamówienie do dostawcy ZD 1/2025", "Zamawiający Dostawca",
                                      "Termin realizacji: 01.04.2025", "Wartość zamówienia: 1 230,00 zł"});

    // In an offer %faktura% gives the name and number of the offer itself. The account number has
    // nothing to show here and leaves no trace, so the line ends right after it.
    const DocumentKey offer = sale("OF").set(ofertad::UWAGI, "Dotyczy: %faktura%%numerKonta%");
    act([&] { drukujMOferte(offer); });
    expectText(readPreview(), {"Wartość oferty: 1 230,00 zł", "Dotyczy: Oferta OF 1/2025\n"});
}

TEST_F(DocumentPrintouts, ManyInvoicesAreNumberedEachOnItsOwnPagesAndThoseWithoutOneAreNamed) {
    auto longOne = sale();
    // With the board that makes 61 lines, enough to run onto a second page.
    for (int line = 0; line < 60; ++line) longOne.line("TROCINY", 1, 1);
    // The middle one is an issue without an invoice. It must be reported by name without stopping
    // the one after it.
    const std::vector<DocumentKey> keys = {longOne, sale("WZ"), sale()};

    act([&] { drukujFakturWiele(keys); });
    expectError("Do dokumentu WZ 1/2025 nie wystawiono faktury");
    // Page numbers start again with each invoice, and the total counts its own pages, not those of
    // the whole print job.
    expectText(readPreview("many"), {"1/2025 Strona 2 z 2", "2/2025 Strona 1 z 1"});

    act([&] { drukujKopertyWiele({keys[0]}); });
    // An envelope carries the address alone, with no page number.
    expectText(readPreview("envelope"), {"Stolarnia Gamma\nŻytnia 7\n00-950 Łódź"}, {"Strona"});
}

}  // namespace
}  // namespace sp::test
