/*
 * Checks where changed values are kept and when they come back. The fixture opens a firm over new
 * test storage, the tests change values through changeSettings, changeFirm and changeOptions, and
 * restart() reopens the firm so that later reads show what was stored, either in the firm's tables
 * or in the workstation's preferences.
 */
#include "data/settings.h"

#include <gtest/gtest.h>

#include "data/firm_tables.h"
#include "data/tables.h"
#include "platform/files/preferences.h"
#include "platform/storage/storage.h"
#include "support/test_storage.h"

namespace sp {
namespace {

class FirmSettings : public testing::Test {
protected:
    // Preferences lie outside the test storage, so a choice made here would reach the next test.
    ~FirmSettings() override { preferences::reset(); }

    void restart() {
        firm.reset();
        firm.emplace("dane");
    }

    static void storeAsAnotherWorkstation(const std::string& name, const std::string& text) {
        // Writes to the table directly, past the settings in memory. Rewizja gets name plus text,
        // IloscIMPP1 and then IloscIMPP0, so its value differs between the two calls.
        for (const auto& [key, value] : {std::pair{name, text}, {"Rewizja", name + text}}) {
            removeAll(from(ustawien::table).where(ustawien::KLUCZ == key));
            Row row(ustawien::table);
            row[ustawien::KLUCZ] = key;
            row[ustawien::WARTOSC] = value;
            append(row);
        }
    }

    test::TestStorage storage{allTables()};
    std::optional<OpenFirm> firm{std::in_place, "dane"};
};

TEST_F(FirmSettings, StayWithTheFirmWhileChoicesStayWithTheWorkstation) {
    changeSettings([](auto& s) {
        s.SpichrzIMPP = 4;
        s.aCenySprzedazy[3] = "Hurt";
        s.SpichrzDomyslnaIloscTowaruNaDokumencie = 0.5_d;
        s.cFakturaMailTresc = "Dzień dobry,\r\n%podpis%";
        s.SpiDrukUstawieniaGlowne.IloscDrukowanychFaktur = 3;
        s.cDomyslnySpichrz = "M1 ";
    });
    changeFirm([](auto& f) {
        f.nazwaPelna = "Żuraw sp. z o.o.";
        f.CzyWVAT = false;
    });
    changeOptions([](auto& o) { o.ukryjCeneZakupu = true; });
    restart();
    EXPECT_EQ(settings().cDomyslnySpichrz, "M1");

    preferences::reset();
    restart();
    EXPECT_EQ(settings().cDomyslnySpichrz, "");
    EXPECT_EQ(settings().SpichrzIMPP, 4);
    EXPECT_EQ(settings().aCenySprzedazy[3], "Hurt");
    EXPECT_EQ(settings().SpichrzDomyslnaIloscTowaruNaDokumencie, 0.5_d);
    EXPECT_EQ(settings().cFakturaMailTresc, "Dzień dobry,\r\n%podpis%");
    EXPECT_EQ(settings().SpiDrukUstawieniaGlowne.IloscDrukowanychFaktur, 3);
    // Both groups have a field of this name; storing 3 in one must leave the 2 in the other.
    EXPECT_EQ(settings().SpiDrukUstawieniaBiezace.IloscDrukowanychFaktur, 2);
    EXPECT_FALSE(oFirma().CzyWVAT);
    EXPECT_TRUE(Opcje().ukryjCeneZakupu);
    EXPECT_EQ(from(firma::table).first().value()[firma::NAZWAPELNA], "Żuraw sp. z o.o.");

    // Without an open firm settings() answers with 2 again, not with the 4 stored above.
    firm.reset();
    EXPECT_EQ(settings().SpichrzIMPP, 2);
}

TEST_F(FirmSettings, WorkstationsDoNotUndoEachOther) {
    storeAsAnotherWorkstation("IloscIMPP", "1");
    // The 1 reached the table after this firm was opened. Storing CenyBrutto must not write the
    // older value back, and it also brings the 1 into memory.
    changeSettings([](auto& s) { s.CenyBrutto = true; });
    EXPECT_EQ(settings().IloscIMPP, 1);

    storeAsAnotherWorkstation("IloscIMPP", "0");
    reloadSettings();
    EXPECT_EQ(settings().IloscIMPP, 0);
    EXPECT_TRUE(settings().CenyBrutto);
}

TEST_F(FirmSettings, AChangeThatWasNotStoredDoesNotHold) {
    EXPECT_THROW(changeFirm([](auto& f) {
                     f.innyCzlon = true;
                     f.nazwaSkrocona = std::string(26, 'x');
                 }),
                 Failure);
    EXPECT_FALSE(oFirma().innyCzlon);

    {
        // Ends without a commit, so the value in memory has to go back together with the table.
        Transaction abandoned;
        changeFirm([](auto& f) { f.uwagiDoFaktur = "Dziękujemy"; });
        EXPECT_EQ(oFirma().uwagiDoFaktur, "Dziękujemy");
    }
    EXPECT_EQ(oFirma().uwagiDoFaktur, "");
}

}  // namespace
}  // namespace sp
