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

    /// What the last restore replaced, beside the program, until the next one commits.
    QString DataBAK() const { return CaleProgram + "/DataBAK"; }
    /// The DataBAK that a committed restore gives up, for the moment that it takes to put the new
    /// one in its place.
    QString givenUpDataBAK() const { return DataBAK() + ".vechi"; }
};

} // namespace zumiro
