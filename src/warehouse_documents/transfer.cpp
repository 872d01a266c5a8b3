#include "warehouse_documents/transfer.h"

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "platform/files/file.h"
#include "platform/ui/dialogs.h"
#include "warehouse_documents/transfer_file.h"
#include "warehouse_documents/transfer_window.h"

namespace sp {
namespace {

FileChoice transferFiles(std::string title, std::string proposedName = {}) {
    return {
        .title = std::move(title),
        .filters = {"Dokument przesunięcia międzyspichrzowego (*.mm)", "Wszystkie pliki (*)"},
        .proposedName = std::move(proposedName),
        .confirmOverwrite = false,
    };
}

}  // namespace

std::optional<DokumentMM> DokumentMM::importuj(const DocumentKey& key) {
    if (key.symbol != "MM-") return std::nullopt;
    const std::optional<Row> header = findHeader(key);
    if (!header) return std::nullopt;

    DokumentMM transfer{
        .key = key, .cKontrahent = (*header)[obrotyd::NAZWA_SKR], .dDataDokumentu = (*header)[obrotyd::DATA_DOK]};
    for (const Row& row : linesOf(key).all()) {
        const GoodsKey goods = GoodsKey::of(row);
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
