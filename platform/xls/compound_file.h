#pragma once

#include <QByteArray>

#include <vector>

namespace zumiro::xls {

/// The container of an ".xls": a little file system, one of whose streams is the workbook.
/// The others (document properties, macros, embedded objects) are carried along untouched.
class CompoundFile {
public:
    static constexpr qsizetype headerSize = 512;

    struct Entry {
        /// The 128 bytes of the directory: name, kind and place in the tree.
        QByteArray description;
        QByteArray content;
    };

    /// Holds only an empty workbook stream.
    CompoundFile();
    explicit CompoundFile(const QByteArray& file);

    QByteArray& workbookStream() { return entries_[workbook_].content; }
    QByteArray save() const;
    /// Builds the file around another workbook stream, which is not copied: `bytes` holds it after
    /// `headerSize` zeros.
    QByteArray saveAround(QByteArray bytes) const;

private:
    std::vector<Entry> entries_;
    std::size_t workbook_ = 0;
};

} // namespace zumiro::xls
