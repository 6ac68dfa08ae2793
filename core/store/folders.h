#pragma once

#include <QString>

namespace zumiro {

/// Where a running program keeps things. No path ends in a separator.
struct Folders {
    /// The folder of the program file.
    QString CaleProgram;
    /// This computer's own data folder.
    QString CaleLocala;
    /// The data folder in use: CaleLocala, or the one shared over the network.
    QString CaleDate;
    /// Deleted when the program ends.
    QString CaleTemp;

    static Folders local(const QString& programFolder)
    {
        return {programFolder, programFolder + "/Data", programFolder + "/Data", programFolder + "/Temp"};
    }

    bool networkMode() const { return CaleDate != CaleLocala; }

    /// What the last restore replaced, beside the program; the next restore empties it.
    QString DataBAK() const { return CaleProgram + "/DataBAK"; }
    /// The DataBAK before, which no longer holds data to keep: the next restore writes into the space
    /// of its files, taking each out before writing it, and the restore after deletes what is left.
    QString restoreSpare() const { return CaleProgram + "/SpatiuLiber"; }
};

} // namespace zumiro
