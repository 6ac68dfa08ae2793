#pragma once

#include <QApplication>

namespace zumiro {

/// Gives the program its look and its Romanian stock texts, and shows the exceptions that no handler
/// caught.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace zumiro
