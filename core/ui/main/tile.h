#pragma once

#include "core/ui/kit/icons.h"

#include <QAbstractButton>

namespace zumiro {

/// A big button of the main window: a picture above a caption of up to two lines.
class Tile : public QAbstractButton {
public:
    static constexpr int side = 72;

    Tile(const QString& caption, Icon icon);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zumiro
