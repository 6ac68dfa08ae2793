/*
 * Builds an RTF document from a template and writes it to disk in pieces. A paged document needs
 * IncepeDoc, then for each page its fields and ScrieCorp, with AdaugaPagina between pages, and
 * InchideDoc at the end. InlocuiesteDupa does the whole job alone. Text gathers in pending_, and
 * written_ is the offset where the next piece goes.
 */
#include "core/documents/rtf_replace.h"

#include "core/store/output_files.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/os/shell.h"
#include "platform/os/word_processor.h"

#include <QDir>

namespace zumiro {
namespace {

/// A document for the whole town has hundreds of megabytes; it goes to the disk in pieces this large.
constexpr qsizetype mostPending = 1 << 20;

} // namespace

void fillRtf(const QString& templatePath, const QString& path, const RtfFields& fields)
{
    TRTFReplace document(templatePath, path);
    // This must come before the fields are added, because it clears them.
    document.IncepeDoc();
    document.AdaugaCampuri(fields);
    document.ScrieCorp();
    document.InchideDoc();
}

void fillRtfAfter(const QByteArray& anchor, const QString& templatePath, const QString& path,
                  const RtfFields& fields)
{
    TRTFReplace document(templatePath, path);
    document.AdaugaCampuri(fields);
    document.InlocuiesteDupa(anchor);
}

TRTFReplace::TRTFReplace(QString templatePath, QString path)
    : RTFSursa(std::move(templatePath)), RTFDest(std::move(path))
{
}

bool TRTFReplace::AlegeDest(const QString& base)
{
    const QFileInfo stem(base);
    try {
        // The base is split into folder and name, "out/act" into "out" and "act". On failure
        // RTFDest keeps its earlier value.
        RTFDest = freeFileName(stem.path(), stem.fileName(), ".rtf");
        return true;
    } catch (const Error&) {
        return false;
    }
}

void TRTFReplace::AdaugaCampuri(const RtfFields& fields)
{
    fields_.insert(fields_.end(), fields.begin(), fields.end());
}

void TRTFReplace::IncepeDoc()
{
    StergeCampuri();
    // Dropping the template makes model() read RTFSursa again, so a changed path or file takes
    // effect with the next document.
    model_.reset();
    pending_ = model().header();
    written_ = 0;
    flush();
}

void TRTFReplace::ScrieCorp()
{
    model().appendBody(pending_, fields_);
    StergeCampuri();
    if (pending_.size() >= mostPending)
        flush();
}

void TRTFReplace::AdaugaPagina()
{
    pending_ += " \\par \\page \r\n";
    StergeCampuri();
}

void TRTFReplace::InchideDoc()
{
    pending_ += "}\r\n";
    StergeCampuri();
    flush();
}

void TRTFReplace::InlocuiesteDupa(const QByteArray& anchor)
{
    model_.reset();
    pending_ = model().filledAfter(anchor, fields_);
    StergeCampuri();
    written_ = 0;
    flush();
}

void TRTFReplace::DeschideDoc() const
{
    // An empty or relative RTFDest is ignored rather than looked up in the current directory.
    if (QFileInfo(RTFDest).isAbsolute() && os::exists(RTFDest))
        os::openDocument(RTFDest);
}

bool TRTFReplace::SalveazaPDF()
{
    const std::optional<QString> pdf = os::convertToPdf(RTFDest);
    // RTFDest names the PDF from here on, so DeschideDoc shows that one. If the conversion fails,
    // the RTF and its name stay.
    if (pdf)
        os::removeFile(std::exchange(RTFDest, *pdf));
    return pdf.has_value();
}

const RtfTemplate& TRTFReplace::model()
{
    if (!model_) {
        RtfTemplate read(os::readFile(RTFSursa));
        if (!read.hasBody())
            throw Error(QString("Modelul %1 este gol sau nu este un document RTF!")
                            .arg(QDir::toNativeSeparators(RTFSursa)));
        // Kept only once a body is found, so an unusable template is read afresh at the next call.
        model_ = std::move(read);
    }
    return *model_;
}

void TRTFReplace::flush()
{
    // The first piece replaces any existing file; later ones are written at their offset. The
    // counters move only after a successful write.
    os::File(RTFDest, written_ == 0 ? os::File::Mode::Replace : os::File::Mode::Write)
        .write(written_, pending_);
    written_ += pending_.size();
    pending_.resize(0);
}

} // namespace zumiro
