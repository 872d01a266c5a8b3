/*
 * Takes a row that names a document to the matching records of the ledger. A search by key first
 * fetches the header and then goes the same way as a search by row. The number of records found
 * decides between an error message, the record itself and a modal list to choose from.
 */
#include "posting/ledger_record_search.h"

#include "data/document_tables.h"
#include "data/lookups.h"
#include "navigation/documents.h"
#include "suite/business/document_texts.h"
#include "suite/ledger/entry.h"

namespace sp {
namespace {

class RecordChoice : public OknoModalne {
public:
    explicit RecordChoice(std::vector<Row> records) : OknoModalne("Wybierz dokument księgowy", {700, 480}) {
        using namespace ledger_record;
        grid_.setColumns({{"Konto\nksięgowe", 8, KONTO},
                          {"Kontrahent", 25, NAZWA_SKR},
                          {"Numer\ndokumentu", 30, NUMER_DOK},
                          {"Data\ndokumentu", 10, DATA},
                          {"Brutto", 13, BRUTTO}});
        grid_.setRows(std::move(records));
    }

private:
    bool init() override {
        form().place(grid_, {10, 45, 680, 420}).setInputFocus();
        // One handler serves both a choice in the grid and the OK button.
        grid_.itemSelected = grid_.onCurrent([this](const Row& record) {
            destroy();
            WyszukajDokument::pokaz(record);
        });
        addOkCancel(grid_.itemSelected);
        return true;
    }

    Przegladarka<Row> grid_;
};

}  // namespace

bool WyszukajDokumentKsiegowy::wyszukaj(const Row& row) {
    // Only a header can tell that it is not posted yet; other rows go straight to the search.
    const bool isHeader = row.table().has(obrotyd::STAN) && row.table().has(obrotyd::FAKTURA);
    if (isHeader && row[obrotyd::STAN] == posting_state::notPosted) {
        return niepowodzenie("Dokument nie został jeszcze zaksięgowany");
    }
    // A header is searched under its invoice number and its own, since an entry bears the
    // document's number when there is no invoice.
    std::vector<Row> records = WyszukajDokument::wyszukajDokumentKsiegowy(
        isHeader ? std::vector{row[obrotyd::FAKTURA], FunkcjeSpichrzu::numerDokumentu(row)}
                 : std::vector{row[ledger_record::NUMER_DOK]});
    if (records.empty()) return niepowodzenie("Nie można odnaleźć powiązanego dokumentu księgowego.");
    if (records.size() == 1) {
        WyszukajDokument::pokaz(records.front());
    } else {
        wybierz(std::move(records));
    }
    // True means that records were found; the user may still leave the list without choosing.
    return true;
}

void WyszukajDokumentKsiegowy::wybierz(std::vector<Row> records) {
    open<RecordChoice>(std::move(records));
}

void navigation::findLedgerRecord(const DocumentKey& key) {
    WyszukajDokumentKsiegowy::wyszukaj(requireHeader(key));
}

}  // namespace sp
