/*
 * Takes documents through the bookkeeping windows and checks the rows that they leave in the
 * tables. Entries, settlements, cash documents, transfers, correction notes and fiscal receipts
 * are opened with prepared data, confirmed by pressing OK or its counterpart, and then read back
 * from the tables or from a register's list. Several tests also check the callbacks that tie a
 * window to its caller, and that a failure in one keeps the entry from being stored.
 */
#include "suite/extensions/extensions.h"
#include "suite/fiscal/fiscal_window.h"
#include "suite/ledger/correction_note.h"
#include "suite/ledger/entry.h"
#include "suite/ledger/payments.h"
#include "suite/ledger/settlements.h"
#include "support/firm.h"

namespace sp::test {
namespace {

class Ledger : public FirmTest {
protected:
    // Makes an entry from a delivery note invoiced as 7/2025 with 20 already paid. The amounts are
    // then replaced by two VAT rates, so VAT is 23 + 4 = 27 and gross is 150 + 27 = 177.
    Wpis sale() {
        firm.customer("ALFA").set(klient::KONTO_KS, 701);
        Wpis entry =
            Wpis::dokumentSpichrzowy(firm.document("WZ").line("DESKA", 1, 100).invoiced("7/2025").paid(20).row());
        entry.kwoty = {{vat_code::standard, 100, 23}, {vat_code::reduced, 50, 4}};
        return entry;
    }
    static Row only(const Table& table) {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(from(table).count(), 1) << table.name();
        return from(table).first().value();
    }
};

TEST_F(Ledger, AnEntryIsStoredWithItsSettlementAndFoundByEitherNumber) {
    Wpis entry = sale();
    Texts calls;
    entry.naOK = [&] { calls.push_back("saved"); };
    // naOK belongs to the entry and runs on saving; bNaKoniec belongs to the window and runs
    // afterwards, when it closes.
    act([&] { open<EdycjaWpisu>("Księgowanie", entry)->bNaKoniec = [&] { calls.push_back("closed"); }; });

    window("Księgowanie").type("Opis", "Sprzedaż desek").screenshot("ledger_entry").press("OK");

    EXPECT_EQ(calls, (Texts{"saved", "closed"}));
    const Row stored = only(ksiega::table);
    EXPECT_EQ(stored[ksiega::KONTO], 701);
    EXPECT_EQ(stored[ksiega::VAT], 27);
    EXPECT_EQ(stored[ksiega::REJESTR], 1);
    EXPECT_EQ(only(rozrach::table)[rozrach::BRUTTO], 177);
    EXPECT_EQ(only(rozrach::table)[rozrach::ZAPLACONO], 20);
    // Both numbers lead to the same entry, which must be listed once. An empty number must find
    // nothing, or it would match entries that lack one.
    EXPECT_EQ(WyszukajDokument::wyszukajDokumentKsiegowy({"7/2025", entry.numerDokumentu}).size(), 1U);
    EXPECT_TRUE(WyszukajDokument::wyszukajDokumentKsiegowy({""}).empty());

    act([&] { WyszukajDokument::pokaz(WyszukajDokument::wyszukajDokumentKsiegowy({entry.numerDokumentu}).at(0)); });
    EXPECT_EQ(window("Wpis księgowy").grid().column("Stawka"), (Texts{"23%", "8%"}));
    top().press("Anuluj");

    act([] { open<PlanKartoteki>(ledgerRegister()); });
    // Deleting the entry has to take its settlement and its VAT rows along, or they would be left
    // without an owner.
    top().screenshot("ledger_list").press("Usuń");
    answerYes("usunąć");
    EXPECT_FALSE(from(rozrach::table).exists());
    EXPECT_FALSE(from(ksiegav::table).exists());
}

TEST_F(Ledger, AnEntryWhoseDocumentCannotBeMarkedIsNotStored) {
    Wpis entry = sale();
    // naOK is where the caller marks its document, so a Failure thrown there must leave neither
    // entry nor settlement behind.
    entry.naOK = [] { throw Failure("Dokument jest zajęty"); };

    // Without a window the Failure reaches the caller; with one it is shown as an error and the
    // window stays open.
    EXPECT_THROW(EdycjaWpisuDyskretna::zapiszIzamknij(entry), Failure);
    act([&] { open<EdycjaWpisu>("Księgowanie", entry); });
    top().press("OK");
    expectError("Dokument jest zajęty");

    EXPECT_TRUE(isOpen("Księgowanie"));
    EXPECT_FALSE(from(ksiega::table).exists());
    EXPECT_FALSE(from(rozrach::table).exists());
}

TEST_F(Ledger, AnEntryAndItsSettlementCanBeHandedOverApart) {
    Wpis entry = sale();
    // The first flag stores the entry without a settlement. The second then stores the settlement
    // alone, so the ledger still holds one row at the end.
    entry.niePodlegaRozliczeniu = true;
    EdycjaWpisuDyskretna::zapiszIzamknij(entry);
    EXPECT_FALSE(from(rozrach::table).exists());

    entry.tylkoRozliczenie = true;
    entry.kwota = 177;
    act([&] { open<EdycjaWpisu>("Wprowadzanie rozrachunku", entry); });
    // The 77 replaces the 20 paid on the document, leaving 177 - 77 = 100.
    top().type("Zapłacono", "77").screenshot("settlement").press("OK");

    only(ksiega::table);
    act([] { open<PlanKartoteki>(settlementRegister()); });
    EXPECT_EQ(top().grid().column("Pozostało"), Texts{"100,00"});
}

TEST_F(Ledger, CashDocumentsAreNumberedByKindAndYear) {
    // Each kind counts separately within a year. The negative KP still takes the next number, 2,
    // while the one dated 2024 starts again at 1.
    const DokumentKasowy documents[] = {
        {"KP", 10, "ALFA"}, {"KW", 20, "BETA"}, {"KP", -5, "ALFA"}, {"KP", 1, "ALFA", "", {2024, 12, 31}}};
    for (const DokumentKasowy& document : documents) {
        act([&] { open<EdycjaKasy>(document); });
        top().press("OK");
    }

    act([] { open<PlanKartoteki>(cashRegister()); });
    EXPECT_EQ(top().grid().column("Numer"), (Texts{"KP 1/2025", "KW 1/2025", "KP 2/2025", "KP 1/2024"}));
    // Amounts keep the sign they were given: 10 + 20 - 5 + 1 = 26.
    EXPECT_EQ(from(kasa::table).sum(kasa::KWOTA), 26);
}

TEST_F(Ledger, ARefundIsTransferredToTheCustomersAccount) {
    firm.customer("ALFA").set(klient::KONTO, "61 1090");
    act([] {
        // A refund comes in with negative amounts, but a transfer is stored with positive ones. No
        // account is passed, so it is taken from the customer.
        open<EdycjaPrzelewu>(
            Przelew{.kwota = -123, .odbiorca = "ALFA", .tytulem = "K1", .podzielonaPlatnosc = {{-23, "526"}}});
    });
    top().screenshot("transfer").press("OK");

    const Row transfer = only(przelewy::table);
    EXPECT_EQ(transfer[przelewy::ODB_KONTO], "61 1090");
    EXPECT_EQ(transfer[przelewy::KWOTA], 123);
    EXPECT_EQ(transfer[przelewy::VAT], 23);
}

TEST_F(Ledger, ACorrectionNoteMustSayWhatItCorrects) {
    act([] {
        EdycjaNotyKorygujacej::utworzNaPodstawieDokumentuSpichrzowego("BETA", false, "B/12", {2025, 3, 1},
                                                                      {2025, 3, 2});
    });
    // The refused note stays open, so the same window can be completed and confirmed.
    Screen note = window("Nowa nota korygująca").press("OK");
    expectError("Treść korygowana");
    note.type("Treść korygowana", "ul. Lesna").type("Treść prawidłowa", "ul. Leśna").press("OK");

    EXPECT_EQ(only(noty::table)[noty::FAKTURA], "B/12");
    EXPECT_EQ(only(noty::table)[noty::NUMER], 1);
}

TEST_F(Ledger, AReceiptIsFiscalisedOnce) {
    // The price is gross: 3 x 19.99 = 59.97, of which VAT is 59.97 x 23 / 123, rounded to 11.21.
    const DocumentKey key = firm.document("WZ").gross().line("DESKA", 3, 19.99_d).awaitingReceipt();
    int resumed = 0;
    const auto fiscalise = [&] { open<OknoFiskalizacji>(key, [&] { ++resumed; }); };

    act(fiscalise);
    top().type("Forma płatności", "Gotówka").screenshot("fiscal").press("Fiskalizuj");
    act(fiscalise);
    expectError("Dokument został już ufiskalniony");

    // The callback runs after the refusal too, so a caller waiting for the window goes on in
    // either case.
    EXPECT_EQ(resumed, 2);
    EXPECT_TRUE(firm.header(key)[obrotyd::LFISK]);
    EXPECT_EQ(firm.header(key)[obrotyd::FAKTURA], "F1/2025");
    EXPECT_EQ(firm.header(key)[obrotyd::WARTOSC_Z], 59.97_d);
    act([] { open<PlanKartoteki>(fiscalJournal()); });
    top().press("Podgląd");
    EXPECT_THAT(top().screenshot("fiscal_receipt").value("Paragon"),
                testing::HasSubstr("Sprzedaż 23%: 59,97, w tym VAT 11,21"));
}

TEST(Extensions, AreThereOnlyWhileSupplied) {
    struct : Jpk {
        void nowy(std::string_view kind) override { started = kind; }
        std::string started;
    } writer;
    {
        // The writer is available for as long as this object lives. After the block jpk() throws
        // again, just as an extension that was never supplied does.
        const SuppliedExtension supplied(writer);
        jpk().nowy("JPK_FA");
    }
    EXPECT_EQ(writer.started, "JPK_FA");
    EXPECT_THROW(jpk(), Failure);
    EXPECT_THROW(eCommerceZamowienie(), Failure);
}

}  // namespace
}  // namespace sp::test
