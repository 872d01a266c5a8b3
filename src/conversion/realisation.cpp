/*
 * Makes a new document out of a stored one or an internet order. Both forms of `realizuj` question
 * the user, gather the source's data in a `Realisation` and pass it to `carryOut`, which settles
 * the terms, enters the target year, fills in the draft, deducts advances and stores the result.
 * The draft of a stored source carries an action that marks this source as realised, or throws
 * when it differs from what the user confirmed.
 */
#include "conversion/realisation.h"

#include "conversion/advances.h"
#include "conversion/internet_order.h"
#include "conversion/issuing.h"
#include "conversion/stock_check.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "navigation/documents.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "suite/business/vat.h"
#include "suite/registers/year_chooser.h"

namespace sp {
namespace {

struct Wording {
    std::string name;
    /// What the user is asked to confirm.
    std::string action;
};

Wording wordingOf(const Symbol& source) {
    if (source.in(symbols::orders)) return {"Zamówienie", "zrealizować zamówienie"};
    if (source == "FP") return {"Faktura proforma", "wystawić dokument na podstawie fakturę proformę"};
    return {"Dokument", "zrealizować dokument"};
}

/// A realised order stays marked as reserving, though its reservations have gone with the goods.
bool reserves(const Row& source) {
    // The column is looked up first, since a source's table may lack it.
    return source.table().has(zamowd::ZAREZERW) && source[zamowd::ZAREZERW] && !source[header::ZREALIZ];
}

/// A source, read and ready for the user's terms.
struct Realisation {
    /// Empty for an internet order.
    Symbol source;
    int year = 0;
    DocumentDraft draft;
    OrderAdvances advances;
    // Filled for internet orders only, as a start for the terms window.
    std::string email;
    std::string phone;
};

/// Nothing when the goods are short or the user gives up.
std::optional<IssueTerms> settleTerms(const Realisation& work) {
    const StockCheck stock(work.draft.lines, work.draft.zmienRezerwacje);
    Symbol target = work.source == "ZD" ? "PZ" : work.source == "FA" ? "FA" : "WZ";
    // A shortage holds back a WZ only; `suffices` has by then told the user what is missing.
    if (target == "WZ" && !stock.suffices("zrealizować")) return std::nullopt;
    // A WZ without goods becomes an FA. A firm that keeps no stock gets here too, because
    // `StockCheck` then leaves `lTylkoUslugi` true.
    if (target == "WZ" && stock.lTylkoUslugi) target = "FA";

    IssueTerms proposed = proposedTerms(work.draft.header, target, work.year);
    proposed.lTylkoUslugi = stock.lTylkoUslugi;
    proposed.cEmail = work.email;
    proposed.cTelefon = work.phone;
    auto terms = RealizujOkno::pobierz(proposed);
    // Worked out after the dialog, because it depends on the date settled there.
    if (terms) terms->lFakturaMP = FunkcjeKsiegowe::metodaKasowa(terms->dDataDokumentu);
    return terms;
}

/// Answers the advances that could not be deducted.
std::vector<Advance> deduct(DocumentDraft& draft, const OrderAdvances& advances, const IssueTerms& terms) {
    std::vector<Advance> left;
    // A fiscal receipt takes no negative line, so each advance is spread over the existing lines;
    // other documents get deduction lines at the end.
    if (fiscalReceipt(terms)) {
        for (const Advance& advance : advances.amounts) {
            if (!spreadAdvance(draft.lines, advance, terms.dDataDokumentu)) left.push_back(advance);
        }
    } else {
        const auto lines = deductionLines(advances, terms.dDataDokumentu, draft.header[header::CENA_BRT]);
        draft.lines.insert(draft.lines.end(), lines.begin(), lines.end());
    }
    return left;
}

void reportNotDeducted(const Advance& advance) {
    const std::string invoice = advance.invoice.empty() ? "" : " z faktury zaliczkowej " + advance.invoice;
    powiadomienie("Zaliczka " + advance.gross.fixed(2, ',') + invoice +
                  " nie została odliczona, ponieważ na paragonie nie ma sprzedaży w stawce VAT " +
                  FunkcjeSpichrzu::stawkaVAT(advance.vatCode, advance.date) + ".");
}

// Takes `work` by value: entering another year closes every window, and what the caller's window
// owned goes with it.
bool carryOut(Realisation work) {
    const auto terms = settleTerms(work);
    if (!terms || !enterTargetYear(*terms)) return false;
    applyTerms(work.draft, *terms);
    // Has to follow `applyTerms`, which turns the net prices of a fiscal receipt into gross ones;
    // the advances are spread over those.
    const std::vector<Advance> notDeducted = deduct(work.draft, work.advances, *terms);
    const DocumentKey made = storeDraft(work.draft);

    // The notices and the offer wait for the store: if it throws, the user hears nothing of a
    // document that was not made.
    for (const Advance& advance : notDeducted) reportNotDeducted(advance);
    offerFollowUp(made, *terms);
    return true;
}

/// The step that marks a source. It refuses one that has changed while the user was being asked: two workstations
/// would otherwise realise it twice, or release what is no longer reserved.
Action markingRealised(const Row& source, const std::vector<DraftLine>& lines) {
    const DocumentKey key = DocumentKey::of(source);
    return [source, lines, key, advances = advancesOf(key).count()] {
        LockedRow stored = lock(source);
        // A source confirmed as open but realised since then gives true against false and throws.
        // One that the user agreed to realise again gives true on both sides and passes.
        if (DocumentKey::of(stored) != key || stored[header::ZREALIZ] != source[header::ZREALIZ] ||
            reserves(stored) != reserves(source) || draftLinesOf(key) != lines || advancesOf(key).count() != advances) {
            throw Failure("Dokument " + sourceNumber(key, source) +
                          " został w międzyczasie zmieniony lub zrealizowany. Niczego nie zapisano.");
        }
        stored[header::ZREALIZ] = true;
        stored.save();
    };
}

DocumentDraft draftOf(const DocumentKey& key, const Row& source) {
    DocumentDraft draft{.header = headerFrom(source), .lines = draftLinesOf(key), .zmienRezerwacje = reserves(source)};
    if (key.symbol.in(symbols::offers)) {
        // An offer's date says how long it is valid, not when payment is due.
        draft.header[header::TERMIN] = Date();
        draft.header[header::ZAPLATA].clear();
    }
    if (source.id() != 0) draft.alongside = markingRealised(source, draft.lines);
    return draft;
}

}  // namespace

bool Realizuj::realizuj(const DocumentKey& source, std::optional<int> nWybranyRok) {
    if (source.symbol == "ZD" && !oFirma().gospodarkaSpichrzowa) {
        return niepowodzenie(
            "Nie można zrealizować zamówienia do dostawcy ponieważ w systemie zaznaczona jest opcja nie prowadzenia "
            "gospodarki spichrzowej. Nie można zatem wprowadzić dokumentu PZ.");
    }
    const Wording wording = wordingOf(source.symbol);
    // A source that is not found becomes a blank row with id 0. The user is asked about it as if
    // it were already realised, and later no row is marked.
    const Row stored = findHeader(source).value_or(Row(headerTable(source.symbol)));
    const std::string number = sourceNumber(source, stored);
    if ((stored.id() == 0 || stored[header::ZREALIZ]) &&
        !pytanie(wording.name + " " + number + " dla kontrahenta " + text::trim(stored[header::NAZWA_SKR]) +
                 " jest już zrealizowane.\r\n\r\nCzy mimo to chcesz kontynuować?")) {
        return false;
    }
    if (!nWybranyRok) {
        // The key is captured by value. The call with the year starts from the top and reads the
        // source again.
        DaneRoczne::WybierzRok([source](int year) { realizuj(source, year); });
        return false;
    }
    if (!pytanie("Czy chcesz teraz " + wording.action + " " + number + "?")) return false;

    // As it is now, but realised only if the user was told so.
    Row confirmed = stored.id() == 0 ? stored : requireHeader(source);
    // If another workstation has realised the source since the first read, the older false is kept
    // here, so the marking step meets true and throws.
    confirmed[header::ZREALIZ] = stored[header::ZREALIZ];
    Realisation work{.source = source.symbol, .year = *nWybranyRok, .draft = draftOf(source, confirmed)};
    if (source.symbol.in(symbols::orders)) {
        auto advances = advancesToDeduct(source, AdvanceAmounts::AsInvoiced);
        if (!advances) return false;
        work.advances = std::move(*advances);
    }
    return carryOut(std::move(work));
}

bool Realizuj::realizuj(const ZamowienieInternetowe& order) {
    ECommerceZamowienie& shop = eCommerceZamowienie();
    if (!pytanie("Czy chcesz teraz zrealizować zamówienie internetowe Internet " + std::to_string(order.nOrderId) +
                 "?"))
        return false;
    auto draft = draftOf(order, shop);
    // `source` stays empty, so `settleTerms` starts from a WZ.
    return draft && carryOut({.year = RokKsiegowy(),
                              .draft = std::move(*draft),
                              .email = order.cEmail,
                              .phone = order.oBillingAddress.cPhone});
}

void navigation::realiseProForma(const DocumentKey& key) {
    // The answer says nothing here: without a year it is false, and the work goes on after the
    // choice.
    Realizuj::realizuj(key);
}

}  // namespace sp
