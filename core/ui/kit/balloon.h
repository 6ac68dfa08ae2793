#pragma once

class QString;
class QWidget;

namespace zumiro {

/// Puts the focus on the control and points the balloon "Problema !" at it for five seconds.
/// Returns at once.
void ArataProblema(const QString& text, QWidget* control);

} // namespace zumiro
