#pragma once

// Printing and e-mailing of stored documents. Each function returns when the user is done with its dialogs, and shows
// its own errors; call it outside any transaction. Lists are printed with `previewList`.

#include <vector>

#include "platform/ui/printout.h"

namespace sp {

struct DocumentKey;

enum class PrintMode {
    /// Opens the preview.
    Print,
    /// Opens the dialog "Wysyłanie wiadomości e-mail", with the customer's address and the PDF attached.
    Mail,
    /// Asks first, in the dialog "Drukowanie lub wysyłka": "Drukuj", "Wyślij e-mailem" or "Anuluj".
    Choose,
};

enum class PrintOutcome { Previewed, Sent, Cancelled, Failed };

/// The invoice or receipt of a document header, of whatever kind the header says. E-mailing it sets its send state.
PrintOutcome drukujMFaktureKonkretna(const DocumentKey& key, PrintMode mode = PrintMode::Print);
/// A warehouse or production document.
PrintOutcome drukujMDokumentKonkretny(const DocumentKey& key, PrintMode mode = PrintMode::Print);
PrintOutcome drukujMZamowienie(const DocumentKey& key, PrintMode mode = PrintMode::Print);
PrintOutcome drukujMOferte(const DocumentKey& key, PrintMode mode = PrintMode::Print);

/// All the invoices in one preview.
PrintOutcome drukujFakturWiele(const std::vector<DocumentKey>& keys);
/// An envelope to the customer of each invoice, in one preview.
PrintOutcome drukujKopertyWiele(const std::vector<DocumentKey>& keys);

/// How many invoices of a run ended in each way.
struct MailRun {
    int sent = 0;
    int failed = 0;
    int withoutAddress = 0;
};

/// E-mails each invoice to its customer, asking nothing and showing no message: the outcome of each, with the reason
/// of a failure, is left in its send state and note for the caller to report.
MailRun wyslijFakturWiele(const std::vector<DocumentKey>& keys);

}  // namespace sp
