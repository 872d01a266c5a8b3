/*
 * Turns printed output into plain text that a test can compare, by saving the preview as a PDF in
 * a temporary folder and piping its bytes through pdftotext.
 */
#include "support/printouts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/files/file.h"
#include "support/driver.h"

namespace sp::test {

std::string pdfText(const std::string& pdfBytes) {
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", "-", "-"});
    reader.write(pdfBytes.data(), static_cast<qint64>(pdfBytes.size()));
    reader.closeWriteChannel();
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        throw std::runtime_error("pdftotext cannot read the file.");
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    // Runs of blanks shrink first, so the second pattern meets at most one before a line break. It
    // then drops that blank, empty lines and indentation: "a  \n\n  b" becomes "a\nb".
    text.replace(QRegularExpression("[ \u00A0]+"), " ").replace(QRegularExpression(" ?\n[ \n]*"), "\n");
    return text.toStdString();
}

std::string readPreview(const std::string& name) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("wydruk.pdf").toStdString();
    Screen shown = window("Podgląd wydruku");
    shown.press("Zapisz PDF");
    chooseFile(path);
    shown.press("Zamknij");

    const std::string bytes = readFile(path);
    if (const char* kept = std::getenv("SPICHRZ_SCREENSHOTS"); kept && !name.empty()) {
        createFolder(kept);
        writeFile(std::filesystem::path(kept) / (name + ".pdf"), bytes);
    }
    return pdfText(bytes);
}

}  // namespace sp::test
