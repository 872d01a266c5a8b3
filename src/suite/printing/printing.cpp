/*
 * Turns stored documents into printouts and then previews or e-mails them. The functions for one
 * document differ in the printout maker and the face they pass to printOrMail, which loads the
 * document, settles the mode and runs the preview or the mail dialog. Several documents go through
 * previewMany into one joint preview, while wyslijFakturWiele sends invoices one by one without a
 * dialog. Attempts to mail an invoice end in recordAttempt, which writes the send state and a note
 * into its header.
 */
#include "suite/printing/printing.h"

#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window.h"
#include "platform/values/text.h"
#include "suite/business/send_state.h"
#include "suite/mail/send_mail.h"
#include "suite/printing/document_printouts.h"
#include "suite/printing/macros.h"

namespace sp {
namespace {

using namespace printing;
using MakePrintout = Printout (*)(const StoredDocument&);

// Asks whether to print or to mail. A choice is stored before the window is destroyed, and the
// caller reads it after the wait.
class ModeDialog : public OknoModalne {
public:
    explicit ModeDialog(std::string document)
        : OknoModalne("Drukowanie lub wysyłka", {440, 100}), document_(std::move(document)) {}

    // Stays empty unless printing or mailing was picked, so leaving the dialog in another way
    // counts as cancelling.
    std::optional<PrintMode> chosen;

private:
    bool init() override {
        form().label(document_, {10, 50, 420, 40}).setBold();
        addButtons({
            {"Drukuj", Icon::Print, Key::F5, [this] { choose(PrintMode::Print); }},
            {"Wyślij e-mailem", Icon::Mail, Key::F8, [this] { choose(PrintMode::Mail); }},
            {"Anuluj", Icon::Cancel, Key::None, [this] { anuluj(); }},
        });
        return true;
    }

    void choose(PrintMode mode) {
        chosen = mode;
        destroy();
    }

