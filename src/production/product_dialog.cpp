/*
 * Edits one product line of a production document: its name, its description and the quantity
 * made. init locks the product's stock before it reads the rows, so the figures shown belong to
 * the locked state. OK runs zapisane checks in order: a name, a quantity not below what has
 * already left the warehouse, and enough of the substrates; then the stock moves. Cancelling
 * discards a line that never got a quantity.
 */
#include "production/product_dialog.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "production/product_lines.h"
#include "stock/stock_transaction.h"
#include "suite/business/prices.h"

namespace sp {
namespace {

// Two columns of labels and fields; the numbers are horizontal positions within the window's width
// of 570.
constexpr int leftLabels = 10;
constexpr int leftFields = 120;
constexpr int rightLabels = 290;
constexpr int rightFields = 410;
constexpr int fieldWidth = 150;

std::string shortageText(const Shortage& shortage) {
    return "Ze względu na zbyt małą ilość towaru " + text::trim(shortage.substrate.index) + " w spichrzie " +
           text::trim(shortage.substrate.warehouse) +
           ", który wchodzi w skład produktu, można wyprodukować conajwyżej " + shortage.possible.fixed(2) +
           " jm. produktu.";
}

}  // namespace

EdycjaProdukcji::EdycjaProdukcji(Row productLine)
    : OknoModalne("Podaj ilość wyprodukowanego produktu", {570, 290}), line_(std::move(productLine)) {}

bool EdycjaProdukcji::init() {
    try {
        // The lock comes before the reads below; the other way round, the stock could change
        // between reading and locking.
        section_ = lockStock(GoodsKey::of(line_));
    } catch (const LockRefused& refusal) {
        // The line is already in the document with a quantity that may be 0. As the window won't
        // open, such a line has to go here.
        discardIfUnproduced(line_);
        return niepowodzenie(refusal.what());
    }
    const std::optional<Row> header = findHeader(DocumentKey::of(line_));
    const std::optional<Row> line = reread(line_);
    const std::optional<Row> goods = findGoods(GoodsKey::of(line_));
    if (!header || !line || !goods) return false;
    // From here on the stored line replaces the copy given to the constructor.
    line_ = *line;
    unit_ = text::trim((*goods)[towar::JM]);

    placeDescription(*goods);
    placeFigures(*goods, (*header)[obrotyd::NAZWA_SKR]);
    addOkCancel([this] { zmienWartosci(); });
    ilosc_.setInputFocus();
    return true;
}

void EdycjaProdukcji::placeDescription(const Row& goods) {
    const auto show = [this](FormColumn& column, std::string_view label, const std::string& value) {
        auto& field = column.add(label, form().make<PoleTekstowe>(width::index), fieldWidth);
        field.ustawDana(value);
        field.disable();
    };
    FormColumn left = form().column({leftLabels, 260}, leftFields);
    show(left, "Spichrz", line_[line::SPICHRZ]);
    show(left, "Indeks", line_[line::INDEX]);
    // The name runs on to the right edge of the second column: 410 + 150 - 120 gives a width of
    // 440.
    left.add("Nazwa", nazwa_, rightFields + fieldWidth - leftFields).wymagane();
    nazwa_.ustawDana(line_[line::NAZWA]);
    nazwa_.ustawOpis(line_[line::OPIS]);
    show(left, "Jednostka miary", unit_);
    show(left, "Typ", goods[towar::TOWAR] ? "Towar" : "Usługa");
    left.add("Stawka VAT", form().make<PoleZwijane>(std::vector<std::string>{"Zwolnione"}), fieldWidth).disable();

    FormColumn right = form().column({rightLabels, 260}, rightFields);
    // The line's own symbol wins; the goods register fills in when the line has none.
    show(right, "Symbol PKWiU/PKOB", text::blank(line_[line::SWW]) ? goods[towar::SWW] : line_[line::SWW]);
    show(right, "EAN-13", goods[towar::EAN13]);
}

void EdycjaProdukcji::placeFigures(const Row& goods, const std::string& customer) {
    FormColumn column = form().column({rightLabels, 170}, rightFields);
    const auto show = [&](std::string_view label, const AmountFormat& format, Decimal value) {
        auto& field = column.add(label, form().make<PoleZlotowki>(format), fieldWidth);
        field.ustawDana(value);
        field.disable();
    };
    const AmountFormat price{.decimals = settings().SpichrzIMPP, .unit = "zł"};
    if (KontrolaUzytkownikow::dostep(KontrolaUzytkownikow::salePrice)) {
        show("Cena sprzedaży", price, FunkcjeSpichrzu::preferowanaCenaCached(customer, std::nullopt, goods));
    } else {
        // Leaves the row empty, so the figures below keep their places for a user who may not see
        // the sale price.
        column.skip();
    }
    show("Koszt produkcji j.m.", price, line_[obrotyt::CENA_RZ]);
    show("Narzut", {.digits = 3, .unit = "%"}, goods[towar::MARZA]);

    const int decimals = quantityDecimals(unit_);
    // The stock takes the finer of the unit's and the setting's decimals: 0 and 3 give 3. The
    // quantity keeps to the unit's own.
    stan_.ustaw({.decimals = std::max(decimals, settings().ProdukcjaIMPP), .unit = "jm."});
    // With 12 in stock and 5 from this line, 7 are shown.
    stan_.ustawDana(goods[towar::STAN] - line_[line::ILOSC]);
    column.add("Stan spichrzowy", stan_, fieldWidth).disable();
    ilosc_.ustaw({.decimals = decimals, .unit = "jm."});
    ilosc_.ustawDana(line_[line::ILOSC]);
    column.add("Ilość", ilosc_, fieldWidth);
}

bool EdycjaProdukcji::quantityCoversWhatHasLeft() {
    // If the stock is 3 and this line made 10, the field holds -7: seven of the ten have left, so
    // the quantity may drop to 7 but no lower. With a positive stock the limit is negative.
    const Decimal least = -stan_.pobierzDana();
    return ilosc_.pobierzDana() >= least ||
           nieprawidlowePole("Ilość wybranego towaru można jedynie zmienić do " +
                                 least.fixed(settings().ProdukcjaIMPP) + (unit_.empty() ? "" : " " + unit_) + ".",
                             ilosc_);
}

void EdycjaProdukcji::zmienWartosci() {
    if (nazwa_.brakWartosci()) {
        nieprawidlowePole("Proszę wypełnić pole nazwy towaru", nazwa_);
        return;
    }
    if (!quantityCoversWhatHasLeft()) return;

    const Decimal quantity = ilosc_.pobierzDana();
    std::optional<Shortage> shortage;
    {
        // The block bounds the substrates' locks: they are held from the shortage check through
        // the stock move, so the supply can't change in between, and are released before a message
        // waits for the user. The lines are read afresh because the move is worked out from their
        // stored quantities.
        const ProductLines lines = readProduct(line_);
        const std::vector<GoodsLock> sections = lockStockOf(lines.substrates);
        shortage = findShortage(lines, quantity);
        if (!shortage) setProducedQuantity(lines, quantity);
    }
    if (!shortage) return destroy();
    nieprawidlowePole(shortageText(*shortage), ilosc_);
}

void EdycjaProdukcji::anuluj() {
    if (closed()) return;
    destroy();
    // The stored row decides: a line with a quantity stays in the document, one at 0 goes with its
    // substrates.
    discardIfUnproduced(line_);
}

}  // namespace sp
