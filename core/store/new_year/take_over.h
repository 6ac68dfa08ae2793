#pragma once

#include "core/rules/progress.h"
#include "core/store/session.h"

#include <QStringList>

namespace zumiro {

/// The previous edition's data folder, if that edition is installed on this computer.
std::optional<QString> CaleAnAnterior();

/// The register and the settings are always taken over. The fees bring the arrears with them.
struct ImportChoices {
    bool arrears = true;
    bool fees = true;
};

/// What a take-over that succeeded has left to be done by hand.
struct ImportReport {
    /// A line for each purchase or sale that could not be applied to the register.
    QStringList skipped;
    /// The file to which those lines were appended; empty when they could not be.
    QString log;
    /// Why the previous year could not be closed; empty when it was.
    QString notClosed;
    /// The rates taken over that the administration window would not save, as `unacceptedSettings`.
    QString unacceptedRates;
    /// The building tax rates taken over outside their legal interval, as `ratesOutsideLegalIntervalList`.
    QString outsideLegalInterval;
};

/// Ends the closing of a year that a take-over committed but was stopped before it closed the
/// previous year: this one, when the next year has taken it over, or the one that this took over.
/// Gives the reason why the previous year cannot be closed; empty when nothing is left to do.
QString finishClosingOfYears(Session& session);

/// Starts this year, which must have no taxpayer yet, from the previous one's data folder: all or
/// nothing. The previous year is closed last. The program must be started again afterwards.
ImportReport FacImport(Session& session, const QString& FolderAnterior, ImportChoices choices,
                       Progress& progress);

} // namespace zumiro
