#pragma once

#include <QDateEdit>

namespace zumiro {

/// A date with a calendar. Digits overwrite dd.MM.yyyy from left to right, so that "31012027" can be
/// typed over a day of February, which QDateEdit refuses at the second digit. The first digit typed
/// after the field is entered or clicked is the first of the day, wherever the caret stood: a date is
/// typed whole, and one begun in the middle would be another date. Enter and Tab do not leave a text
/// that names no day.
class DateEdit : public QDateEdit {
public:
    explicit DateEdit(QDate date);

    /// False while the text names no day; `date()` is then the last one that it did name.
    bool isComplete() const { return dateOf(text()).isValid(); }
    /// Points the balloon at the field unless it is complete.
    bool requireComplete();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void overwrite(QChar key);
    /// No date when the text names no day within the limits.
    QDate dateOf(const QString& text) const;

    bool typedAnew_ = true;
};

} // namespace zumiro
