/*
 * Takes an issued invoice or receipt back off its document, or deletes the document together with
 * its lines. The usual path has two stages: checks and a question based on the row from the list,
 * then the same checks repeated under a document lock on the header as stored now. The repeat
 * matters because the data may change while the question is open. Refusals in the first stage are
 * shown as messages, those in the second are thrown as Failure, so the closing notice appears only
 * after the change went through.
 */
#include "registers/invoice_removal.h"

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/sections.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"

namespace sp {
namespace {

using namespace obrotyd;

constexpr SymbolGroup correctingInvoices{"KFA", "KFW", "KFZ"};
// For these symbols cancelling removes the header and its lines; for the others that reach
// cancelInvoice the document stays and only its header changes.
constexpr SymbolGroup deletedWhole{"FA", "FW", "FP"};

const std::string corrected = "Zaznaczona faktura była już korygowana. Nie możliwe jest zatem jej usunięcie.";
const std::string fiscal = "Nie można usunąć paragonu fiskalnego.";

// Trimmed, so a number made of spaces counts as no number in the checks below.
std::string numberOf(const Row& header) {
    return text::trim(header[FAKTURA]);
}

bool posted(const Row& header) {
    return header[STAN] == posting_state::posted;
}

/// Leaves the document as it was before its invoice or receipt was issued.
void clearIssue(Row& header) {
    // The values come from a fresh row, which puts the listed fields back to their defaults. LPARA
    // is not among them, so a document that awaited a receipt goes on awaiting one.
    header.copy(Row(table), {FAKTURA, DATA_FAKT, TRANSPORT, ZAPLATA, TERMIN, WARTOSC_Z, FAKTURA_MP});
    if (posted(header)) header[STAN] = posting_state::notPosted;
}

// Must run while PARAGON and DATA_PARA still hold the receipt's data, so the caller blanks them
// only afterwards. Setting LPARA moves the document from the invoice register to the receipt
// register, since both read the same FAKTURA field and tell the two apart by this flag.
void putReceiptBack(Row& header) {
    header[FAKTURA] = header[PARAGON];
    header[DATA_FAKT] = header[DATA_PARA];
    header[LPARA] = true;
    header.copy(Row(table), {LFAKT, TRANSPORT, FAKTURA_MP});
}

// Lines and header go in one transaction, so a failure between the two steps cannot leave a header
// without its lines or the reverse.
void removeDocument(const Row& header) {
    Transaction transaction;
    removeAll(linesOf(DocumentKey::of(header)));
    remove(header);
    transaction.commit();
}

/// The user agreed to cancel what was shown, so a header that says something else by now is left alone.
void requireUnchanged(const Row& stored, const Row& shown) {
    // Compares just what the question showed or depended on: the number, the kind of paper and
    // whether it is posted. A change of STAN between two states that are both not posted passes.
    if (stored[FAKTURA] == shown[FAKTURA] && stored[LPARA] == shown[LPARA] && posted(stored) == posted(shown)) return;
    throw Failure("Dokument " + DocumentKey::of(shown).fullNumber() +
                  " został w międzyczasie zmieniony. Niczego nie usunięto.");
}

/// Answers the number of the receipt that came back, if any.
std::string cancelInvoice(const Row& shown) {
    const DocumentKey key = DocumentKey::of(shown);
    // Held until the function returns, so the checks and the change below see the same document.
    const Lock document = lockDocument(key);
    LockedRow header = lock(requireHeader(key));
    if (header[LPARA] || numberOf(header).empty()) {
        throw Failure("Do dokumentu " + key.fullNumber() + " nie ma już wystawionej faktury.");
    }
    requireUnchanged(header, shown);
    // Already tested before the question, but a correction may have been entered since.
    if (correctionsOf(key).exists()) throw Failure(corrected);
    if (key.symbol.in(deletedWhole)) {
        removeDocument(header);
        return {};
    }

    // Read before PARAGON is blanked below, as the number is both the test for a receipt to
    // restore and the answer to the caller.
    const std::string receipt = text::trim(header[PARAGON]);
    if (receipt.empty()) {
        clearIssue(header);
    } else {
        putReceiptBack(header);
    }
    header.copy(Row(table), {PARAGON, DATA_PARA});
    header.save();
    return receipt;
}

void cancelReceipt(const Row& shown) {
    const DocumentKey key = DocumentKey::of(shown);
    const Lock document = lockDocument(key);
    // Each throw leaves the lambda before clearIssue has touched a field. The fiscal flag is read
    // again here from the stored header, not from the row on show.
    update(requireHeader(key), [&](Row& header) {
        if (!header[LPARA] || numberOf(header).empty()) {
            throw Failure("Do dokumentu " + key.fullNumber() + " nie ma już wystawionego paragonu.");
        }
        if (header[LFISK]) throw Failure(fiscal);
        requireUnchanged(header, shown);
        clearIssue(header);
    });
}

std::string invoiceQuestion(const Row& header) {
    if (posted(header)) {
        return "Faktura została już zaksięgowana. Jeżeli zdecydujesz się na anulowanie faktury, pamiętaj o "
               "wystornowaniu zaksięgowanego dokumentu. Czy jesteś pewien, że chcesz anulować fakturę?";
    }
    return "Czy jesteś pewien, że chcesz anulować zaznaczoną fakturę o numerze " + numberOf(header) + "?";
}

std::string receiptQuestion(const Row& header) {
    if (posted(header)) {
        return "Zaznaczony paragon został już zaksięgowany. Jeżeli zdecydujesz się na anulowanie paragonu, pamiętaj o "
               "wystornowaniu zaksięgowanego dokumentu. Czy jesteś pewien, że chcesz anulować paragon?";
    }
    return "Czy jesteś pewien, że chcesz anulować zaznaczony paragon o numerze " + numberOf(header) + "?";
}

std::string invoiceNotice(const Row& header, const std::string& receipt) {
    std::string notice = "Faktura numer " + numberOf(header) + " została usunięta z systemu";
    if (deletedWhole.contains(header[SYMBOL])) return notice;
    if (!receipt.empty()) notice += ". Został przywrócony paragon " + receipt;
    return notice + ". Jeśli chcesz usunąć zawartość " + header[SYMBOL] +
           " na podstawie której była wystawiona usunięta faktura, możesz to zrobić w zestawieniu dokumentów "
           "spichrzowych.";
}

}  // namespace

void usunFakture(const Row& header) {
    const DocumentKey key = DocumentKey::of(header);
    if (key.symbol.empty()) {
        removeDocument(header);
        powiadomienie("Faktura została usunięta z systemu");
        return;
    }
    if (correctionsOf(key).exists()) {
        niepowodzenie(corrected);
        return;
    }
    if (!pytanie(invoiceQuestion(header))) return;

    if (key.symbol.in(correctingInvoices)) {
        niepowodzenie(
            "Aby usunąć fakturę korygującą proszę edytować wybraną fakturę, a następnie nacisnąć przycisk "
            "\"Usuń dok.\".");
    } else if (key.symbol == "FZ") {
        niepowodzenie(
            "Aby usunąć fakturę zaliczkową proszę edytować wybraną fakturę, a następnie nacisnąć przycisk "
            "\"Usuń dok.\".");
    } else {
        // The cancellation runs first, as an argument, and the notice is then built from the row
        // on show, which still has the number that was just taken off the stored header.
        powiadomienie(invoiceNotice(header, cancelInvoice(header)));
    }
}

void usunParagon(const Row& header) {
    if (header[LFISK]) {
        niepowodzenie(fiscal);
        return;
    }
    if (!pytanie(receiptQuestion(header))) return;

    cancelReceipt(header);
    powiadomienie("Paragon numer " + numberOf(header) +
                  " został usunięty z systemu. Jeśli chcesz usunąć zawartość WZ na podstawie której był wystawiony "
                  "usunięty paragon, możesz to uczynić w opcji zestawienia dokumentów spichrzowych.");
}

}  // namespace sp
