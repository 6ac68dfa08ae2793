#pragma once

#include "core/rules/progress.h"
#include "core/rules/settings.h"
#include "core/store/folders.h"
#include "register/store/patrimony/patrimony.h"

// Form P2000, by which the town hall tells the tax agency who owns what. The agency's reader relies on
// the codes, the dates and the order of the attributes, irregular as they are.

namespace zumiro {

struct PatrimonyRequest {
    PatrimonyDeclarant declarant;
    /// The first report, as opposed to one that corrects it.
    bool initial = false;
    QDate today;
};

struct PatrimonyReport {
    QByteArray xml;
    /// The roll numbers of the owners that have no personal or fiscal code, as they were met.
    QStringList leftOut;
};

PatrimonyReport patrimonyReport(const TownPatrimony& town, const Settings& settings,
                                const PatrimonyRequest& request, Progress& progress);

/// A text file in "Temp"; gives its path.
QString writeLeftOutRolls(const Folders& folders, const QStringList& rolls);

} // namespace zumiro
