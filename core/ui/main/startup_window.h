#pragma once

#include "core/rules/progress.h"
#include "core/ui/kit/look.h"

class QLabel;
class QProgressBar;

namespace zumiro {

/// Stays on the screen while the data folder is prepared.
class TForm1 : public ui::Band, public Progress {
public:
    TForm1();

    /// Returns once the window has been painted, since the work that follows keeps the program busy.
    void present();

    void start(QString text, qint64 steps) override;
    bool step(qint64 count) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* const Label5;
    QProgressBar* const Bar1;
};

} // namespace zumiro
