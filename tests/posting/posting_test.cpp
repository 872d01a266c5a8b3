/*
 * Posts warehouse documents and compares the ledger entries, VAT records, staged export rows and
 * settlements with the document's own totals. A document goes in either through navigation, which
 * asks about doubtful cases and opens editors, or through a quiet posting, which turns refusals
 * into a result text. The firm's methods, account schemes and rules choose what is written and to
 * which account. Windows have to be answered in the order they open, and loops empty the tables
 * between rounds because their checks read whole tables.
 */
#include "core/posting_scheme.h"
#include "data/ledger_tables.h"
#include "data/posting_tables.h"
#include "navigation/documents.h"
#include "posting/document_posting.h"
#include "posting/posting_rules.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr char entryEditor[] = "Księgowanie dokumentu spichrzu";
constexpr char settlementEditor[] = "Wprowadzanie rozrachunku";
constexpr char split[] = "Podsumowanie księgowania";

template <class T>
std::vector<T> all(const Table& table, const Field<T>& field) {
    std::vector<T> values;
    for (const Row& row : from(table).rows()) values.push_back(row[field]);
    return values;
}

class PostingDocuments : public FirmTest {
protected:
    // Net 100 at 23% makes the 23 of VAT and the 123 gross that many expectations below rest on.
    DocumentBuilder sale() { return firm.document("WZ").line("DESKA", 1, 100).invoiced(); }

    // Posting is 0 for a ledger entry, 1 for a staged export row and 2 for neither. Settlement is
    // 0 to leave it to the entry, 1 for a settlement of its own and 2 for none.
    static void useMethods(int posting, int settlement) {
        changeFirm([=](CompanySettings& own) {
            own.sposobKsiegowaniaWSpichrzu = posting;
            own.sposobRozrachunkowWSpichrzu = settlement;
        });
    }
    // The item's code doubles as the code of its scheme, which consists of this one rule. The call
    // also switches schemes on for the whole firm.
    void useScheme(const char* item, const SchematKsiegowania::Rule& rule) {
        changeFirm([](CompanySettings& own) { own.KsiegujPrzyUzyciuSchematowKsiegowych = true; });
        Row scheme(schematks::table);
        scheme[schematks::KOD] = item;
        scheme[schematks::DANE_XML] = SchematKsiegowania::fromArray({rule}).toXml();
        append(scheme);
        firm.goods(item).set(towar::SCHEMATKS, item);
    }

    void post(const DocumentKey& key) {
        act([this, key] { navigation::postDocument(key, [this] { ++resumed; }); });
    }
    /// The outcome is there once every window that it opened is answered.
    const std::string& postQuietly(const DocumentKey& key) {
        // The last argument describes an entry that no rule describes. The method returns a
        // reference to the member, so a test can read the final outcome after answering windows
        // that are still open at this point.
        act([this, key] {
            KsiegowanieDokumentuSpichrzu posting(key, {}, true, "Zbiorczo");
            posting.rozpocznij();
            outcome = posting.cRezultat;
        });
        return outcome;
    }
    std::pair<int, int> states(const DocumentKey& key) {
        return {firm.header(key)[obrotyd::STAN], firm.header(key)[obrotyd::STAN_R]};
    }

    // Counts the runs of the continuation, which tells a completed posting from a refused one.
    int resumed = 0;
    std::string outcome;
};

TEST_F(PostingDocuments, AnInvoiceBecomesAnEntryWithItsTotalsAndIsFoundAgain) {
    const DocumentKey key = sale().line("KORA", 3, 19.99_d, {.vat = vat_code::reduced}).paid(20);
    act([&] { navigation::findLedgerRecord(key); });
    expectError("Dokument nie został jeszcze zaksięgowany");

    post(key);
    EXPECT_EQ(states(key), std::pair(0, 0));
    window(entryEditor).type("Opis", "Deski").press("OK");

    EXPECT_EQ(states(key), std::pair(1, 0));
    EXPECT_EQ(resumed, 1);
    EXPECT_THAT(all(ksiega::table, ksiega::NETTO), ElementsAre(firm.header(key)[obrotyd::WARTOSC_D]));
    EXPECT_THAT(all(ksiegav::table, ksiegav::VAT), ElementsAre(23, 4.8_d));
    EXPECT_THAT(all(rozrach::table, rozrach::BRUTTO), ElementsAre(firm.header(key)[obrotyd::WARTOSC_F]));
    EXPECT_THAT(all(rozrach::table, rozrach::ZAPLACONO), ElementsAre(20));
    act([&] { navigation::findLedgerRecord(key); });
    EXPECT_EQ(window("Wpis księgowy").value("Opis"), "Deski");

    // A state set by hand has no entry behind it, so the search reports another error than it does
    // for an unposted document.
    const DocumentKey markedByHand = sale().posted();
    act([&] { navigation::findLedgerRecord(markedByHand); });
    expectError("Nie można odnaleźć powiązanego dokumentu księgowego.");
}

