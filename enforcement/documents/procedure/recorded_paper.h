#pragma once

#include <QFile>

namespace zumiro {

/// Has `record` enter a written paper in its register. When that fails the paper is deleted, so that no
/// numbered document exists without its row. Writing it first ensures the converse.
template <class Record>
auto recordOrDiscard(const QString& paper, Record record)
{
    try {
        return record();
    } catch (...) {
        QFile::remove(paper);
        throw;
    }
}

} // namespace zumiro
