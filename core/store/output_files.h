#pragma once

#include "core/store/folders.h"

namespace zumiro {

/// A name in the folder for a new document: the prefix, a number from 0 to 100, the extension with
/// its dot. A file left from an earlier run is deleted to free its name; one that this run handed
/// out is spared for as long as there are other names, since it may be open in a viewer that does
/// not lock it. The file is not created. Throws Error when no name can be freed.
QString freeFileName(const QString& folder, const QString& prefix, const QString& extension);

/// The same in "Temp".
QString FisierTemporar(const Folders& folders, const QString& prefix, const QString& extension);

/// An empty folder in "Temp": the prefix and a number from 0 to 49.
QString DirTemporar(const Folders& folders, const QString& prefix);

/// Moves a file over another, also to another disk. A failure leaves the destination as it was.
void MutaFisier(const QString& source, const QString& destination);

/// Deletes the folder with everything in it, and tells whether it is gone.
bool StergeDirector(const QString& folder);

/// A folder from DirTemporar that is deleted when the scope ends.
class WorkFolder {
public:
    WorkFolder(const Folders& folders, const QString& prefix) : path_(DirTemporar(folders, prefix)) {}
    WorkFolder(const WorkFolder&) = delete;
    ~WorkFolder() { StergeDirector(path_); }

    const QString& path() const { return path_; }
    QString filePath(const QString& name) const { return path_ + '/' + name; }

private:
    QString path_;
};

} // namespace zumiro
