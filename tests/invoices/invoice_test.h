/*
 * Shared ground for the invoice tests: a firm with known prices, and steps that open invoice
 * windows and answer the closing questions.
 */
#pragma once

#include "navigation/documents.h"
#include "support/entry_driver.h"
#include "support/firm.h"

namespace sp::test {

/// A firm with the services MONTAZ (100,00 at 23%) and DOWOZ (17,30 at 8%), and the goods DESKA.
class InvoiceTest : public FirmTest {
protected:
    // VAT is set for DOWOZ alone; the tests' totals rely on 23% for the others.
    InvoiceTest() {
        firm.service("MONTAZ").price(100).cost(60);
        firm.service("DOWOZ").price(17.30_d).vat(vat_code::reduced);
        firm.goods("DESKA").price(20).cost(12);
    }

    static Screen newInvoice(std::string_view className, std::string_view paymentForm = "Przelew 14 dni") {
        return openWindow(className).type("Kontrahent", "ALFA").type("Forma płatności", paymentForm);
    }

    // Used directly when opening should fail, since opened() expects a window on top.
    static void start(EntryMode mode, const DocumentKey& key) {
        act([=] { navigation::openInvoice({mode, key}); });
    }

    static Screen opened(EntryMode mode, const DocumentKey& key) {
        start(mode, key);
        return top();
    }

    /// The end of "Zakończ", after the payment.
    static void declinePostingAndPrinting() {
        answerNo("nie została jeszcze zaksięgowana");
        answerNo("wydrukować lub wysłać");
    }

    // Takes the last key that documents() lists, so at least one document must exist.
    Row newest(const Symbol& symbol) const {
        return firm.header(firm.documents(symbol).at(firm.documents(symbol).size() - 1));
    }
};

}  // namespace sp::test
