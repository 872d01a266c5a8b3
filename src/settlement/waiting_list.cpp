/*
 * Lists the open folder's documents that are flagged for invoicing and have no invoice number yet,
 * coloured by how long they have waited. The user narrows the list with the filter's criteria, and
 * `fakturuj` passes the chosen document on to the invoicing dialog, with a callback that refreshes
 * the grid.
 */
#include "settlement/waiting_list.h"

#include "data/settings.h"
#include "navigation/documents.h"
#include "registers/columns.h"
#include "registers/criteria.h"

namespace sp {
namespace {

using namespace obrotyd;

constexpr int daysToInvoice = 7;
constexpr Color overdue{217, 83, 79};
constexpr Color dueToday{240, 173, 78};

RowColors colorsByAge(const Row& header) {
    // A document of 3 May has its deadline on 10 May: it is plain up to the 9th, `dueToday` on the
    // 10th and `overdue` from the 11th.
    const Date deadline = header[DATA_DOK] + daysToInvoice;
    if (deadline > today()) return {};
    return {.background = deadline == today() ? dueToday : overdue};
}

// Disabled, so it shows the accounting year that the list is bound to without letting the user
// change it.
struct ShownYear : PoleObrotowe {
    ShownYear() : PoleObrotowe(1990, 2100) { disable(); }
};

void addCriteria(QueryFilter& filter) {
    filter.add<ShownYear>("Rok", [](int year) { return ROK == year; }, {RokKsiegowy()});
    criteria::symbol(filter, {"KPZ", "KRR", "KWZ", "PZ", "RR", "WZ", "WZ+"});
    criteria::customer(filter);
    filter.addPeriod("Data dokumentu", DATA_DOK, pierwszyDzienRoku(RokKsiegowy()), today());
}

}  // namespace

PlanFakturowania::PlanFakturowania() : PlanDokumentow("Fakturowanie dokumentów spichrzowych", {580, 500}) {}

Condition PlanFakturowania::listed() const {
    return ofOpenFolder() && FAKTURA == "" && (LFAKT == true || LFAKT_SF == true);
}

bool PlanFakturowania::init() {
    addCriteria(filtr_);
    przegladarka_.setColumns(columns::joined({
        {columns::documentNumber(), columns::documentDate(), columns::customer(), columns::taxNumber()},
        columns::values(WARTOSC_D),
    }));
    if (!Opcje().tabelaBezKoloru) przegladarka_.colorBlock = colorsByAge;
    addButtons({
        previewButton(),
        {"Fakturuj", Icon::Invoice, Key::F4, przegladarka_.onCurrent([this](const Row& row) { fakturuj(row); })},
        filterButton(),
        searchButton(),
    });
    startAtEnd();
    return true;
}

void PlanFakturowania::fakturuj(const Row& header) {
    // Once invoiced, the document no longer meets `listed`, so the refresh takes it off the grid.
    navigation::invoiceDocument(DocumentKey::of(header), guarded([this] { przegladarka_.refreshAll(); }));
}

}  // namespace sp
