#include "core/documents/rtf_template.h"

#include "platform/base/code_page.h"

#include <algorithm>

namespace zumiro {
namespace {

constexpr char lineEnd[] = "\r\n";

bool isSmallLetter(char16_t c)
{
    return c >= 'a' && c <= 'z';
}

char16_t capital(QChar c)
{
    return isSmallLetter(c.unicode()) ? c.unicode() - ('a' - 'A') : c.unicode();
}

bool asksForCapitals(QStringView marker)
{
    return marker.size() > 4 &&
           std::ranges::none_of(marker, isSmallLetter, [](QChar c) { return c.unicode(); });
}

struct Extent {
    qsizetype from = -1;
    qsizetype to = -1;
};

/// The next "[...]" that holds no other bracket.
Extent findMarker(const auto& text, qsizetype start)
{
    const qsizetype open = text.indexOf('[', start);
    const qsizetype close = open < 0 ? -1 : text.indexOf(']', open);
    return close < 0 ? Extent{} : Extent{text.lastIndexOf('[', close), close + 1};
}

/// Calls `visit(position, depth after it)` for each brace that opens or closes a group, until it
/// returns false.
void visitBraces(const QByteArray& text, auto visit)
{
    int depth = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if ((text[at] == '{' || text[at] == '}') && !visit(at, depth += text[at] == '{' ? 1 : -1))
            return;
    }
}

/// From the first "\pard" to the document's closing brace. Word processors put page headers first,
/// each in a group with a "\pard" of its own; the body then starts with that whole group.
Extent findBody(const QByteArray& text)
{
    const qsizetype paragraph = text.indexOf("\\pard");
    Extent body{paragraph, text.size()};
    visitBraces(text, [&](qsizetype at, int depth) {
        if (at < paragraph && depth == 1)
            body.from = paragraph;
        else if (at < paragraph && depth == 2 && text[at] == '{')
            body.from = at;
        if (depth == 0)
            body.to = at;
        return depth != 0;
    });
    return paragraph < 0 || body.to < body.from ? Extent{} : body;
}

bool closesItsOwnGroups(const QByteArray& line)
{
    int last = 0;
    visitBraces(line, [&](qsizetype, int depth) { return (last = depth) >= 0; });
    return last == 0;
}

/// After "\b", the value "77" would be read as the word's number.
bool endsInControlWord(const QByteArray& text)
{
    const qsizetype slash = text.lastIndexOf('\\');
    const auto inWord = [](char c) { return isSmallLetter(c) || (c >= '0' && c <= '9') || c == '-'; };
    return slash >= 0 && slash + 1 < text.size() && isSmallLetter(text[slash + 1]) &&
           !(slash > 0 && text[slash - 1] == '\\') &&
           std::all_of(text.begin() + slash + 1, text.end(), inWord);
}

QByteArrayList linesOf(const QByteArray& text)
{
    QByteArrayList lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

/// Readers take the Unicode number whatever the font's character set; very old ones take the byte.
void appendNationalLetter(QByteArray& out, QChar letter)
{
    const CodePage& codePage = CodePage::windows1250();
    const QByteArray byte(1, codePage.encode(letter));
    const QChar shown = byte == "?" ? letter : codePage.decode(byte).front();
    out += "\\u" + QByteArray::number(qint16(shown.unicode())) + "\\'" + byte.toHex();
}

void appendEscaped(QByteArray& out, QStringView text, bool capitals)
{
    // A reader skips as many characters after "\u" as the "\uc" in force says, and a template saved
    // by a word processor may say 0 or 2 where the value goes. The letters therefore go in a group
    // of their own that says 1, which ends with the group.
    bool inLetters = false;
    const auto endLetters = [&] { out += std::exchange(inLetters, false) ? "}" : ""; };
    for (const QChar character : text) {
        const char16_t c = capitals ? capital(character) : character.unicode();
        if (c >= 128) {
            out += std::exchange(inLetters, true) ? "" : "{\\uc1";
            appendNationalLetter(out, c);
            continue;
        }
        endLetters();
        switch (c) {
        case '{': out += '('; break;
        case '}': out += ')'; break;
        case '\\': out += "\\\\"; break;
        default: out += char(c);
        }
    }
    endLetters();
}

/// A value is text: a marker typed into it is printed as it stands, not filled.
void appendValue(QByteArray& out, const Value& value, bool capitals)
{
    const QString text = toText(value);
    if (text.isEmpty())
        out += "..........";
    appendEscaped(out, text, capitals);
}

} // namespace

std::size_t RtfTemplate::AnyCase::operator()(const QString& marker) const
{
    std::size_t hash = 0;
    for (const QChar c : marker)
        hash = hash * 131 + capital(c);
    return hash;
}

bool RtfTemplate::AnyCase::operator()(const QString& a, const QString& b) const
{
    return std::ranges::equal(a, b, {}, capital, capital);
}

RtfTemplate::RtfTemplate(const QByteArray& text) : lines_(linesOf(text))
{
    const Extent body = findBody(text);
    if (body.from < 0)
        return;
    for (const QByteArray& line : linesOf(text.first(body.from).trimmed()))
        header_ += line + lineEnd;

    const QByteArrayList lines = linesOf(text.sliced(body.from, body.to - body.from) + '\n');
    for (const QByteArray& line : lines.first(lines.size() - 1))
        addBodyLine(line);
    if (const QByteArray closing = lines.last().trimmed(); !closing.isEmpty()) {
        body_.push_back(cut(closing + lineEnd));
        body_.back().repeats = false;
    }
}

void RtfTemplate::addBodyLine(const QByteArray& text)
{
    if (text.isEmpty())
        return;
    if (closesItsOwnGroups(text)) {
        body_.push_back(cut(text + lineEnd));
        return;
    }
    // A word processor breaks lines inside groups, and copies of such a line would end the document
    // early. Only the text between two braces is repeated then, each copy on a new line of the page.
    qsizetype done = 0;
    const auto addUpTo = [&](qsizetype end) {
        const QByteArray piece = text.sliced(done, end - done);
        body_.push_back(cut(piece));
        body_.back().betweenCopies = piece.contains("\\par ") ? lineEnd : "\\line ";
        body_.push_back({.rest = end < text.size() ? text.sliced(end, 1) : lineEnd});
        done = end + 1;
        return true;
    };
    visitBraces(text, [&](qsizetype at, int) { return addUpTo(at); });
    addUpTo(text.size());
}

RtfTemplate::Line RtfTemplate::cut(const QByteArray& text)
{
    Line line;
    qsizetype done = 0;
    for (Extent at; (at = findMarker(text, done)).from >= 0; done = at.to) {
        const QByteArray before = text.sliced(done, at.from - done);
        const QByteArray written = text.sliced(at.from, at.to - at.from);
        const QString name = QString::fromLatin1(written);
        line.markers.push_back({.before = endsInControlWord(before) ? before + ' ' : before,
                                .written = written,
                                .slot = slots_.try_emplace(name, slots_.size()).first->second,
                                .capitals = asksForCapitals(name)});
    }
    line.rest = text.sliced(done);
    return line;
}

std::vector<RtfTemplate::Run> RtfTemplate::runsOf(std::span<const RtfField> fields) const
{
    std::vector<Run> runs(slots_.size());
    for (std::size_t first = 0, end = 0; first < fields.size(); first = end) {
        while (end < fields.size() && fields[end].marker == fields[first].marker)
            ++end;
        const auto slot = slots_.find(fields[first].marker);
        if (slot != slots_.end() && runs[slot->second].count == 0)
            runs[slot->second] = {.first = first, .count = end - first};
    }
    return runs;
}

void RtfTemplate::appendLine(QByteArray& out, const Line& line, std::span<const RtfField> fields,
                             std::vector<Run>& runs)
{
    for (const Marker& marker : line.markers)
        runs[marker.slot].used = 0;
    const auto hasValuesLeft = [&](const Marker& m) { return runs[m.slot].used < runs[m.slot].count; };
    for (;; out += line.betweenCopies) {
        for (const Marker& marker : line.markers) {
            out += marker.before;
            if (Run& run = runs[marker.slot]; run.count == 0)
                out += marker.written;
            else
                appendValue(out, fields[run.first + std::min(run.used++, run.count - 1)].value,
                            marker.capitals);
        }
        out += line.rest;
        if (!line.repeats || std::ranges::none_of(line.markers, hasValuesLeft))
            return;
    }
}

void RtfTemplate::appendBody(QByteArray& out, std::span<const RtfField> fields) const
{
    std::vector<Run> runs = runsOf(fields);
    for (const Line& line : body_)
        appendLine(out, line, fields, runs);
}

QByteArray RtfTemplate::filledAfter(const QByteArray& anchor, std::span<const RtfField> fields) const
{
    std::unordered_map<QString, const Value*, AnyCase, AnyCase> values;
    for (const RtfField& field : fields)
        values.try_emplace(field.marker, &field.value);

    QByteArray out;
    bool reached = false;
    for (const QByteArray& line : lines_) {
        reached = reached || line.contains(anchor);
        qsizetype done = 0;
        for (Extent at; reached && (at = findMarker(line, std::max(done, at.to))).from >= 0;) {
            const auto value = values.find(QString::fromLatin1(line.sliced(at.from, at.to - at.from)));
            if (value == values.end())
                continue;
            const QByteArray before = line.sliced(done, at.from - done);
            out += endsInControlWord(before) ? before + ' ' : before;
            appendEscaped(out, toText(*value->second), false);
            done = at.to;
        }
        out += line.sliced(done) + lineEnd;
    }
    return out;
}

QByteArray rtfEscaped(QStringView text)
{
    QByteArray escaped;
    appendEscaped(escaped, text, false);
    return escaped;
}

} // namespace zumiro
