#pragma once

#include "core/store/database.h"
#include "core/store/session.h"
#include "tests/support/files.h"

#include <QTemporaryDir>

namespace zumiro::test {

/// A town hall of one's own: a temporary program folder with the empty tables, an empty registry,
/// ADMIN logged in, and the clock stopped on 15 February 2027. Documents are noted, not opened.
class Office {
    QTemporaryDir folder_;

public:
    Office();
    Office(const Office&) = delete;
    ~Office();

    Session session;
    Database& db = session.db;
    Settings& settings = session.settings;
    /// The paths of the documents shown so far.
    QStringList opened;

    void setToday(QDate date);

    /// A path outside the program folder that is deleted with it.
    QString scratch(const QString& name) const { return folder_.filePath(name); }

    /// Stores rows of any tables as they are; no counter moves.
    template <class... Rows>
    void add(const Rows&... rows)
    {
        WriteTransaction tx(db);
        (tx.insert(rows), ...);
        tx.commit();
    }

    template <class Row>
    std::vector<Row> all()
    {
        return ReadTransaction(db).all<Row>();
    }
};

} // namespace zumiro::test
