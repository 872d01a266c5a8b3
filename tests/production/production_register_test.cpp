/*
 * Checks the register of production documents, its filters and its two summaries, one of products
 * and one of materials used. Products are the lines with a positive quantity and materials those
 * with a negative one, so a single set of documents feeds both. The fixture adds a document of the
 * previous year and one of another kind, neither of which may reach the sums.
 */
#include <gmock/gmock.h>

#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProductionRegister : public FirmTest {
protected:
    ProductionRegister() {
        firm.goods("DESKA").name("Deska świerkowa");
        firm.document("PR").on({2024, 12, 1}).line("STOL", 100, 50);
        firm.document("PR").on({2025, 1, 10}).line("STOL", 2, 50).line("DESKA", -4, 12);
        firm.document("PW").line("STOL", 100, 50);
        // STOL is made here at 9 instead of 50, which gives the product summary two prices for one
        // item.
        firm.document("PR", "BETA").on({2025, 2, 10}).line("STOL", 3, 9).line("KLEJ", -1, 4);
        firm.document("PR").line("LAWA", 1, 12).line("DESKA", -1, 12).line("STOL", 1, 50).line("DESKA", -2, 12);
    }

    static Screen openRegister() { return openWindow("PlanZestawieniaProdukcji"); }
};

TEST_F(ProductionRegister, SumsByItemAndPrice) {
    Screen list = openRegister().press("Sumy produktów");
    Screen sums = window("Posumowanie produkcji [wyprodukowane produkty]");
    EXPECT_THAT(sums.grid().column("Indeks"), ElementsAre("LAWA", "STOL", ""));
    // STOL has a row for each price, 3 × 9 = 27 and (2 + 1) × 50 = 150, and its index is not
    // repeated on the second.
    EXPECT_THAT(sums.grid().column("Wartość"), ElementsAre("12,00", "27,00", "150,00"));
    sums.key(Key::Escape);

    list.press("Sumy substratów");
    EXPECT_THAT(window("Posumowanie produkcji [zużyte materiały]").grid().column("Ilość"),
                ElementsAre("7,000", "1,000"));
}

TEST_F(ProductionRegister, FiltersTheListAndItsSums) {
    Screen list = openRegister().key(Key::F6);
    // The leading space and the capitals must not matter: the text is found inside the name of
    // DESKA.
    top().tick("Zawiera towar").type("Zawiera towar", " ŚWIERK").press("OK");
    EXPECT_THAT(list.grid().column("Data dokumentu"), ElementsAre("10.01.2025", "18.03.2025"));
    list.key(Key::F6);
    top().tick("Do").type("Do", "28.02.2025").press("OK");
    list.press("Sumy produktów");
    // Only January's document is left, and its 2 × 50 shows that the sums follow the filter.
    EXPECT_THAT(top().grid().column("Wartość"), ElementsAre("100,00"));
    top().press("Zamknij");

    list.key(Key::F6);
    top().type("Zawiera towar", "klej").press("OK");
    list.key(Key::F5);
    EXPECT_THAT(readPreview(), HasSubstr("PR 2/2025 10.02.2025 BETA"));
}

TEST_F(ProductionRegister, OpensItsDocuments) {
    Screen list = openRegister();
    // The register opens on the newest document, whose two products and two material lines make 4.
    EXPECT_EQ(list.grid(1).rowCount(), 4);
    list.grid().activate();
    EXPECT_THAT(window("Podgląd dokumentu produkcji").grid().column("Indeks"), ElementsAre("LAWA", "STOL"));
    list.key(Key::F4);
    window("Edycja dokumentu produkcji").close();
    list.key(Key::F2);
    EXPECT_EQ(window("Wprowadzanie nowego dokumentu produkcji").value("Numer dokumentu/Numer kolejny"), "4");
}

}  // namespace
}  // namespace sp::test
