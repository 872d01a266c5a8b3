/*
 * Keeps the ready-made remarks: a list with a button that sets or clears the default, and an
 * editor whose macro panel types into the text field. Making a remark the default also copies its
 * text into the firm's settings, in the same transaction as the marks.
 */
#include "core/invoice_remarks.h"

#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"

namespace sp {
namespace {

void unmark(const Row& remark) {
    update(remark, [](Row& row) { row[fakturao::DOMYSLNY] = false; });
}

void makeDefault(const Row& remark) {
    // Without it, a failure halfway could leave no default at all, or a firm text that is not the
    // marked remark's.
    Transaction transaction;
    for (const Row& other : from(fakturao::table).where(fakturao::DOMYSLNY == true).all()) unmark(other);
    // Follows the loop, which would otherwise take this mark off again.
    const Row marked = update(remark, [](Row& row) { row[fakturao::DOMYSLNY] = true; });
    changeFirm([&](CompanySettings& firm) { firm.uwagiDoFaktur = text::trim(marked[fakturao::OPIS]); });
    transaction.commit();
}

}  // namespace

EdycjaUwagFaktur::EdycjaUwagFaktur(const Row& remark)
    : OknoEdycji(remark.id() == 0 ? "Nowe uwagi do faktury" : "Edycja uwagi do faktury", remark) {}

void EdycjaUwagFaktur::TworzPola() {
    setSize({500, 400});
    form().place(bind(tekst_, fakturao::OPIS), {10, 210, 480, 180}).setLabel("Uwagi do faktury");
    form().place(makra_, {10, 50, PoleMakrFaktury::size.width, PoleMakrFaktury::size.height});
}

bool EdycjaUwagFaktur::PolaWypelnione() {
    return !tekst_.brakWartosci() || nieprawidlowePole("Pole uwag do faktury nie zostało wypełnione", tekst_);
}

void EdycjaUwagFaktur::ZapiszZmiany(Row& remark) {
    OknoEdycji::ZapiszZmiany(remark);
    // Cut from the text that the call above has put into the row; the list sorts by this short
    // form.
    remark[fakturao::OPIS_SKR] = text::left(remark[fakturao::OPIS], fakturao::OPIS_SKR.width);
}

PlanUwagFaktur::PlanUwagFaktur() : DictionaryList("Uwagi do faktur", fakturao::table) {}

bool PlanUwagFaktur::init() {
    setUp({{"Domyślne", 3, fakturao::DOMYSLNY},
           {"Uwagi do faktury", 67, fakturao::OPIS, {.order = {fakturao::OPIS_SKR}}}},
          Button{"Ustaw", Icon::Mark, Key::F5, przegladarka_.onCurrent([this](const Row& remark) { ustaw(remark); })});
    return true;
}

std::shared_ptr<OknoEdycji> PlanUwagFaktur::openEditor(const Row& remark) {
    return open<EdycjaUwagFaktur>(remark);
}

void PlanUwagFaktur::ustaw(const Row& remark) {
    if (remark[fakturao::DOMYSLNY]) {
        if (pytanie("Czy chcesz usunąć zaznaczenie uwag jako domyślnych?")) unmark(remark);
    } else if (pytanie("Czy chcesz ustawić uwagi jako domyślne?")) {
        makeDefault(remark);
    }
    // Refreshes more than the chosen row, because the former default may have lost its mark.
    przegladarka_.refreshAll();
}

void PlanUwagFaktur::usun(const Row& remark) {
    if (pytanie("Czy jesteś pewien, że chcesz usunąć uwagi do faktury?")) remove(remark);
}

}  // namespace sp
