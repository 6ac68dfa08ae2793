#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace zumiro {

/// The text of a Windows INI file. Sections and keys are matched without regard to case, nothing
/// is escaped, and the lines that are not touched stay as they are.
class IniFile {
public:
    IniFile() = default;
    /// `name` is for the Error thrown when the bytes are not text.
    IniFile(const QString& name, const QByteArray& bytes);

    /// Empty when the section or the key is missing.
    QString value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    QByteArray bytes() const;

private:
    struct Line {
        QString text;
        QString section;
        /// Empty for a heading, a comment or anything else that is not key=value.
        QString key;
    };

    std::vector<Line>::const_iterator find(const QString& section, const QString& key) const;

    std::vector<Line> lines_;
};

} // namespace zumiro