TEST_F(PostingDocuments, RefusalsAreTheOutcomeOfAQuietOne) {
    const auto notSubject = [](DocumentBuilder document) { return document.set(obrotyd::STAN, 2).key(); };
    // The order of the checks shows here: the second sale is both posted and merged, and the merge
    // is what gets reported. The unfinished fiscal receipt likewise wins over its state of not
    // being subject to posting.
    const std::pair<DocumentKey, const char*> cases[] = {
        {sale().posted(), "Dokument WZ        1/2025 został już zaksięgowany."},
        {sale().posted().realised(), "Dokument WZ        2/2025 został połączony w dokument WZ+."},
        {notSubject(firm.document("WZ").receipt().set(obrotyd::LFISK, true)), "Paragon fiskalny nie zakończony"},
        {notSubject(firm.document("RW")), "Dokument RW        1/2025 nie podlega księgowaniu."},
        {firm.document("PR"), "Ten typ dokumentu nie podlega księgowaniu."},
        {{2025, "PZ", 0, 9}, "Nie odnaleziono dokumentu PZ        9/2025."},
    };
    for (const auto& [key, text] : cases) EXPECT_THAT(postQuietly(key), StartsWith(text));
    EXPECT_FALSE(from(ksiega::table).exists());
}

TEST_F(PostingDocuments, DoubtfulDocumentsAreAskedAboutAndUninvoicedOnesPostNetOnly) {
    // State 2 means not subject to posting, so the user is asked first. Answering No ends in the
    // refusal, and the continuation must not run.
    post(firm.document("RW").line("DESKA", 1, 5).set(obrotyd::STAN, 2));
    answerNo("Czy na pewno chcesz zaksięgować dokument RW?");
    expectError("nie podlega księgowaniu.");
    EXPECT_EQ(resumed, 0);

    // Two doubts bring two questions in a fixed order, the merge first and then the lacking
    // invoice.
    post(firm.document("WZ").line("DESKA", 1, 100).realised().set(obrotyd::STAN, 0));
    answerYes("Dokument został połączony w dokument WZ+.");
    answerYes("Czy na pewno chcesz zaksięgować niezafakturowany dokument WZ?");
    // Without an invoice no VAT is posted, so the register is disabled and the gross equals the
    // net, 100.
    EXPECT_FALSE(window(entryEditor).enabled("Rejestr"));
    top().press("OK");

    EXPECT_THAT(all(ksiega::table, ksiega::BRUTTO), ElementsAre(100));
}

TEST_F(PostingDocuments, EveryPairOfMethodsWritesItsOwnRecordsAndStates) {
    // With {0, 0} the entry brings a settlement along and the second state stays 0; a staged row,
    // as in {1, 0}, brings none. Settlement 2 writes no record but still sets that state to 1,
    // while {2, 0} writes nothing and marks nothing.
    const struct {
        int posting, settlement;
        std::vector<std::int64_t> entriesStagedSettlements;
        std::pair<int, int> states;
    } cases[] = {
        {0, 0, {1, 0, 1}, {1, 0}}, {0, 1, {1, 0, 1}, {1, 1}}, {0, 2, {1, 0, 0}, {1, 1}},
        {1, 0, {0, 1, 0}, {1, 0}}, {1, 1, {0, 1, 1}, {1, 1}}, {1, 2, {0, 1, 0}, {1, 1}},
        {2, 0, {0, 0, 0}, {0, 0}}, {2, 1, {0, 0, 1}, {1, 1}}, {2, 2, {0, 0, 0}, {1, 1}},
    };
    for (const bool quiet : {false, true}) {
        for (const auto& one : cases) {
            SCOPED_TRACE(testing::Message() << one.posting << one.settlement << " quiet " << quiet);
            useMethods(one.posting, one.settlement);
            const DocumentKey key = sale();
            if (quiet) {
                postQuietly(key);
            } else {
                post(key);
                if (one.posting == 0) window(entryEditor).press("OK");
                if (one.posting == 1) expectNotice("został przygotowany do wyeksportowania.");
            }
            // A quiet posting enters the settlement by itself unless it also made a ledger entry;
            // in that case the editor opens in both modes.
            if (one.settlement == 1 && (!quiet || one.posting == 0)) window(settlementEditor).press("OK");

            EXPECT_EQ(std::exchange(resumed, 0), quiet ? 0 : 1);
            EXPECT_EQ(states(key), one.states);
            // Counts the records and empties the tables in one step, so that each pair of methods
            // starts from nothing.
            EXPECT_EQ((std::vector{removeAll(from(ksiega::table)), removeAll(from(eksport::table)),
                                   removeAll(from(rozrach::table))}),
                      one.entriesStagedSettlements);
        }
    }
}

