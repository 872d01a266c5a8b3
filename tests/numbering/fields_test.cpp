/*
 * Tests the number and type fields of a document header by typing into a small form and comparing
 * what it shows with the value the field returns. The form has its field propose a number while it
 * is being built, so settings, formats and existing documents are set up before show is called. OK
 * closes the form only when validation succeeds, which is why the tests take a closed "Numeracja"
 * window as an accepted number. The type fields at the end are tested without a form.
 */
#include "numbering/document_number_field.h"
#include "numbering/invoice_number_field.h"
#include "numbering/type_fields.h"
#include "platform/ui/window.h"
#include "suite/business/invoice_number.h"
#include "support/firm.h"

namespace sp::test {
namespace {

/// A form with one number field; "OK" closes it when the number is valid.
template <class Input>
class NumberForm : public OknoModalne {
public:
    explicit NumberForm(const Symbol& symbol) : OknoModalne("Numeracja", {460, 90}), field(symbol) {
        form().place("Numer", 10, field, {60, 55});
        field.numeruj();
        addOkCancel([this] {
            // A refused number keeps the form open, so a test can go on to check the message, the
            // number put back and the focus.
            if (field.waliduj()) destroy();
        });
    }

    Input field;
};

class NumberFields : public FirmTest {
protected:
    // The returned reference points into the open window, which holds the field as a member, so it
    // must not be used once that window has been closed.
    template <class Input>
    Input& show(const Symbol& symbol) {
        Input* field = nullptr;
        act([&] { field = &open<NumberForm<Input>>(symbol)->field; });
        return *field;
    }
    static void fetch(std::string_view item) {
        top().press("Numer/Numeracja");
        pick(item);
    }
    static void numberMonthly() {
        changeSettings([](Settings& own) { own.PreferowanaNumeracja = 1; });
    }
    static std::string number() { return top().value("Numer/Numer kolejny"); }
};

TEST_F(NumberFields, ADocumentNumberIsProposedAndAnEmptyOrTakenOneGivesWay) {
    firm.document("ZO").number(2);
    const auto& field = show<PoleNumeruDokumentu>("ZO");
    // The proposal follows the highest number in use, so 2 gives 3 although 1 is free. Month 0 in
    // the key stands for yearly numbering, and the form then has no month input.
    EXPECT_EQ(field.pobierzDana(), (DocumentKey{2025, "ZO", 0, 3}));
    EXPECT_FALSE(top().has("Numer/Miesiąc"));
    EXPECT_FALSE(top().enabled("Numer/Rok"));

    top().type("Numer", "").press("OK");
    expectError("Pole numeru nie zostało wypełnione");
    EXPECT_EQ(number(), "3");
    // The letter is dropped and the 2 that remains is taken, so the field goes back to proposing
    // 3.
    top().type("Numer", "x2").press("OK");
    expectError("Dokument ZO        2/2025 już istnieje.");
    EXPECT_EQ(number(), "3");
    EXPECT_TRUE(top().focused("Numer"));

    // This item looks for the lowest gap instead of the number after the highest.
    fetch("Pierwszy wolny");
    EXPECT_EQ(number(), "1");
    top().press("OK");
    EXPECT_FALSE(isOpen("Numeracja"));
}

TEST_F(NumberFields, AnotherMonthBringsItsNextDocumentNumber) {
    numberMonthly();
    firm.document("WZ").number(6, 4);
    firm.document("WZ").number(99999, 5);
    const auto& field = show<PoleNumeruDokumentu>("WZ");

    top().type("Numer/Miesiąc", "4").screenshot("document-number-monthly");
    EXPECT_EQ(field.pobierzDana(), (DocumentKey{2025, "WZ", 4, 7}));
    // May already holds 99999, so it has no next number and the 7 fetched for April stays.
    top().type("Numer/Miesiąc", "5");
    EXPECT_EQ(number(), "7");

    top().type("Numer/Miesiąc", "13").press("OK");
    expectError("Nieprawidłowy miesiąc");
    EXPECT_TRUE(top().focused("Numer/Miesiąc"));
}

TEST_F(NumberFields, AnInvoiceNumberIsLaidOutByItsFormat) {
    changeSettings([](Settings& own) { own.FakturaRozszerzenie = "HURT"; });
    changeFirm([](CompanySettings& own) { own.trzeciCzlonNumeruFakturyDostepnyDlaFA = false; });
    // The labels are the fixed texts left between the inputs, and the text is the whole number.
    // The count of N adds no leading zeros, and lower case works like upper case. In "NNN/MM.RRRR"
    // the MM stays plain text. With the third part switched off for FA, that part goes together
    // with one separator, so FA gives 1/2025 where FA+ gives 1/HURT/2025.
    const struct {
        const char* format;
        Symbol symbol;
        Texts labels;
        const char* text;
    } cases[] = {
        {"nnnnn/mm/rrrr", "FA", {"/", "/"}, "1/03/2025"},
        {"FV RR-MM/NN", "FA", {"FV", "-", "/"}, "FV 25-03/1"},
        {"NNN/MM.RRRR", "FA", {"/MM."}, "1/MM.2025"},
        {"NNNNN/CCCCCCCCC/RRRR", "FA+", {"/", "/"}, "1/HURT/2025"},
        {"NNNNN/CCCCCCCCC/RRRR", "FA", {"/"}, "1/2025"},
        {"NNNNN/RRRR/CCCCCCCCC", "KFA", {"/"}, "1/2025"},
        {"NNNN/S", "WZ", {"/S"}, "1/S"},
    };
    for (const auto& [format, symbol, labels, text] : cases) {
        SCOPED_TRACE(format);
        NumerFaktury::ustawFormat(2025, format);
        const auto& field = show<PoleNumeruFaktury>(symbol);
        Texts shown = top().labels();
        // "Numer" is the caption the form gives the field, not a part of the format.
        std::erase(shown, "Numer");
        EXPECT_EQ(shown, labels);
        EXPECT_EQ(field.pobierzDana(), text);
        // The year is known even where the text shows two digits of it, or none as in 1/S.
        EXPECT_EQ(field.rok(), 2025);
        top().close();
    }
}

TEST_F(NumberFields, AMonthOrAThirdPartFetchesAnInvoiceNumberUnlessOneWasTyped) {
    numberMonthly();
    NumerFaktury::ustawFormat(2025, "FV NNNNN/MM/RRRR/CCCCCCCCC");
    changeFirm([](CompanySettings& own) { own.innyCzlon = true; });
    // With innyCzlon set, numbers are counted apart for each third part, so these three count only
    // once "A" has been typed.
    for (const char* used : {"FV 4/03/2025/A", "FV 7/04/2025/A", "FV 9/05/2025/A"}) firm.document("WZ").invoiced(used);
    const auto& field = show<PoleNumeruFaktury>("WZ");

    top().type("Numer/Trzeci człon", "A").screenshot("invoice-number");
    EXPECT_EQ(field.pobierzDana(), "FV 5/03/2025/A");
    top().type("Numer/Miesiąc", "4");
    EXPECT_EQ(number(), "8");
    // The first change of month fetched 8, the number after 7. A second change keeps it, although
    // the next number in May is 10, as the menu item then shows.
    top().type("Numer/Miesiąc", "5");
    EXPECT_EQ(number(), "8");
    fetch("Kolejny wolny");
    EXPECT_EQ(number(), "10");
    // A number typed by hand stays when the third part changes.
    top().type("Numer", "33").type("Numer/Trzeci człon", "B");
    EXPECT_EQ(field.pobierzDana(), "FV 33/05/2025/B");
}

TEST_F(NumberFields, ANewYearNumbersByItsOwnFormatAndStartsEachMonthAgain) {
    numberMonthly();
    NumerFaktury::ustawFormat(2026, "NNNNN/MM/RRRR/CCCCCCCCC");
    changeFirm([](CompanySettings& own) { own.innyCzlon = true; });
    for (const char* used : {"7/2025", "1/01/2026/A", "2/01/2026/A", "1/02/2026/A"}) firm.document("WZ").invoiced(used);
    ZmianaRokuKsiegowego(2026);
    ZmianaMiesiacaKsiegowego(1);
    const auto& field = show<PoleNumeruFaktury>("WZ");
    // The 2026 numbers in use all carry the third part A, so a number without one starts at 1, and
    // the empty part leaves no trailing separator.
    EXPECT_EQ(field.pobierzDana(), "1/01/2026");

    top().type("Numer/Trzeci człon", "A");
    EXPECT_EQ(field.pobierzDana(), "3/01/2026/A");
    top().type("Numer/Miesiąc", "2");
    EXPECT_EQ(field.pobierzDana(), "2/02/2026/A");
    // Going back to January keeps the 2 fetched for February, and 2/01/2026/A is in use, so
    // validation has something to refuse.
    top().type("Numer/Miesiąc", "1").press("OK");
    expectError("Faktura o numerze 2/01/2026/A już istnieje.");
}

TEST_F(NumberFields, ATakenInvoiceNumberIsNamedByItsKind) {
    firm.document("WZ").invoiced("1/2025");
    firm.document("WZ").receipt("1/2025");
    firm.document("RR");
    // A null message marks a number that must be accepted: FA may take 1/2025 although a WZ
    // invoice carries it. For KRR the message names the RR invoice even with paragon set.
    const struct {
        Symbol symbol;
        bool receipt;
        const char* message;
    } cases[] = {{"WZ", false, "Faktura o numerze 1/2025 już istnieje."},
                 {"WZ", true, "Paragon o numerze 1/2025 już istnieje."},
                 {"KRR", true, "Faktura RR o numerze 1/2025 już istnieje."},
                 {"FA", false, nullptr}};
    for (const auto& [symbol, receipt, message] : cases) {
        // The flag is set after the proposal has been made; it still decides which kind of
        // document OK checks against.
        show<PoleNumeruFaktury>(symbol).paragon = receipt;
        top().type("Numer", "1").press("OK");
        if (message) {
            expectError(message);
            top().close();
        }
        EXPECT_FALSE(isOpen("Numeracja"));
    }
}

TEST_F(NumberFields, AFreeFormNumberNeedsOnlyBeFilledAndLosesNothingOnSwitching) {
    auto& field = show<PoleNumeruFaktury>("WZ");
    // The request for free form has no effect until mozeBycDowolne allows it.
    field.czyDowolny(true);
    EXPECT_FALSE(field.czyDowolny());
    field.mozeBycDowolny = true;

    fetch("Dowolny");
    top().press("OK");
    expectError("Pole numeru faktury nie zostało wypełnione");
    EXPECT_TRUE(top().focused("Numer/Numer dowolny"));
    top().type("Numer", "Z'17/x");
    // Each mode keeps its own value, so changing to the series and back returns the typed text,
    // apostrophe included.
    fetch("W serii numeracji");
    EXPECT_EQ(field.pobierzDana(), "1/2025");
    fetch("Dowolny");
    EXPECT_EQ(field.pobierzDana(), "Z'17/x");
    top().press("OK");
    EXPECT_FALSE(isOpen("Numeracja"));
}

TEST_F(NumberFields, AStoredNumberOfAnotherFormatStaysUntilItIsChanged) {
    auto& field = show<PoleNumeruFaktury>("FA");
    // This text does not fit the number/year layout and is returned unchanged. The first edit lays
    // it out afresh: the year 2024 is kept and the month is lost.
    field.ustawDana("12/03/2024");
    EXPECT_EQ(field.pobierzDana(), "12/03/2024");
    top().type("Numer", "13");
    EXPECT_EQ(field.pobierzDana(), "13/2024");
}

TEST_F(NumberFields, TheDocumentTypeCarriesAHeadersFlagsEvenWhenNotOnOffer) {
    for (const Field<bool>& flag : {obrotyd::LFAKT, obrotyd::LFAKT_SF, obrotyd::LPARA, obrotyd::LFISK}) {
        Row header(obrotyd::table);
        header[flag] = true;
        PoleTypuDokumentu type("KFA");
        EXPECT_EQ(type.itemCount(), 1);
        type.ustawDanaZBazyDanych(header);
        // The copy starts equal to the header, so the comparison shows that wstawDane leaves every
        // column, the flag among them, as it was.
        Row written = header;
        type.wstawDane(written);
        EXPECT_TRUE(written.differences(header).empty()) << flag.name;
    }
}

TEST_F(NumberFields, TheMarginSchemeIsStoredAsItsShortText) {
    PoleTypuFaktury scheme;
    // Matching ignores outer spaces and case and accepts part of the text, while an unknown scheme
    // becomes empty. The last pair has to stay last, because the check after the loop reads the
    // long text of the value it leaves.
    for (const auto& [stored, written] : {std::pair{" ANTYKI ", "Kolekcj.-antyki"},
                                          {"inne", ""},
                                          {"używane", "Towary używane"},
                                          {"Biura podróży", "Biura podróży"}}) {
        scheme.ustawDana(stored);
        EXPECT_EQ(scheme.pobierzDana(), written);
    }
    EXPECT_EQ(scheme.pobierzZawartosc(), "Procedura marży dla biur podróży");
}

}  // namespace
}  // namespace sp::test
