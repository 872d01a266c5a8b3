/*
 * Provides the steps for making a new document from an open order or offer. deriveFrom asks for
 * the year and a confirmation and calls `make`; the other functions supply what such a step needs:
 * the lines that can be carried over, the customer's data, a pro-forma draft and the closing
 * message. Nothing here writes to the source.
 */
#include "orders/derived_documents.h"

#include "conversion/target_year.h"
#include "data/lookups.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "suite/business/customer_data.h"
#include "suite/registers/year_chooser.h"

namespace sp {

std::string numberAndCustomer(const DocumentKey& key, const std::optional<Row>& header) {
    // Without a header the customer's name stays blank, so a message can still name a deleted
    // document.
    return key.fullNumber() + " dla kontrahenta " + (header ? text::trim((*header)[header::NAZWA_SKR]) : "");
}

std::optional<Row> openSource(const DocumentKey& source) {
    std::optional<Row> header = findHeader(source);
    if (header && !(*header)[header::ZREALIZ]) return header;
    const std::string name = numberAndCustomer(source, header);
    niepowodzenie(source.symbol.in(symbols::offers) ? "Oferta " + name + " została już zrealizowana."
                                                    : "Zamówienie " + name + " zostało już zrealizowane.");
    return std::nullopt;
}

void deriveFrom(const DocumentKey& source, std::string question, std::function<void(const Row&, int)> make) {
    // The captures are copies or moved values, because the caller's variables may be gone when the
    // year is chosen.
    DaneRoczne::WybierzRok([source, question = std::move(question), make = std::move(make)](int year) {
        // Checked before the question, so that it is not asked in vain, and again after it, since
        // another workstation may realise the source while the question waits.
        if (!openSource(source) || !pytanie(question)) return;
        if (const std::optional<Row> header = openSource(source)) make(*header, year);
    });
}

CarriedLines::CarriedLines(const DocumentKey& source) {
    // Each line goes to exactly one list, and both keep the source's order.
    for (DraftLine& line : draftLinesOf(source)) (findGoods(line.goods) ? lines : skipped).push_back(std::move(line));
}

void takeCustomer(const Row& source, Row& header) {
    // The name must be copied first: wstawDane gets nothing but the header to find the customer
    // by.
    header.copy(source, {header::NAZWA_SKR, header::NIP, header::NIP_KOD});
    const std::string& customer = source[header::NAZWA_SKR];
    // A customer no longer in the register is treated like a one-off one, as there is no present
    // data to take.
    if (findCustomer(customer) && !Kontrahent::czyIncydentalny(customer)) {
        Kontrahent::wstawDane(header);
    } else {
        Kontrahent::wklej(Kontrahent::kopiuj(source), header);
    }
}

DocumentDraft proFormaDraft(const Row& source, int year) {
    using namespace obrotyd;
    Row invoice = headerFrom(source);
    takeCustomer(source, invoice);
    invoice[LFAKT] = true;
    invoice[DATA_DOK] = invoice[DATA_FAKT] = invoice[DATA_DOST] = todayIn(year);
    return {.header = std::move(invoice), .number = numberAsProForma};
}

bool wantsToOpen(const DocumentKey& made, const CarriedLines& carried) {
    if (!carried.skipped.empty()) {
        std::string notice =
            "W dokumencie " + made.fullNumber() + " pominięto pozycje, których nie ma już w kartotece towarów:";
        // One row of text for each skipped line; a line without a name still shows its index and
        // warehouse.
        for (const DraftLine& line : carried.skipped) {
            notice += "\n" + line.goods.index + " (spichrz " + line.goods.warehouse + ") " + line.name.value_or("");
        }
        powiadomienie(notice);
    }
    return pytanie("Czy chcesz teraz otworzyć utworzony dokument " + made.fullNumber() + "?");
}

}  // namespace sp
