/*
 * Turns documents into plain text that a test can compare. RTF is read here token by token, PDF
 * text comes from pdftotext, and a report is paginated and its labels are joined. FakePrinter
 * redirects print jobs through a hook for as long as it lives and keeps each report with its PDF.
 */
#include "tests/support/documents.h"

#include "platform/base/code_page.h"
#include "platform/os/file.h"
#include "platform/report/ui/printing.h"
#include "tests/support/files.h"

#include <QPrinter>
#include <QRegularExpression>

namespace zumiro::test {

QString rtfText(const QString& path)
{
    // The groups are: 1 a control word, 2 its number, 3 a hex byte, 4 an escaped symbol, 5 a
    // brace, 6 plain text. Bare line breaks match nothing and so drop out, as they carry no
    // meaning in RTF.
    static const QRegularExpression token(R"(\\([a-zA-Z]+)(-?\d+)? ?|\\'(..)|\\(.)|([{}])|([^\\{}\r\n]+))",
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QHash<QString, QString> shown = {{"par", "\n"}, {"line", "\n"}, {"row", "\n"}, {"cell", "|"},
                                                  {"tab", "\t"}, {"page", "\f"}, {"~", " "},    {"\\", "\\"},
                                                  {"{", "{"},    {"}", "}"}};
    static const QStringList unseen = {"*", "fonttbl", "colortbl", "stylesheet", "info", "pict"};

    const CodePage& codePage = CodePage::windows1250();
    QString text;
    int depth = 0;
    // The depth of the group being skipped, or 0 while text is shown. In "{\rtf1{\fonttbl{\f0
    // Arial;}}Hi}" the font table sets it to 2; the inner group goes to 3 and back without effect,
    // and the brace that returns to depth 1 resets it, so only "Hi" is seen.
    int hiddenFrom = 0;
    bool fallbackFollows = false;
    for (const auto& match : token.globalMatch(codePage.decode(os::readFile(path)))) {
        const QString word = match.captured(1) + match.captured(4);
        QString piece =
            match.captured(6) + codePage.decode(QByteArray::fromHex(match.captured(3).toLatin1()));
        if (match.hasCaptured(5)) {
            depth += match.captured(5) == "{" ? 1 : -1;
            hiddenFrom = depth < hiddenFrom ? 0 : hiddenFrom;
        } else if (hiddenFrom == 0 && unseen.contains(word)) {
            hiddenFrom = depth;
        } else if (hiddenFrom == 0) {
            piece.remove(0, std::exchange(fallbackFollows, word == "u") ? 1 : 0);
            piece += word == "u" ? QChar(char16_t(match.captured(2).toInt())) : shown.value(word);
            EXPECT_TRUE(depth > 0 || piece.trimmed().isEmpty())
                << "text after the end: " << qPrintable(piece);
            text += piece;
        }
    }
    EXPECT_LE(depth, 0) << "groups left open in " << qPrintable(path);
    return text;
}

QString pdfText(const QString& path)
{
    return outputOf("pdftotext", {"-layout", path, "-"});
}

QString reportText(const report::Report& report)
{
    QString text;
    for (const report::Page& page : report::paginate(report)) {
        for (const report::PlacedBand& placed : page) {
            const auto& labels = placed.band->labels;
            for (auto label = labels.begin(); label != labels.end(); ++label) {
                // The end is tested first, so label[1] is never read past the last label.
                const bool lastOfLine = label + 1 == labels.end() || label[1].box.y != label->box.y;
                text += label->text + (lastOfLine ? "|\n" : "|");
            }
        }
        text += '\f';
    }
    return text;
}

QStringList leftoverMarkers(const QString& text)
{
    static const QRegularExpression marker(R"(\[[A-Za-z]\w*\])");
    QStringList found;
    for (const auto& match : marker.globalMatch(text))
        found << match.captured();
    return found;
}

QString savedByLibreOffice(const QString& path, const QString& format, const QString& folder,
                           const QString& inputFilter)
{
    const QUrl profile = QUrl::fromLocalFile(qEnvironmentVariable("XDG_CONFIG_HOME") + "/libreoffice");
    QStringList arguments = {"-env:UserInstallation=" + profile.toString(QUrl::FullyEncoded), "--headless"};
    if (!inputFilter.isEmpty())
        arguments << "--infilter=" + inputFilter;
    outputOf("soffice", arguments + QStringList{"--convert-to", format, "--outdir", folder, path});
    // LibreOffice names the result after the input file, so inputs with equal base names overwrite
    // each other in one folder.
    return QDir(folder).filePath(QFileInfo(path).completeBaseName() + '.' + format);
}

FakePrinter::FakePrinter()
{
    report::setPrinterHook([this](QPrinter& printer, const report::Report& report) {
        // The folder "missing" is never created, so a broken job has nowhere to write its file.
        const QString pdf = folder_.filePath(broken ? "missing/job.pdf" : QString("%1.pdf").arg(jobs.size()));
        printer.setOutputFileName(pdf);
        if (!broken)
            jobs.push_back({report, pdf});
    });
}

FakePrinter::~FakePrinter()
{
    report::setPrinterHook({});
}

} // namespace zumiro::test
