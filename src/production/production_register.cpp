/*
 * Lists the documents with the symbol PR from the accounting year, with filters by customer,
 * period and text in the goods. The sum buttons pass the grid's query on to a summary window, one
 * for products and one for substrates.
 */
#include "production/production_register.h"

#include "navigation/documents.h"
#include "platform/values/text.h"
#include "production/production_summary.h"
#include "registers/columns.h"
#include "registers/criteria.h"

namespace sp {
namespace {

/// The headers with a product or a substrate that has this text in its name or its index.
Condition ZawieraProdukt(const std::string& typed) {
    using namespace obrotyt;
    // Spaces around the typed text don't count, nor does letter case below.
    const std::string piece = text::trim(typed);
    const Condition named = contains(NAZWA, piece, LetterCase::Ignore) || contains(INDEX, piece, LetterCase::Ignore);
    // The text is looked for in the lines, and the document key carries the match over to their
    // headers. One matching line is enough.
    return linkedTo(from(table).where(SYMBOL == "PR" && named), byDocumentKey());
}

}  // namespace

PlanZestawieniaProdukcji::PlanZestawieniaProdukcji() : PlanDokumentow("Zestawienie dokumentów produkcji", {750, 500}) {}

Condition PlanZestawieniaProdukcji::listed() const {
    return ofAccountingYear() && obrotyd::SYMBOL == "PR";
}

bool PlanZestawieniaProdukcji::init() {
    criteria::customer(filtr_);
    criteria::period(filtr_, "Data dokumentu", obrotyd::DATA_DOK);
    filtr_.add<PoleTekstowe>("Zawiera towar", ZawieraProdukt, {}, 50);
    przegladarka_.setColumns({columns::documentNumber(), columns::documentDate(), columns::customer()});

    using Side = ProductionSummary::Side;
    // Makes a button's action for one side. The query is read when the button is pressed, not when
    // the window is built.
    const auto sumy = [this](Side side) {
        return [this, side] { open<ProductionSummary>(przegladarka_.query(), side); };
    };
    addButtons({
        {"Nowy", Icon::New, Key::F2, [] { navigation::openProduction({}); }},
        {"Edytuj", Icon::Edit, Key::F4, onDocument(Edytuj)},
        previewButton(),
        {"Sumy produktów", Icon::Sum, Key::None, sumy(Side::Products)},
        {"Sumy substratów", Icon::Sum, Key::None, sumy(Side::Substrates)},
        printButton(),
        filterButton(),
        searchButton(),
    });
    ramka().rozmiesc(4);
    startAtEnd();
    return true;
}

}  // namespace sp