TEST_F(PostingDocuments, SchemesGiveAnEntryForEachAccountAndSettleOnce) {
    useScheme("DESKA", {"WZ", 731, 221, 201});
    // Net account 0 sends this item's net to the customer's own account, 700.
    useScheme("KORA", {"WZ", 0, 221, 201});
    firm.customer("ALFA").set(klient::KONTO_KS, 700);
    Row account(konta::table);
    account[konta::ROK] = 2025;
    account[konta::KONTO] = 731;
    account[konta::NAZWA] = "Sprzedaż towarów";
    append(account);
    const DocumentKey key = sale().line("KORA", 1, 50);

    post(key);
    window(split).press("Anuluj");
    EXPECT_EQ(openWindows(), Texts{});

    post(key);
    // Accounts come in ascending order with the customer's default last, which is why 700 follows
    // 731.
    EXPECT_EQ(window(split).grid().column("Konto księgowe"),
              (Texts{"201", "221", "731 - Sprzedaż towarów", "700 (domyślne dla kontrahenta)"}));
    EXPECT_EQ(top().grid().column("Netto"), (Texts{"", "", "100,00", "50,00"}));
    EXPECT_EQ(top().grid().column("Rozrachunki"), (Texts{"184,50", "", "", ""}));
    top().press("OK");
    for (int i = 0; i < 4; ++i) window(entryEditor).press("OK");

    EXPECT_EQ(resumed, 1);
    // The settlement entry carries the gross of 184.50 in its net field, and the VAT entry carries
    // the whole net of 150 as the base of its 34.50.
    EXPECT_THAT(all(ksiega::table, ksiega::NETTO), ElementsAre(184.5_d, 150, 100, 50));
    EXPECT_THAT(all(ksiega::table, ksiega::VAT), ElementsAre(0, 34.5_d, 0, 0));
    EXPECT_THAT(all(rozrach::table, rozrach::BRUTTO), ElementsAre(184.5_d));

    act([&] { navigation::findLedgerRecord(key); });
    // Four entries belong to the document, so a list to choose from comes before the entry itself.
    window("Wybierz dokument księgowy").grid().select("Konto księgowe", "731").activate();
    EXPECT_EQ(window("Wpis księgowy").value("Netto"), "100,00");
}

