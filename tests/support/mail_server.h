#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sp::test {

struct ReceivedMail {
    std::string from;
    std::vector<std::string> to;
    std::string subject;
    std::string body;
    std::string attachmentName;
    std::string attachment;
};

/// A real SMTP server on loopback, for as long as it lives; the open firm's mail settings point at it. It refuses
/// every recipient whose address starts with "odmowa".
class MailServer {
public:
    enum class Security {
        None,
        /// STARTTLS with a certificate that nobody vouches for, then the login "biuro" with the password "tajne".
        TlsAndLogin,
    };

    explicit MailServer(Security security = Security::None);
    MailServer(const MailServer&) = delete;
    ~MailServer();

    /// In order of arrival, decoded.
    std::vector<ReceivedMail> received() const;
    std::string certificatePath() const;

private:
    struct Process;
    std::unique_ptr<Process> process_;
};

}  // namespace sp::test
