/*
 * Keeps a register's list in step with its filter and supplies the usual buttons. The query joins
 * the register's own `listed` condition with the criteria switched on in the filter. A register
 * adds its criteria and columns first and calls `startAtEnd` last, which reads the list for the
 * first time.
 */
#include "registers/header_register.h"

#include "platform/ui/printout.h"
#include "suite/business/currency.h"

namespace sp {
namespace {

using namespace header;

// Home currency is counted as one empty entry, so home and EUR headers give two entries and true.
// An empty list gives none and false.
bool mixesCurrencies(const Query& headers) {
    std::set<std::string> currencies;
    for (const Row& header : headers.only({WALUTA}).rows()) {
        currencies.insert(Waluta::krajowa(header[WALUTA]) ? "" : header[WALUTA]);
    }
    return currencies.size() > 1;
}

}  // namespace

// The preview is kept as one action, shared by row selection and the "Podgląd" button. The table
// is held by reference and must outlive the register.
HeaderRegister::HeaderRegister(std::string_view title, Size size, const Table& headers,
                               std::function<void(const Row&)> preview)
    : PlanPodwojny(title, size), headers_(headers), preview_(przegladarka_.onCurrent(std::move(preview))) {
    przegladarka_.itemSelected = preview_;
}

void HeaderRegister::aktualizujFiltr() {
    // `listed` is virtual and so cannot serve the constructor; the first reading has to wait for
    // the register's `init`.
    przegladarka_.setQuery(from(headers_).where(listed() && filtr_.condition()));
}

void HeaderRegister::startAtEnd() {
    aktualizujFiltr();
    przegladarka_.skoczNaKoniec();
}

Action HeaderRegister::onDocument(std::function<void(const Row&)> action) {
    return przegladarka_.onCurrent([this, action = std::move(action)](const Row& header) {
        action(header);
        // The action may have closed the register, and then there is no list left to refresh.
        if (!closed()) przegladarka_.refreshAll();
    });
}

Button HeaderRegister::previewButton() {
    return {"Podgląd", Icon::Preview, Key::F3, preview_};
}

Button HeaderRegister::printButton() {
    return {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }};
}

Button HeaderRegister::filterButton() {
    return {"Filtry", Icon::Filter, Key::F6, [this] {
                filtr_.ustawFiltr(guarded([this] {
                    aktualizujFiltr();
                    przegladarka_.setInputFocus();
                }));
            }};
}

Button HeaderRegister::searchButton(std::vector<OknoSzukania::InFields> places) {
    return {"Wyszukaj", Icon::Search, Key::F9,
            [this, places = std::move(places)] { OknoSzukania::open(przegladarka_, places); }};
}

std::vector<std::string> HeaderRegister::printedSubtitle() const {
    return filtr_.describe();
}

void HeaderRegister::drukuj() {
    GridContents contents = przegladarka_.contents();
    // Only the totals go, the rows are still printed: 100 in home currency and 100 EUR must not
    // add up to 200.
    if (mixesCurrencies(przegladarka_.query())) contents.totals.clear();
    previewList(title(), printedSubtitle(), std::move(contents));
}

}  // namespace sp
