// Warehouse and production documents, orders, offers and envelopes.

#include "suite/printing/document_printouts.h"

#include <set>

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/printing/amounts.h"
#include "suite/printing/document_layout.h"

namespace sp::printing {
namespace {

using print::Align;
using print::Style;

// Turns a stored document into pages ready to print: warehouse and production documents, orders
// and offers, and envelopes. The symbol of the document selects its title, the roles of the two
// parties and the signature captions from one table, and settings decide which columns and sums
// appear. Except for the envelope, a printout is built by filling a DocumentLayout from top to
// bottom, so the order of the add calls is the order on paper. take() moves the finished section
// out of the layout and therefore has to come last.
struct DocumentKind {
    std::string name;
    std::string firmRole;
    /// Empty when the customer is not shown.
    std::string customerRole;
    std::vector<std::string> signatures;
};

// The table is built on the first call and lives until the program ends, so callers may hold on to
// the returned reference. The two shared caption lists are locals; the table keeps its own copies
// of them.
const DocumentKind& kindOf(const Symbol& symbol) {
    const std::vector<std::string> issue = {"Wystawił", "Wydał", "Odebrał"};
    const std::vector<std::string> receipt = {"Wystawił", "Dostarczył", "Przyjął"};
    static const DocumentKind other{"Dokument", "Wystawca", "Kontrahent", {"Wystawił"}};
    static const std::map<Symbol, DocumentKind> kinds = {
        {"WZ", {"Wydanie zewnętrzne", "Wydający", "Odbiorca", issue}},
        {"WZ+", {"Wydanie zewnętrzne zbiorcze", "Wydający", "Odbiorca", issue}},
        {"KWZ", {"Korekta wydania", "Wydający", "Odbiorca", issue}},
        {"PZ", {"Przyjęcie zewnętrzne", "Przyjmujący", "Dostawca", receipt}},
        {"KPZ", {"Korekta przyjęcia", "Przyjmujący", "Dostawca", receipt}},
        {"RR", {"Przyjęcie od rolnika", "Przyjmujący", "Dostawca", receipt}},
        {"KRR", {"Korekta przyjęcia od rolnika", "Przyjmujący", "Dostawca", receipt}},
        {"RW", {"Rozchód wewnętrzny", "Firma", "Odbiorca", issue}},
        {"PW", {"Przyjęcie wewnętrzne", "Firma", "Dostawca", receipt}},
        {"MM-", {"Przesunięcie – wydanie", "Firma", "Odbiorca", issue}},
        {"MM+", {"Przesunięcie – przyjęcie", "Firma", "Dostawca", receipt}},
        {"BO", {"Bilans otwarcia", "Firma", "", {"Wystawił", "Zatwierdził"}}},
        {"PR", {"Produkcja", "Firma", "Kontrahent", {"Wystawił", "Wydał surowce", "Przyjął produkty"}}},
        {"ZO", {"Zamówienie odbiorcy", "Dostawca", "Zamawiający", {"Przyjmujący zamówienie", "Zamawiający"}}},
        {"ZD", {"Zamówienie do dostawcy", "Zamawiający", "Dostawca", {"Zamawiający"}}},
        {"OF", {"Oferta", "Oferent", "Adresat", {"Sporządził"}}},
    };
    const auto kind = kinds.find(symbol);
    // A symbol without an entry still prints, titled "Dokument", with the customer as "Kontrahent"
    // and a single signature.
    return kind == kinds.end() ? other : kind->second;
}

// Gathers the distinct codes. Substrates count too, so a production that takes raw materials from
// a second warehouse yields two codes even if its products all go to one. A document without lines
// yields an empty set.
std::set<std::string> warehousesOf(const StoredDocument& document) {
    std::set<std::string> codes;
    for (const Line& line : document.lines) codes.insert(line.goods.warehouse);
    for (const Line& line : document.substrates) codes.insert(line.goods.warehouse);
    return codes;
}

// Falls back to the bare code when the warehouse is not found or has no description.
std::string warehouseName(const std::string& code) {
    const auto warehouse = findWarehouse(code);
    return warehouse && !(*warehouse)[spichrz::OPIS].empty() ? code + " – " + (*warehouse)[spichrz::OPIS] : code;
}

// Sums unit weight times quantity: 4 pieces of 1.5 kg and 10 of 0.2 kg give 8 kg. A line whose
// goods are not found adds nothing.
Decimal weightOf(const StoredDocument& document) {
    Decimal weight;
    for (const Line& line : document.lines) {
        if (const auto goods = findGoods(line.goods)) weight += (*goods)[towar::WAGA] * line.quantity;
    }
    return weight;
}

print::Text closingLine(const std::string& label, const std::string& figure) {
    return {label + ": " + figure, Style::Heading, Align::Right};
}

// The columns are taken by value, so the production's own number of decimals replaces the caller's
// here without touching the original. The signature must match that of addMovement, because
// warehousePrintout picks one of the two in a single expression.
void addProduction(DocumentLayout& layout, const StoredDocument& document, LineColumns columns) {
    columns.quantityDecimals = settings().ProdukcjaIMPP_Wydruk;
    layout.add(linesTable(document, document.lines, columns, "Produkty"));
    if (!document.substrates.empty()) layout.add(linesTable(document, document.substrates, columns, "Zużyte surowce"));
}

void addMovement(DocumentLayout& layout, const StoredDocument& document, LineColumns columns) {
    const SpichrzUstawieniaWydrukow options = settings().SpiDrukUstawieniaBiezace;
    const Symbol& symbol = document.key.symbol;
    const bool delivery = symbol.in({"WZ", "WZ+"});
    const bool internal = symbol.in({"RW", "PW", "MM-", "MM+", "BO"});
    // The setting can hide prices on WZ and WZ+ only; the other symbols keep them.
    columns.prices = !delivery || settings().NaWZDrukujCeny;
    columns.gross = options.lRWPWDrukujBrutto && symbol.in({"RW", "PW"});
    // Reads columns.gross, so it must follow the line that sets it. Internal documents mention the
    // rate only if gross amounts are in play; the others do when the firm is a VAT payer or the
    // document carries VAT anyway.
    columns.rate =
        internal ? columns.gross || document.grossPrices() : !document.totals.vat.isZero() || oFirma().CzyWVAT;
    layout.addDocumentLines(columns);

    // Priced lines end in one of two ways: a table of sums per rate, or a single net total when no
    // rate is shown. Without prices there is neither, so no value slips onto a WZ that hides them.
    if (columns.prices && columns.rate) {
        layout.addSums(true);
    } else if (columns.prices) {
        layout.add(closingLine(symbol.isCorrection() ? "Różnica" : "Razem", document.money(document.totals.net)));
    }
    if (symbol.in(symbols::supplierReceipts) && options.lPZDrukujWartoscWZlotowkach) layout.addSumsInZloty(false);
    // Does not depend on the prices: a WZ without them can still state its weight.
    if (delivery && options.lDrukujLacznaWageNaWZ) {
        layout.add(closingLine("Łączna waga", quantityText(weightOf(document), towar::WAGA.decimals) + " kg"));
    }
}

}  // namespace

std::string documentTitle(const StoredDocument& document) {
    return kindOf(document.key.symbol).name + " " + document.number();
}

Printout warehousePrintout(const StoredDocument& document) {
    const Row& header = document.header;
    const Symbol& symbol = document.key.symbol;
    const DocumentKind& kind = kindOf(symbol);
    const std::set<std::string> warehouses = warehousesOf(document);
    // Set only for a correction; its key supplies the subtitle that names the corrected document.
    const auto corrected = DocumentKey::correctedBy(header);

    DocumentLayout layout(document, documentTitle(document),
                          {corrected ? "do dokumentu " + shortNumber(*corrected) : ""},
                          {{"Data dokumentu", header[obrotyd::DATA_DOK].toString()},
                           {"Data dostawy", header[obrotyd::DATA_DOST].toString()},
                           {"Spichrz", warehouses.size() == 1 ? warehouseName(*warehouses.begin()) : ""},
                           {header[obrotyd::LPARA] ? "Paragon" : "Faktura", header[obrotyd::FAKTURA]},
                           {"Zamówienie kontrahenta", header[obrotyd::NR_ZAM_K]},
                           {"Transport", header[obrotyd::TRANSPORT]},
                           {"Waluta", document.foreignCurrency()}});
    layout.addParties(kind.firmRole, kind.customerRole);
    // Complements the "Spichrz" fact above: one warehouse is named once at the top, while two or
    // more leave that fact empty and get a column in the lines instead.
    const LineColumns columns{.warehouse = warehouses.size() > 1, .quantityDecimals = settings().IloscIMPP_Wydruk};
    (symbol == "PR" ? addProduction : addMovement)(layout, document, columns);
    layout.addNotes();
    layout.addSignatures(kind.signatures);

    // Only customer issues follow the configured number of copies; the rest print once.
    const int copies = symbol.in(symbols::customerIssues) ? settings().SpiDrukUstawieniaBiezace.IloscDrukowanychWZ : 1;
    return {.title = documentTitle(document), .sections = {layout.take()}, .copies = copies};
}

Printout orderPrintout(const StoredDocument& document) {
    const SpichrzUstawieniaWydrukow options = settings().SpiDrukUstawieniaBiezace;
    const Row& row = document.header;
    const DocumentKind& kind = kindOf(document.key.symbol);
    const bool offer = document.key.symbol.in(symbols::offers);
    // A firm that is not a VAT payer still shows the VAT if the document has some.
    const bool showsVat = oFirma().CzyWVAT || !document.totals.vat.isZero();

    // Facts with an empty value are dropped, which is how an offer loses its form of payment.
    DocumentLayout layout(document, documentTitle(document), {},
                          {{"Data wystawienia", row[header::DATA_DOK].toString()},
                           {"Termin realizacji", row[header::TERMIN].toString()},
                           {offer ? "Zapytanie kontrahenta" : "Zamówienie kontrahenta", row[header::NR_ZAM_K]},
                           {"Forma płatności", offer ? "" : row[header::ZAPLATA]},
                           {"Waluta", document.foreignCurrency()}});
    layout.addParties(kind.firmRole, kind.customerRole);
    // One setting switches the net and gross columns together.
    layout.addDocumentLines({.discount = options.ZamowDrukujRabat,
                             .rate = showsVat,
                             .net = options.ZamowDrukujNettoIBrutto,
                             .gross = options.ZamowDrukujNettoIBrutto,
                             .quantityDecimals = settings().IloscIMPP_Wydruk});
    if (showsVat) layout.addSums(true);
    // Printed even when the table of sums above is left out, so the gross value is on the page
    // either way.
    layout.add(closingLine(offer ? "Wartość oferty" : "Wartość zamówienia", document.money(document.totals.gross)));
    // The advances are added up first, and the line appears only if their sum is not zero.
    if (const Decimal paid = advancesOf(document.key).sum(zaliczk::ZALICZKA); !paid.isZero()) {
        layout.add(print::Text{"Zaliczki: " + document.money(paid), Style::Normal, Align::Right});
    }
    layout.addNotes();
    layout.addSignatures(kind.signatures);
    return {documentTitle(document), {layout.take()}};
}

Printout envelopePrintout(const StoredDocument& document) {
    const auto address = [](const Party& party, Style style) {
        return print::Box{
            .lines = {{party.name, style}, {party.street, style}, {party.town, style}, {party.country, style}}};
    };
    // Each row holds two boxes, one of them empty: the firm comes first in the upper row, and the
    // customer second in the lower one, after the gap.
    const print::Section envelope{.blocks = {print::Boxes{{address(Party::firm(), Style::Normal), {}}}, print::Gap{28},
                                             print::Boxes{{{}, address(document.customer(), Style::Heading)}}},
                                  .fontSize = 10};
    return {"Koperta", {envelope}, print::Paper::Envelope};
}

}  // namespace sp::printing
