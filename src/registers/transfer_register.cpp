/*
 * Lists transfers between warehouses and moves an MM- on to the receiving side. A transfer is
 * obtained either from the stored document on the current row or through DokumentMM::wczytaj, and
 * is then passed to eksportuj or written out with zapisz. Both actions on the current row share
 * outgoingTransfer, which checks the row and reports a refusal itself.
 */
#include "registers/transfer_register.h"

#include "platform/ui/dialogs.h"
#include "registers/columns.h"
#include "registers/criteria.h"
#include "warehouse_documents/document_window.h"
#include "warehouse_documents/transfer.h"

namespace sp {
namespace {

using namespace obrotyd;

constexpr SymbolGroup offeredSymbols{"MM+", "MM-"};

/// Nothing, after a message, unless the header is that of an MM- with lines.
std::optional<DokumentMM> outgoingTransfer(const std::optional<Row>& header, std::string_view refusal) {
    // The test for a missing header comes first because the symbol is read through it. With an
    // empty list the user gets the same refusal as for an MM+.
    if (!header || (*header)[SYMBOL] != "MM-") {
        niepowodzenie(refusal);
        return std::nullopt;
    }
    const DocumentKey key = DocumentKey::of(*header);
    std::optional<DokumentMM> transfer = DokumentMM::importuj(key);
    if (!transfer) niepowodzenie("Nie można odczytać pozycji dokumentu " + key.fullNumber());
    return transfer;
}

// The symbol is set only if a window was really opened.
void nowy() {
    if (const auto entry = open<NowyDokumentSpichrzu>()) entry->ustawSymbol("MM-");
}

// Ends in the same eksportuj call as utworzMMPlus; only the source of the transfer differs.
void importujMMMinus() {
    if (const auto transfer = DokumentMM::wczytaj()) transfer->eksportuj();
}

}  // namespace

PlanPrzesuniec::PlanPrzesuniec() : PlanDokumentow("Zestawienie przesunięć międzyspichrzowych", {750, 500}) {}

Condition PlanPrzesuniec::listed() const {
    return ofAccountingYear() && oneOf(SYMBOL, symbols::transfers);
}

bool PlanPrzesuniec::init() {
    criteria::symbol(filtr_, offeredSymbols);
    criteria::customer(filtr_);
    criteria::period(filtr_, "Data dokumentu", DATA_DOK);
    przegladarka_.setColumns({
        columns::documentNumber(),
        columns::documentDate(),
        columns::customer(),
        columns::taxNumber(),
        columns::value("Wartość\ndokumentu", WARTOSC_D),
    });
    addButtons({
        {"Nowy", Icon::New, Key::F2, nowy},
        previewButton(),
        {"Edytuj", Icon::Edit, Key::F4, onDocument(Edytuj)},
        {"Utwórz MM+", Icon::Warehouse, Key::None, [this] { utworzMMPlus(); }},
        {"Importuj MM-", Icon::Import, Key::None, importujMMMinus},
        {"Eksportuj MM-", Icon::Export, Key::None, [this] { eksportujMMMinus(); }},
        printButton(),
        filterButton(),
        searchButton(),
    });
    ramka().rozmiesc(5);
    startAtEnd();
    return true;
}

// An empty result needs no message here, since outgoingTransfer has already shown one.
void PlanPrzesuniec::utworzMMPlus() {
    const auto transfer =
        outgoingTransfer(przegladarka_.current(), "Dokument MM+ można jedynie utworzyć na podstawie dokumentu MM-");
    if (transfer) transfer->eksportuj();
}

void PlanPrzesuniec::eksportujMMMinus() {
    const auto transfer =
        outgoingTransfer(przegladarka_.current(), "Dozwolone jest jedynie eksportowanie dokumentów MM-");
    if (transfer) transfer->zapisz();
}

}  // namespace sp
