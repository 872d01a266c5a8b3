#pragma once

#include <string>
#include <string_view>

namespace sp {

/// Writing an e-mail, in the dialog "Wysyłanie wiadomości e-mail": "Do", "Temat", "Treść"; "Wyślij", "Anuluj".
struct SendMail {
    /// Proposes the message with the file attached, and waits. A failure is shown with its reason and leaves the dialog
    /// open. True only when the server has taken the message; either way the file is no longer needed.
    [[nodiscard]] static bool wyslijMail(std::string_view recipient, std::string_view subject, std::string_view body,
                                         const std::string& attachmentPath);
};

}  // namespace sp
