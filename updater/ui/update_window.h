#pragma once

#include "updater/store/installation.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace zumiro::updater {

/// The updater's one window: tells what is installed and writes the carried program over it.
class TForm1 : public QWidget {
public:
    explicit TForm1(Payload payload);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showInstallation();
    void Button2Click();

    Payload payload_;
    std::optional<Installation> installation_;
    QPlainTextEdit* Memo1;
    QPushButton* Button2;
};

} // namespace zumiro::updater