/// A sale at two rates, less 12.5%: 3 × 19.99 → 52.47 and 2 × 10.01 → 17.52, with a nail of another scheme. Its parts
/// miss the whole by a grosz of VAT at 23%: gross 52.47 and 2.00 hold 9.81 and 0.37, but 54.47 holds 10.19; net 52.47
/// and 0.20 take 12.07 and 0.05, but 52.67 takes 12.11.
TEST_F(PostingDocuments, WhatIsPostedAddsUpToTheDocumentWithAndWithoutSchemes) {
    const auto sum = [](const Table& table, const Field<Decimal>& field) {
        Decimal total;
        for (const Decimal value : all(table, field)) total += value;
        return total.toString();
    };
    // In the gross sale, account 731 gets 52.47 - 9.81 + 17.52 - 1.30 = 58.88 net, and 732 gets
    // 60.50 - 58.88 = 1.62, not the 1.63 that its own line would give.
    const struct {
        bool gross;
        Decimal nail;
        std::vector<std::string> netVatGross;
        std::vector<Decimal> vatByRate;
        /// The settlement, the VAT, and the net part of each scheme; the last of these takes the grosz.
        std::vector<Decimal> entriesOfSchemes;
    } sales[] = {
        {true, 1, {"60.5", "11.49", "71.99"}, {10.19_d, 1.3_d}, {71.99_d, 60.5_d, 58.88_d, 1.62_d}},
        {false, 0.1_d, {"70.19", "13.51", "83.7"}, {12.11_d, 1.4_d}, {83.7_d, 70.19_d, 69.99_d, 0.2_d}},
    };
    // The first two schemes share a net account, so the three items make four entries: 201, 221,
    // 731 and 732.
    useScheme("DESKA", {"WZ", 731, 221, 201});
    useScheme("KORA", {"WZ", 731, 221, 201});
    useScheme("GWOZDZ", {"WZ", 732, 221, 201});
    firm.goods("KORA").vat(vat_code::reduced);
    for (const auto& sale : sales) {
        for (const bool schemes : {false, true}) {
            for (const int method : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message()
                             << "gross " << sale.gross << " schemes " << schemes << " posting " << method);
                changeFirm([&](CompanySettings& own) { own.KsiegujPrzyUzyciuSchematowKsiegowych = schemes; });
                useMethods(method, 1);
                DocumentBuilder document = firm.document("WZ");
                if (sale.gross) document.gross();
                const DocumentKey key = document.line("DESKA", 3, 19.99_d, {.discount = 12.5_d})
                                            .line("KORA", 2, 10.01_d, {.discount = 12.5_d})
                                            .line("GWOZDZ", 2, sale.nail)
                                            .invoiced();
                EXPECT_EQ(firm.header(key)[obrotyd::WARTOSC_D].toString(), sale.netVatGross[0]);
                EXPECT_EQ(firm.header(key)[obrotyd::WARTOSC_F].toString(), sale.netVatGross[2]);

                postQuietly(key);
                if (schemes) window(split).press("OK");
                if (method == 0) window(settlementEditor).press("OK");

                const bool staged = method == posting_method::exportRecord;
                const Table& parts = staged ? eksport::table : ksiegav::table;
                const std::vector<std::string> posted = {sum(parts, staged ? eksport::NETTO : ksiegav::NETTO),
                                                         sum(parts, staged ? eksport::VAT : ksiegav::VAT),
                                                         sum(rozrach::table, rozrach::BRUTTO)};
                // Posting method 2 writes neither entries nor staged rows, but the settlement must
                // still hold the full gross.
                const std::vector<std::string> settledOnly = {"0", "0", sale.netVatGross[2]};
                EXPECT_EQ(posted, method == 2 ? settledOnly : sale.netVatGross);
                if (staged) EXPECT_EQ(sum(eksport::table, eksport::BRUTTO), sale.netVatGross[2]);
                if (method == 0) {
                    EXPECT_EQ(
                        all(ksiega::table, ksiega::NETTO),
                        schemes ? sale.entriesOfSchemes : std::vector{Decimal::parse(sale.netVatGross[0]).value()});
                    // VAT is worked out for the whole document at each rate, so it has to be the
                    // same with schemes and without.
                    EXPECT_EQ(all(ksiegav::table, ksiegav::VAT), sale.vatByRate);
                }
                EXPECT_EQ(states(key), std::pair(1, 1));
                // The sums above run over whole tables, so a record left from one round would
                // spoil the next.
                for (const Table* table : {&ksiega::table, &ksiegav::table, &eksport::table, &rozrach::table}) {
                    removeAll(from(*table));
                }
            }
        }
    }
}

TEST_F(PostingDocuments, SchemesExportOnlyTheNetPartsAndEnterOneSettlement) {
    useScheme("DESKA", {"WZ", 731, 221, 201});
    useMethods(posting_method::exportRecord, 1);

    postQuietly(sale());
    window(split).press("OK");

    EXPECT_EQ(outcome, "Dokument został przygotowany do eksportu.");
    EXPECT_THAT(all(eksport::table, eksport::BRUTTO), ElementsAre(123));
    EXPECT_THAT(all(rozrach::table, rozrach::BRUTTO), ElementsAre(123));
}

TEST_F(PostingDocuments, ADeductedAdvanceIsRevenueButIsNotOwedAgain) {
    // Binding the service to the function "Zaliczka" is what makes its negative line count as an
    // advance.
    Row binding(towars::table);
    binding[towars::FUNKCJA] = "Zaliczka";
    firm.service("ZALICZKA").key().writeTo(binding);
    append(binding);
    const auto invoice = [&] { return firm.document("FA").line("USLUGA", 1, 1000).line("ZALICZKA", -1, 400).key(); };

    EXPECT_EQ(postQuietly(invoice()), "Dokument został zaksięgowany.");
    useMethods(posting_method::settlementOnly, 1);
    postQuietly(invoice());

    // Revenue stays at 1000, but VAT is due on 600, so 138, and 738 is owed. The second settlement
    // comes from the settlement-only posting, which adds no entry.
    EXPECT_THAT(all(ksiega::table, ksiega::NETTO), ElementsAre(1000));
    EXPECT_THAT(all(ksiega::table, ksiega::VAT), ElementsAre(138));
    EXPECT_THAT(all(rozrach::table, rozrach::BRUTTO), ElementsAre(738, 738));
}

