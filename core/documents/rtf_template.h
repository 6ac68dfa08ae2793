#pragma once

#include "platform/base/value.h"

#include <QByteArray>

#include <span>
#include <unordered_map>
#include <vector>

namespace zumiro {

/// A marker with its brackets, "[NUMEP]", and what takes its place.
struct RtfField {
    QString marker;
    Value value;
};

/// The text of an RTF template, cut at its markers once so that it can be filled many times.
class RtfTemplate {
public:
    explicit RtfTemplate(const QByteArray& text);

    /// Fonts and page set-up: what stands before the first "\pard".
    const QByteArray& header() const { return header_; }
    bool hasBody() const { return !body_.empty(); }

    /// Appends what lies between the header and the closing brace. A marker written in capitals and
    /// longer than four characters gets its value in capitals, an empty value leaves ten dots to write
    /// on, and a marker given several times in a row repeats its line once for each value.
    void appendBody(QByteArray& out, std::span<const RtfField> fields) const;

    /// The whole template, with the values put in as they are from the first line that holds the anchor.
    QByteArray filledAfter(const QByteArray& anchor, std::span<const RtfField> fields) const;

private:
    struct Marker {
        QByteArray before; ///< the text since the previous marker
        QByteArray written;
        std::size_t slot;
        bool capitals;
    };
    struct Line {
        std::vector<Marker> markers;
        QByteArray rest;
        QByteArray betweenCopies;
        bool repeats = true;
    };
    /// The values of one marker, as a range of the fields.
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
        std::size_t used = 0;
    };
    struct AnyCase {
        std::size_t operator()(const QString& marker) const;
        bool operator()(const QString& a, const QString& b) const;
    };

    void addBodyLine(const QByteArray& text);
    Line cut(const QByteArray& text);
    std::vector<Run> runsOf(std::span<const RtfField> fields) const;
    static void appendLine(QByteArray& out, const Line& line, std::span<const RtfField> fields,
                           std::vector<Run>& runs);

    QByteArrayList lines_;
    QByteArray header_;
    std::vector<Line> body_;
    std::unordered_map<QString, std::size_t, AnyCase, AnyCase> slots_;
};

/// The text as it is written in an RTF file, where it can start no control word.
QByteArray rtfEscaped(QStringView text);

} // namespace zumiro
