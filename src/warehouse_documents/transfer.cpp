/*
 * Takes a warehouse transfer through its whole journey. It is built from a stored MM- or read from
 * a file, can be saved to a file, and is handed as a copy to the receiving window. That window
 * calls receiveAs, which stores the MM+ with its lines, stock and any goods the target warehouse
 * lacks. The XML itself is left to transfer_file; here the user is asked for paths and told the
 * outcome.
 */
#include "warehouse_documents/transfer.h"

#include <algorithm>
#include <iterator>

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "entry/line_insertion.h"
#include "platform/files/file.h"
#include "platform/ui/dialogs.h"
#include "platform/values/failure.h"
#include "stock/stock_transaction.h"
#include "suite/business/document_values.h"
#include "warehouse_documents/transfer_file.h"
#include "warehouse_documents/transfer_window.h"

namespace sp {
namespace {

using Line = DokumentMM::Line;

// Goods already in the warehouse are left as they are; the name, unit, price and VAT code of the
// line serve only to create a missing item.
void addMissingGoods(const GoodsKey& goods, const Line& line) {
    if (findGoods(goods)) return;
    Row item(towar::table);
    goods.writeTo(item);
    item[towar::NAZWA] = line.name;
    item[towar::JM] = line.unit;
    item[towar::CENA] = line.price;
    item[towar::TOWAR] = true;
    item[towar::STAWKAVAT] = line.vatCode;
    append(std::move(item));
}

// The goods are added first, since the new line refers to them. The receipt itself is always VAT
// exempt: a line with code 22 passes that code to a newly created item, not to the MM+.
void receiveLine(const DocumentKey& document, const GoodsKey& goods, const Line& line) {
    addMissingGoods(goods, line);
    TransakcjaTowaru receipt(WstawTowar(document).wstawOrThrow(goods));
    receipt.stawkaVAT = vat_code::exempt;
    receipt.cenaZakupu = line.price;
    receipt.ilosc = line.quantity;
    try {
        receipt.wykonajOrThrow(TransakcjaTowaru::EmptyLine::Remove);
    } catch (const LockRefused& refusal) {
        throw LockRefused("Nie można przyjąć towaru \"" + goods.index + "\". " + refusal.what());
    }
}

void receive(const Row& header, const std::string& warehouse, const std::vector<Line>& lines) {
    const DocumentKey key = DocumentKey::of(header);
    std::vector<GoodsKey> goods;
    goods.reserve(lines.size());
    // Only the index is kept from the sender's key; the warehouse becomes the receiving one. The
    // list runs parallel to the lines, and the loop below pairs them by position.
    for (const Line& line : lines) goods.emplace_back(warehouse, line.goods.index);
    // Locks all the goods before the transaction begins. Being declared before it, the locks are
    // also released after it has ended, whether by commit or by an exception.
    const auto sections = lockStockOf(goods);

    OknoPostepu progress(std::ssize(lines), "Trwa generowanie dokumentu MM+");
    Transaction step;
    append(header);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        receiveLine(key, goods[i], lines[i]);
        progress.zrob();
    }
    // Needs every line in place, and belongs before the commit so that the document and its value
    // are stored together.
    FunkcjeSpichrzu::zapiszWartoscDokumentu(key);
    step.commit();
}

// The chooser's own overwrite question is off because zapisz asks one itself; with both, the user
// would answer twice.
FileChoice transferFiles(std::string title, std::string proposedName = {}) {
    return {
        .title = std::move(title),
        .filters = {"Dokument przesunięcia międzyspichrzowego (*.mm)", "Wszystkie pliki (*)"},
        .proposedName = std::move(proposedName),
        .confirmOverwrite = false,
    };
}

}  // namespace

void DokumentMM::receiveAs(const Row& header, const std::string& warehouse) const {
    // A line without a quantity moves nothing and would go again at once; a workstation that stopped between choosing
    // an item and giving its quantity leaves such lines. Of a transfer of nothing else, or of a file without lines,
    // the MM+ would keep only its header.
    std::vector<Line> moved;
    std::ranges::copy_if(aTowar, std::back_inserter(moved), [](const Line& line) { return !line.quantity.isZero(); });
    if (moved.empty()) {
        throw Failure("Żadna pozycja dokumentu MM- nie ma ilości. Nie ma czego przyjąć na spichrz.");
    }
    receive(header, warehouse, moved);
}

std::optional<DokumentMM> DokumentMM::importuj(const DocumentKey& key) {
    if (key.symbol != "MM-") return std::nullopt;
    const std::optional<Row> header = findHeader(key);
    if (!header) return std::nullopt;

    DokumentMM transfer{
        .key = key, .cKontrahent = (*header)[obrotyd::NAZWA_SKR], .dDataDokumentu = (*header)[obrotyd::DATA_DOK]};
    for (const Row& row : linesOf(key).all()) {
        const GoodsKey goods = GoodsKey::of(row);
        // The present VAT rate of the goods is preferred. If the item no longer exists, the rate
        // stored in the line is used.
        const std::optional<Row> item = findGoods(goods);
        transfer.aTowar.push_back({goods, row[line::NAZWA], row[line::JM], row[line::CENA], row[line::ILOSC],
                                   item ? (*item)[towar::STAWKAVAT] : row[line::STAWKAVAT]});
    }
    if (transfer.aTowar.empty()) return std::nullopt;
    return transfer;
}

void DokumentMM::eksportuj() const {
    open<PlanMM>(*this);
}

bool DokumentMM::zapisz() const {
    const auto path = chooseFileToSave(
        transferFiles("Zapisz dokument przesunięcia międzyspichrzowego jako...", transfer_file::proposedName(key)));
    if (!path) return false;
    // With an error code, exists() reports an unreachable path as absent instead of throwing. The
    // write is then attempted, and its failure reaches the user below.
    if (std::error_code unreachable;
        std::filesystem::exists(*path, unreachable) &&
        !pytanie("Podany plik : " + *path + " już istnieje. Czy jesteś pewien, że chcesz go zastąpić?")) {
        return false;
    }
    try {
        writeFile(*path, transfer_file::encode(*this));
    } catch (const Failure& failure) {
        return niepowodzenie("Wystąpił problem w trakcie zapisu do pliku " + *path + "\n\n" + failure.what());
    }
    powiadomienie("Dokument MM- został zapisany do pliku " + *path);
    return true;
}

std::optional<DokumentMM> DokumentMM::wczytaj() {
    const auto path = chooseFileToOpen(transferFiles("Otwórz dokument przesunięcia międzyspichrzowego z pliku..."));
    if (!path) return std::nullopt;
    // Reading and decoding share one handler, so missing rights and damaged content both end in
    // the same message, with the precise reason at its end.
    try {
        DokumentMM transfer = transfer_file::decode(readFile(*path));
        powiadomienie("Dokument MM- został odczytany z pliku " + *path);
        return transfer;
    } catch (const Failure& failure) {
        niepowodzenie("Wystąpił problem w trakcie odczytu z pliku " + *path +
                      ". Plik może być uszkodzony, być nieprawidłowego typu, bądź nie masz uprawnień do odczytywania "
                      "zawartości pliku.\n\n" +
                      failure.what());
        return std::nullopt;
    }
}

}  // namespace sp
