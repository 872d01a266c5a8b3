#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/failure.h"

namespace sp {

struct MailAttachment {
    std::string name;
    std::string bytes;
};

struct MailMessage {
    /// Addresses set apart by commas or semicolons.
    std::string recipients;
    std::string subject;
    std::string body;
    std::optional<MailAttachment> attachment;
};

struct MailAccount {
    /// "smtps://host[:465]" for TLS, "smtp://host[:587]" or the bare host for STARTTLS. Only a server on this very
    /// machine that asks for no login is spoken to unencrypted.
    std::string server;
    /// Empty when the server asks for no login.
    std::string login;
    std::string sender;
    std::string senderName;
};

/// The environment variable with the login's password, which is kept nowhere else.
inline constexpr const char* mailPasswordVariable = "SPICHRZ_SMTP_PASSWORD";
/// The environment variable that names a file of trusted certificates, for a server with an authority of its own.
inline constexpr const char* mailAuthorityVariable = "SPICHRZ_SMTP_CA_FILE";

/// A failure that any other message would meet too: the settings, the connection, the certificate or the login.
class MailServerUnusable : public Failure {
public:
    using Failure::Failure;
};

/// Returns only once the server has taken the message for every recipient; otherwise throws `Failure` with the reason.
void deliver(const MailAccount& account, const MailMessage& message);

}  // namespace sp
