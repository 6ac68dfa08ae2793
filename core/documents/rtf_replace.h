#pragma once

#include "core/documents/rtf_template.h"

#include <optional>

// How to write a template: docs/documents.md.

namespace zumiro {

using RtfFields = std::vector<RtfField>;

/// Writes one document from the template's body: `fillRtf(model, path, {{"[ROL]", rol}, ...})`.
void fillRtf(const QString& templatePath, const QString& path, const RtfFields& fields);

/// Writes one document as `InlocuiesteDupa` does.
void fillRtfAfter(const QByteArray& anchor, const QString& templatePath, const QString& path,
                  const RtfFields& fields);

/// Turns an RTF template into a document, page by page if need be. Every operation that writes
/// forgets the fields, and throws Error when the template cannot be read or the document written.
class TRTFReplace {
public:
    explicit TRTFReplace(QString templatePath = {}, QString path = {});

    QString RTFSursa;
    QString RTFDest;

    /// Names the document `base` + a number + ".rtf", as `freeFileName` does. False when none is free.
    bool AlegeDest(const QString& base);

    void AdaugaCamp(QString marker, Value value) { fields_.push_back({std::move(marker), std::move(value)}); }
    void AdaugaCampuri(const RtfFields& fields);
    void StergeCampuri() { fields_.clear(); }

    /// Reads the template and starts the document with its header.
    void IncepeDoc();
    /// Adds the template's body, filled as `RtfTemplate::appendBody` tells.
    void ScrieCorp();
    void AdaugaPagina();
    /// Ends the document; only now is all of it in the file.
    void InchideDoc();

    /// Writes the whole document at once, filled as `RtfTemplate::filledAfter` tells.
    void InlocuiesteDupa(const QByteArray& anchor);

    /// Shows the document in the program associated with its type, if the file exists.
    void DeschideDoc() const;

    /// Puts a PDF of the same name in the document's place. False when no word processor does it.
    bool SalveazaPDF();

private:
    const RtfTemplate& model();
    void flush();

    RtfFields fields_;
    std::optional<RtfTemplate> model_;
    QByteArray pending_;
    std::int64_t written_ = 0;
};

} // namespace zumiro