    std::string document_;
};

std::optional<PrintMode> decide(PrintMode mode, const std::string& title) {
    if (mode != PrintMode::Choose) return mode;
    // The dialog object has to outlive its window, since `chosen` is read only after the wait has
    // returned.
    const auto dialog = build<ModeDialog>(title);
    dialog->wait();
    return dialog->chosen;
}

// An unknown customer and a blank address both give an empty text. The mail dialog then opens
// without a recipient, while the batch run counts the invoice as one without an address.
std::string addressOf(const StoredDocument& document) {
    const auto customer = findCustomer(document.header[header::NAZWA_SKR]);
    return customer ? text::trim((*customer)[klient::EMAIL]) : "";
}

// The PDF is rendered here, so a failure in rendering comes up before any sending begins. The face
// must match the printout, or the subject would give the number of another document than the
// attachment shows.
MailMessage messageWith(const Printout& printout, const StoredDocument& document, Face face) {
    return {
        .recipients = addressOf(document),
        .subject = expandMacros(settings().cFakturaMailTemat, document, face),
        .body = expandMacros(settings().cFakturaMailTresc, document, face),
        .attachment = MailAttachment{printout.pdfName(), renderPdf(printout)},
    };
}

/// A state that cannot be stored is told to the user, but does not turn a sent message into a failed one.
void recordSendState(const DocumentKey& key, int state, const std::string& note) {
    try {
        // The header is looked up again by its key, and only the state and its note are set.
        update(requireHeader(key), [&](Row& header) {
            header[obrotyd::SENDMAIL] = state;
            header[obrotyd::SM_INFO] = note;
        });
    } catch (const Failure& failure) {
        niepowodzenie("Nie zapisano stanu wysyłki dokumentu " + shortNumber(key) + " (" +
                      SendMailStanDokumentu::OpisDokladny(state) + ").\n\n" + failure.what());
    }
}

// An empty failure text means that the message went out; the note is then today's date and the
// recipients. Otherwise the failure text itself becomes the note.
void recordAttempt(const DocumentKey& key, const std::string& recipients, const std::string& failure) {
    if (!failure.empty()) return recordSendState(key, SendMailStanDokumentu::Niepowodzenie, failure);
    recordSendState(key, SendMailStanDokumentu::Wyslany, today().toString() + " " + recipients);
}

PrintOutcome printOrMail(const DocumentKey& key, PrintMode asked, MakePrintout makePrintout, Face face) {
    try {
        const StoredDocument document(key);
        const Printout printout = makePrintout(document);
        // The printout is made before the question is asked, because the dialog shows its title
        // and a document that cannot be printed should fail first.
        const std::optional<PrintMode> mode = decide(asked, printout.title);
        if (!mode) return PrintOutcome::Cancelled;
        if (mode == PrintMode::Print) {
            preview(printout);
            return PrintOutcome::Previewed;
        }

        // This stands for a mail dialog closed without any attempt. An attempt changes it to
        // Failed, and that value is used only if the dialog does not report success in the end.
        PrintOutcome outcome = PrintOutcome::Cancelled;
        // It refers to local variables, so it may be called only while wyslijMail is running.
        const auto attempted = [&](const std::string& recipients, const std::string& failure) {
            outcome = PrintOutcome::Failed;
            // Just the invoice face keeps a send state; mailing an order or a warehouse document
            // leaves no mark in its header.
            if (face == Face::Invoice) recordAttempt(key, recipients, failure);
        };
        return SendMail::wyslijMail(messageWith(printout, document, face), attempted) ? PrintOutcome::Sent : outcome;
    } catch (const Failure& failure) {
        niepowodzenie(failure.what());
        return PrintOutcome::Failed;
    }
}

/// Documents that cannot be printed are named first; the others are previewed all the same.
PrintOutcome previewMany(const std::vector<DocumentKey>& keys, const std::string& title, MakePrintout makePrintout) {
    constexpr size_t mostProblemsShown = 10;
    Printout all{title};
    std::vector<std::string> problems;
    {
        // The inner block ends the progress window before the message or the preview opens.
        OknoPostepu progress(std::ssize(keys), "Trwa przygotowywanie wydruku");
        for (const DocumentKey& key : keys) {
            try {
                // The document is a temporary that ends with this statement, so a printout must
                // own everything it shows.
                Printout one = makePrintout(StoredDocument(key));
                all.paper = one.paper;
                // One preview has one number of copies, so the highest wins: documents asking for
                // 1, 3 and 2 give at least 3. The paper is that of the last document that could be
                // made.
                all.copies = std::max(all.copies, one.copies);
                std::ranges::move(one.sections, std::back_inserter(all.sections));
            } catch (const Failure& failure) {
                if (problems.size() < mostProblemsShown) problems.emplace_back(failure.what());
            }
            progress.zrob();
        }
    }
    if (!problems.empty()) {
        niepowodzenie("Pominięte dokumenty: " + std::to_string(keys.size() - all.sections.size()) + ".\n\n" +
                      text::join(problems, "\n"));
    }
    // An empty list counts as cancelled, and a list from which nothing could be made as failed.
    // Some skipped documents still leave the outcome Previewed.
    if (all.sections.empty()) return keys.empty() ? PrintOutcome::Cancelled : PrintOutcome::Failed;
    preview(all);
    return PrintOutcome::Previewed;
}

}  // namespace

PrintOutcome drukujMFaktureKonkretna(const DocumentKey& key, PrintMode mode) {
    return printOrMail(key, mode, invoicePrintout, Face::Invoice);
}

PrintOutcome drukujMDokumentKonkretny(const DocumentKey& key, PrintMode mode) {
    // Such symbols print as invoices, which also gives them the invoice face and a recorded send
    // state. "WZ+" is held back and keeps the warehouse printout.
    if (key.symbol.in(symbols::movingNoStock) && key.symbol != "WZ+") return drukujMFaktureKonkretna(key, mode);
    return printOrMail(key, mode, warehousePrintout, Face::Document);
}

// Orders and offers share one printout maker and the document face, so mail macros use their own
// number and date.
PrintOutcome drukujMZamowienie(const DocumentKey& key, PrintMode mode) {
    return printOrMail(key, mode, orderPrintout, Face::Document);
}

PrintOutcome drukujMOferte(const DocumentKey& key, PrintMode mode) {
    return printOrMail(key, mode, orderPrintout, Face::Document);
}

PrintOutcome drukujFakturWiele(const std::vector<DocumentKey>& keys) {
    return previewMany(keys, "Faktury", invoicePrintout);
}

PrintOutcome drukujKopertyWiele(const std::vector<DocumentKey>& keys) {
    return previewMany(keys, "Koperty", envelopePrintout);
}

MailRun wyslijFakturWiele(const std::vector<DocumentKey>& keys) {
    MailRun run;
    // Once the server has proved unusable, the remaining invoices fail at once instead of each waiting for it.
    std::string serverFailure;
    OknoPostepu progress(std::ssize(keys), "Trwa wysyłanie faktur");
    for (const DocumentKey& key : keys) {
        progress.zrob();
        // Both texts are declared outside the try block because the attempt is recorded after it,
        // whether or not something was thrown.
        std::string recipients;
        std::string reason;
        try {
            const StoredDocument document(key);
            recipients = addressOf(document);
            // An invoice without an address is settled before the server matters, so it is counted
            // here even after the server has failed.
            if (recipients.empty()) {
                ++run.withoutAddress;
                recordSendState(key, SendMailStanDokumentu::BrakAdresuEMail, "Kontrahent nie ma adresu e-mail.");
                continue;
            }
            // If the server proves unusable at the second of three invoices that have addresses,
            // the third takes over its reason and skips the delivery: one is sent and two have
            // failed.
            reason = serverFailure;
            if (reason.empty())
                deliver(firmMailAccount(), messageWith(invoicePrintout(document), document, Face::Invoice));
        } catch (const MailServerUnusable& failure) {
            reason = serverFailure = failure.what();
        } catch (const Failure& failure) {
            reason = failure.what();
        }
        // An empty reason is the sign of success, here as in recordAttempt.
        ++(reason.empty() ? run.sent : run.failed);
        recordAttempt(key, recipients, reason);
    }
    return run;
}

}  // namespace sp