TEST_F(PostingDocuments, ForeignAmountsAreConvertedExceptUnderASuppliersInvoice) {
    postQuietly(sale().currency("EUR", 4.3_d));
    // With the supplier's number set, the amount stays at 100 and the settlement names no
    // currency, while the sale above becomes 430 and is settled in EUR. The supplier's number also
    // takes the place of the document's own, which moves to the notes.
    postQuietly(firm.document("FW").line("USLUGA", 1, 100).currency("EUR", 4.3_d).set(obrotyd::FAKTURA_D, "DE/5"));

    EXPECT_THAT(all(ksiega::table, ksiega::NETTO), ElementsAre(430, 100));
    EXPECT_THAT(all(ksiega::table, ksiega::NUMER_DOK), ElementsAre("1/2025", "DE/5"));
    EXPECT_THAT(all(ksiega::table, ksiega::NOTATKI), ElementsAre("", "Faktura wewnętrzna: FW        1/2025"));
    EXPECT_THAT(all(rozrach::table, rozrach::BRUTTO), ElementsAre(123, 123));
    EXPECT_THAT(all(rozrach::table, rozrach::WALUTA), ElementsAre("EUR", ""));
}

TEST_F(PostingDocuments, TheRulesYieldToTheCustomersAccountUnlessTheyOutrankIt) {
    // The rule is ignored while automatic posting is off, then gives 731, yields to the customer's
    // 700, and wins again once rules outrank the customer. Its description applies even when its
    // account does not.
    PostingRules::store({{"WZ", {}, {731, 0, "Sprzedaż"}}});
    postQuietly(sale());
    changeFirm([](CompanySettings& own) { own.ksiegowanieAutomatyczne = true; });
    postQuietly(sale());
    firm.customer("ALFA").set(klient::KONTO_KS, 700);
    postQuietly(sale());
    changeFirm([](CompanySettings& own) { own.RegulyKsiegowaniaWazniejszeOdUstawienKontrahenta = true; });
    postQuietly(sale());

    EXPECT_THAT(all(ksiega::table, ksiega::KONTO), ElementsAre(0, 731, 700, 731));
    EXPECT_THAT(all(ksiega::table, ksiega::OPIS), ElementsAre("Zbiorczo", "Sprzedaż", "Sprzedaż", "Sprzedaż"));
}

TEST_F(PostingDocuments, AFailureIsReportedAndLeavesNothingBehind) {
    const DocumentKey key = sale();
    {
        // The other workstation holds the header until this block ends, so posting has to fail
        // with a definite message; the case after it needs the header released.
        const auto other = OtherWorkstation::holding(firm.storage(), firm.header(key));
        EXPECT_THAT(postQuietly(key), testing::Not(testing::AnyOf("Nieznany", "Dokument został zaksięgowany.")));
    }
    useMethods(posting_method::exportRecord, 1);
    // Without a document date the settlement cannot be entered, and the staged row of the same
    // posting must not remain either.
    DocumentBuilder(key).set(obrotyd::DATA_DOK, {});
    EXPECT_THAT(postQuietly(key), StartsWith("Wystąpił błąd w trakcie wprowadzania rozrachunku."));

    EXPECT_EQ(states(key), std::pair(0, 0));
    EXPECT_FALSE(from(ksiega::table).exists() || from(eksport::table).exists());
}

TEST_F(PostingDocuments, AnOpenEditorCannotPostWhatWasPostedOrChangedMeanwhile) {
    auto document = sale();
    post(document);
    document.line("KORA", 1, 1);
    // The refused editor stays open, which lets the test press OK again after the quiet posting.
    // Just the quiet one leaves an entry, with the changed net of 100 + 1 = 101.
    window(entryEditor).press("OK");
    expectError("został w międzyczasie zmieniony");

    postQuietly(document);
    window(entryEditor).press("OK");
    expectError("został już zaksięgowany.");

    EXPECT_THAT(all(ksiega::table, ksiega::NETTO), ElementsAre(101));
}

}  // namespace
}  // namespace sp::test
