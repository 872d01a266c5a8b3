/*
 * Runs other programs through QProcess, waiting for each to end and catching its standard output,
 * and finds the path of the running program.
 */
#include "harness/process.h"

#include <QProcess>
#include <filesystem>

namespace sp::bench {

std::optional<std::string> tryProgram(const std::vector<std::string>& command) {
    QStringList arguments;
    for (const std::string& word : command) arguments << QString::fromStdString(word);
    // The first word is the program, so the command must not be empty.
    const QString program = arguments.takeFirst();

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    // Waits without a time limit. A program that could not start or that crashed makes this false,
    // and the message below then adds Qt's reason.
    const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    const std::string output = process.readAllStandardOutput().toStdString();
    if (ended && process.exitCode() == 0) return output;
    std::fprintf(stderr, "%s%s\n", output.c_str(), ended ? "" : qPrintable(program + ": " + process.errorString()));
    return std::nullopt;
}

void runCommand(const std::vector<std::string>& command) {
    if (!tryProgram(command)) throw std::runtime_error(command.front() + " failed.");
}

std::string self() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

}  // namespace sp::bench
