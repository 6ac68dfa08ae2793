#pragma once

#include "core/ui/kit/dialog.h"

namespace zumiro {

/// Saves the data folder into an archive, or restores it from one.
class TForm21 : public Dialog {
public:
    explicit TForm21(Desktop& desktop);

    /// True when the data was restored: the program must then end, since its windows hold the old.
    bool ArataSalvare();

private:
    void SaveDate();
    void LoadDate();
    void ServButClick();

    bool Restaurat = false;
};

/// Writes the day's archive into the folder as the program ends, and offers to send it away too.
void backUpAtClose(Desktop& desktop, const QString& folder);

} // namespace zumiro
