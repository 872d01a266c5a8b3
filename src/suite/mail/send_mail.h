#pragma once

#include <functional>

#include "suite/mail/smtp.h"

namespace sp {

/// The open firm's mail settings.
MailAccount firmMailAccount();

/// Writing an e-mail, in the dialog "Wysyłanie wiadomości e-mail": "Do", "Temat", "Treść"; "Wyślij", "Anuluj".
struct SendMail {
    /// Proposes the message with the file attached, and waits. A failure is shown with its reason and leaves the dialog
    /// open. True only when the server has taken the message; either way the file is no longer needed.
    [[nodiscard]] static bool wyslijMail(std::string_view recipient, std::string_view subject, std::string_view body,
                                         const std::string& attachmentPath);

    /// Told of each attempt to send: the addresses, and the reason of a failure or "".
    using Attempted = std::function<void(const std::string& recipients, const std::string& failure)>;
    [[nodiscard]] static bool wyslijMail(MailMessage proposed, Attempted attempted = {});
};

}  // namespace sp
