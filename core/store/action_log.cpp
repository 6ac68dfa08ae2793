/*
 * Appends action lines to two databases in turn, the session's and the program folder's, and reads
 * either back. The first write creates the log table, so writing and reading both ask whether it
 * exists.
 */
#include "core/store/action_log.h"

#include "core/store/database.h"
#include "platform/os/clock.h"

namespace zumiro {
namespace {

bool hasLog(Transaction& tx)
{
    return tx.exists(dbase::rowLayout<Log>().table());
}

void appendTo(Database& db, const std::vector<Log>& lines)
{
    WriteTransaction tx(db);
    if (!hasLog(tx))
        tx.createTable<Log>();
    tx.insert(lines);
    tx.commit();
}

} // namespace

void LogActiune(Session& session, const QString& ROL, const QString& action)
{
    LogActiune(session, {{ROL, action}});
}

void LogActiune(Session& session, const std::vector<std::pair<QString, QString>>& actions)
{
    // One reading of the clock serves the whole batch, so its lines share date and time.
    const QDateTime now = os::now();
    const QString time = now.toString("HH:mm:ss");
    std::vector<Log> lines;
    for (const auto& [ROL, action] : actions)
        lines.push_back({now.date(), time, session.UtilizatorCurent.NUME, ROL, action});

    // Two separate transactions: the first is committed before the second begins.
    appendTo(session.db, lines);
    Database programFolder(session.folders.CaleProgram);
    appendTo(programFolder, lines);
}

std::vector<Log> loadLog(Session& session, LogScope scope)
{
    Database programFolder(session.folders.CaleProgram);
    ReadTransaction tx(scope == LogScope::General ? session.db : programFolder);
    return hasLog(tx) ? tx.all<Log>() : std::vector<Log>();
}

} // namespace zumiro
