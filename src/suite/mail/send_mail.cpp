/*
 * Lets the user edit a proposed e-mail in a modal dialog and hands it to `deliver` with the firm's
 * account. Both forms of `wyslijMail` end in the same dialog, and their result is its `sent_`
 * flag. A failed attempt leaves the dialog open with the text as typed, so the user can correct it
 * and send again.
 */
#include "suite/mail/send_mail.h"

#include "data/settings.h"
#include "platform/files/file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"
#include "platform/values/text.h"

namespace sp {
namespace {

class MailDialog : public OknoModalne {
public:
    MailDialog(MailMessage message, SendMail::Attempted attempted)
        : OknoModalne("Wysyłanie wiadomości e-mail", {560, 340}),
          message_(std::move(message)),
          attempted_(std::move(attempted)) {}

    bool sent() const { return sent_; }

private:
    bool init() override {
        FormColumn rows = form().column({10, 310}, 90);
        rows.add("Do", recipients_, 460).ustawDana(message_.recipients);
        rows.add("Temat", subject_, 460).ustawDana(message_.subject);
        // Shows the name alone, in a field disabled below; the bytes stay in `message_` and go out
        // from there.
        rows.add("Załącznik", attachment_, 460).ustawDana(message_.attachment ? message_.attachment->name : "");
        form().place("Treść", 10, body_, {90, 50, 460, 190}).ustawDana(message_.body);
        recipients_.wymagane();
        attachment_.disable();
        addButtons({
            {"Wyślij", Icon::Mail, Key::F2, [this] { send(); }},
            {"Anuluj", Icon::Cancel, Key::None, [this] { anuluj(); }},
        });
        return true;
    }

    void send() {
        message_.recipients = text::trim(recipients_.pobierzDana());
        message_.subject = subject_.pobierzDana();
        message_.body = body_.pobierzDana();
        // The addresses were trimmed above, so a field of nothing but blanks is refused here as
        // well, before any connection is made.
        if (message_.recipients.empty()) {
            nieprawidlowePole("Proszę podać adres e-mail odbiorcy.", recipients_);
            return;
        }

        std::string reason;
        try {
            // Declared inside the try block, so the waiting window is gone before the callback
            // runs or a failure is shown.
            const OknoOczekiwania waiting("Trwa wysyłanie wiadomości");
            deliver(firmMailAccount(), message_);
            // Reached only when `deliver` has not thrown, so the flag cannot be set for a message
            // that the server refused.
            sent_ = true;
            destroy();
        } catch (const Failure& failure) {
            reason = failure.what();
        }
        // Runs after a success too, with an empty reason. A message refused for lack of recipients
        // is not an attempt and is not reported.
        if (attempted_) attempted_(message_.recipients, reason);
        if (!sent_) niepowodzenie("Wiadomość nie została wysłana.\n\n" + reason);
    }

    MailMessage message_;
    SendMail::Attempted attempted_;
    bool sent_ = false;
    PoleTekstowe recipients_{500};
    PoleTekstowe subject_{500};
    PoleTekstowe attachment_{255};
    PoleOpisu body_;
};

}  // namespace

// Built afresh from the settings on each call, so a changed setting counts from the next attempt.
// A blank sender falls back to the firm's own e-mail, and an empty full name to the short one.
MailAccount firmMailAccount() {
    const CompanySettings& firm = oFirma();
    return {
        .server = firm.mailServer,
        .login = text::trim(firm.mailUser),
        .sender = text::trim(text::blank(firm.mailSender) ? firm.email : firm.mailSender),
        .senderName = firm.nazwaPelna.empty() ? firm.nazwaSkrocona : firm.nazwaPelna,
    };
}

bool SendMail::wyslijMail(MailMessage proposed, Attempted attempted) {
    const auto dialog = build<MailDialog>(std::move(proposed), std::move(attempted));
    dialog->wait();
    return dialog->sent();
}

bool SendMail::wyslijMail(std::string_view recipient, std::string_view subject, std::string_view body,
                          const std::string& attachmentPath) {
    MailMessage message{std::string(recipient), std::string(subject), std::string(body)};
    if (!attachmentPath.empty()) {
        // Read in full before the dialog opens, so later changes to the file do not reach the
        // message. The recipient sees the file's name without its folders.
        message.attachment = {std::filesystem::path(attachmentPath).filename().string(), readFile(attachmentPath)};
    }
    return wyslijMail(std::move(message));
}

}  // namespace sp
