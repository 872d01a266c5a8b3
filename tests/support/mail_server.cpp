/*
 * Runs a Python SMTP server as a child process and points the open firm's mail settings at the
 * address it prints. The server and the object share a temporary folder, and received mail is read
 * back from the files there on request.
 */
#include "support/mail_server.h"

#include <QProcess>
#include <QTemporaryDir>

#include "data/settings.h"
#include "platform/files/file.h"
#include "platform/values/text.h"

namespace sp::test {

struct MailServer::Process {
    // Declared before the process, so destroyed after it: the folder outlasts the server that uses
    // it.
    QTemporaryDir folder;
    QProcess python;

    std::filesystem::path path() const { return folder.path().toStdString(); }
};

MailServer::MailServer(Security security) : process_(std::make_unique<Process>()) {
    const bool secure = security == Security::TlsAndLogin;
    QProcess& python = process_->python;
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    python.start("/usr/bin/python3", {SPICHRZ_SMTP_SERVER, process_->folder.path(), secure ? "tls" : "plain"});
    while (!python.canReadLine()) {
        if (!python.waitForReadyRead()) throw std::runtime_error("The SMTP server did not start.");
    }
    changeFirm([&](CompanySettings& firm) {
        firm.mailServer = "smtp://127.0.0.1:" + python.readLine().trimmed().toStdString();
        firm.mailUser = secure ? "biuro" : "";
        firm.mailSender = "biuro@firma.example";
    });
}

MailServer::~MailServer() {
    process_->python.closeWriteChannel();
    process_->python.waitForFinished();
}

std::vector<ReceivedMail> MailServer::received() const {
    std::vector<ReceivedMail> all;
    // Mails lie in folders numbered from 1, and the first missing number ends the list: with two
    // read, folder 3 is looked for.
    for (std::filesystem::path kept; exists(kept = process_->path() / std::to_string(all.size() + 1));) {
        all.push_back({readFile(kept / "from"), text::split(readFile(kept / "to"), ' '), readFile(kept / "subject"),
                       readFile(kept / "body"), readFile(kept / "name"), readFile(kept / "attachment")});
    }
    return all;
}

std::string MailServer::certificatePath() const {
    return process_->path() / "certificate.pem";
}

}  // namespace sp::test
