/*
 * Shows how a document is split among accounts and answers whether the user agreed. accepted
 * builds the window, waits for it to end and then reads rezultat; init sets up the columns and
 * hands the rows to the grid.
 */
#include "posting/account_split_window.h"

#include "data/posting_tables.h"
#include "data/settings.h"

namespace sp {
namespace {

std::string accountText(const AccountGroup& group) {
    std::string text = std::to_string(group.account);
    const Query account = from(konta::table).where(konta::ROK == RokKsiegowy() && konta::KONTO == group.account);
    // An account that is absent from the current accounting year is shown by its number alone.
    if (const auto row = account.first()) text += " - " + (*row)[konta::NAZWA];
    if (group.customersDefault) text += " (domyślne dla kontrahenta)";
    return text;
}

// A group holds amounts even for parts it does not take, so the cell is left empty unless the part
// is set.
Column<AccountGroup> partColumn(std::string heading, std::optional<int> AccountParts::*part,
                                Decimal NetAndGross::*total) {
    return {
        std::move(heading),
        12,
        [=](const AccountGroup& group) { return group.parts.*part ? Cell(sumaZKwot(group.amounts).*total) : Cell(); },
        {.right = true}};
}

}  // namespace

RozbicieNaKonta::RozbicieNaKonta(std::vector<AccountGroup> groups)
    : OknoModalne("Podsumowanie księgowania", {680, 385}), groups_(std::move(groups)) {}

bool RozbicieNaKonta::accepted(std::vector<AccountGroup> groups) {
    const auto window = build<RozbicieNaKonta>(std::move(groups));
    window->wait();
    return window->rezultat;
}

bool RozbicieNaKonta::init() {
    grid_.addColumn({"Konto księgowe", 40, accountText});
    grid_.addColumn(partColumn("Netto", &AccountParts::net, &NetAndGross::net));
    if (oFirma().CzyWVAT) grid_.addColumn(partColumn("VAT", &AccountParts::vat, &NetAndGross::gross));
    grid_.addColumn(partColumn("Rozrachunki", &AccountParts::settlement, &NetAndGross::gross));
    // The rows move into the grid; groups_ must not be read after this.
    grid_.setRows(std::move(groups_));
    form().place(grid_, {10, 45, 660, 330});

    // Choosing a row and accepting share this handler. Nothing else here sets rezultat, so a
    // window closed otherwise answers false.
    grid_.itemSelected = [this] {
        rezultat = true;
        destroy();
    };
    addOkCancel(grid_.itemSelected);
    return true;
}

}  // namespace sp
