/*
 * Turns the rows of a counted sheet into stored documents that move the stock. The rows are first
 * sorted into drafts in memory, which also tell which warehouses to lock. Each draft then gets a
 * header, its lines are entered one by one through TransakcjaTowaru, and the header's totals are
 * stored after the last line. Refused lines are gathered for the caller, and the sheet is emptied
 * in the same transaction.
 */
#include "stocktaking/settlement.h"

#include <set>

#include "data/codes.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "data/stocktaking_tables.h"
#include "entry/line_insertion.h"
#include "numbering/numbering.h"
#include "platform/ui/dialogs.h"
#include "stock/stock_transaction.h"
#include "suite/business/customer_data.h"
#include "suite/business/document_values.h"
#include "suite/registers/customers.h"

namespace sp {
namespace {

struct Draft {
    Symbol symbol;
    std::vector<SettlementLine> lines;
};

/// The PW comes first, so that goods which only change their price are there when the RW takes them.
std::vector<Draft> differences(const Query& rows) {
    using namespace sheet;
    Draft surpluses{"PW"};
    Draft shortages{"RW"};
    for (const Row& row : rows.rows()) {
        // A quantity of 0 adds no line, so a row counted as booked at an unchanged price leaves no
        // trace in either draft.
        const auto add = [&](Draft& draft, Decimal price, Decimal quantity) {
            if (!quantity.isZero()) draft.lines.push_back({GoodsKey::of(row), price, quantity});
        };
        // A changed price moves the whole quantity: 10 booked at 5.00 and 8 counted at 6.00 give
        // an RW of 10 at 5.00 and a PW of 8 at 6.00. At an unchanged price only the difference
        // moves, here an RW of 2.
        if (row[CENA_S] != row[CENA]) {
            add(shortages, row[CENA], row[ILOSC]);
            add(surpluses, row[CENA_S], row[ILOSC_S]);
        } else {
            add(row[ILOSC_S] > row[ILOSC] ? surpluses : shortages, row[CENA], (row[ILOSC_S] - row[ILOSC]).abs());
        }
    }
    return {std::move(surpluses), std::move(shortages)};
}

std::vector<Draft> openingBalance(const Query& rows) {
    Draft counted{"BO"};
    for (const Row& row : rows.rows()) {
        // Rows counted as 0 are kept, unlike in differences, because a BO sets the stock and such
        // a line brings it to 0.
        counted.lines.push_back({GoodsKey::of(row), row[sheet::CENA_S], row[sheet::ILOSC_S]});
    }
    return {std::move(counted)};
}

std::vector<GoodsLock> lockWarehouses(const std::vector<Draft>& drafts) {
    // The set gives each warehouse one lock and a fixed order of locking, the same at each
    // workstation.
    std::set<std::string> codes;
    for (const Draft& draft : drafts) {
        for (const SettlementLine& line : draft.lines) codes.insert(line.goods.warehouse);
    }
    std::vector<GoodsLock> locks;
    locks.reserve(codes.size());
    for (const std::string& code : codes) locks.push_back(lockWarehouse(code));
    return locks;
}

Row appendHeader(const Symbol& symbol, Date date) {
    const int month = settings().PreferowanaNumeracja == 1 ? date.month() : 0;
    Row header(obrotyd::table);
    nextDocumentKey({.year = RokKsiegowy(), .symbol = symbol, .month = month}).writeTo(header);
    header[obrotyd::DATA_DOK] = date;
    header[obrotyd::NAZWA_SKR] = oFirma().nazwaSkrocona;
    header[obrotyd::STAN] = posting_state::notSubject;
    Kontrahent::wstawDane(header);
    return append(std::move(header));
}

/// A line that the stock check refuses stays on the document with no quantity.
bool enterLine(const DocumentKey& document, const SettlementLine& line, bool itemMetBefore) {
    const auto stored = WstawTowar(document).wstaw(line.goods);
    if (!stored) return false;
    TransakcjaTowaru move(*stored);
    move.stawkaVAT = vat_code::exempt;
    // Both prices are set because the kind of document decides which is used: cenaZakupu for a
    // receipt, cenaObrotu for other lines.
    move.cenaObrotu = move.cenaZakupu = line.price;
    move.ilosc = line.quantity;
    move.continuesOpeningBalance = itemMetBefore;
    return move.wykonaj(TransakcjaTowaru::EmptyLine::Keep) == TransakcjaTowaru::Outcome::Applied;
}

void utworzDokument(const Draft& draft, Date date, OknoPostepu& progress, StocktakingOutcome& outcome) {
    if (draft.lines.empty()) return;
    const Row header = appendHeader(draft.symbol, date);
    const DocumentKey key = DocumentKey::of(header);
    std::set<GoodsKey> entered;
    for (const SettlementLine& line : draft.lines) {
        // An item counts as met only once a line of it was applied. In a BO with rows of 3 and 4
        // for one item, the first sets the stock to 3 and the second adds 4, making 7.
        if (enterLine(key, line, entered.contains(line.goods))) {
            entered.insert(line.goods);
        } else {
            outcome.refused.push_back(line);
        }
        progress.zrob();
    }
    // Lines refused by the stock check are still stored, so a document made up of them is kept and
    // reported. The header goes only when it has no line at all.
    if (linesOf(key).exists()) {
        outcome.documents.push_back({key, FunkcjeSpichrzu::zapiszWartoscDokumentu(key).net});
    } else {
        remove(header);
    }
}

void upewnijSieZeJestKontrahent() {
    std::string name = oFirma().cKontrahentBrak;
    if (name.empty()) {
        name = PlanKlientowSpecjalnych::stworz(PlanKlientowSpecjalnych::nobody, "Brak");
        changeFirm([&](CompanySettings& firm) { firm.cKontrahentBrak = name; });
    }
    if (name.empty() || findCustomer(name)) return;
    Row customer(klient::table);
    customer[klient::NAZWA_SKR] = name;
    append(std::move(customer));
}

}  // namespace

StocktakingOutcome settleStocktaking(const Query& rows, SettlementForm form, Date date) {
    const std::vector<Draft> drafts = form == SettlementForm::Differences ? differences(rows) : openingBalance(rows);
    // Declared before the transaction, the locks are also released after it, so no other
    // workstation gets in before the commit.
    const std::vector<GoodsLock> warehouses = lockWarehouses(drafts);
    std::int64_t lines = 0;
    for (const Draft& draft : drafts) lines += std::ssize(draft.lines);
    OknoPostepu progress(lines, "Trwa rozliczanie inwentaryzacji");

    StocktakingOutcome outcome;
    Transaction step;
    for (const Draft& draft : drafts) utworzDokument(draft, date, progress, outcome);
    // Empties the whole table, whatever filter the query carries. Refused lines go too, and remain
    // only in the outcome.
    removeAll(from(rows.table()));
    upewnijSieZeJestKontrahent();
    step.commit();
    return outcome;
}

}  // namespace sp
