#pragma once

#include "core/ui/kit/handlers.h"
#include "core/ui/kit/icons.h"
#include "core/ui/kit/number_edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

// Each of these makes a control with its objectName. The layout that it is put in takes it over.

namespace zumiro {

namespace ui {

template <class Object>
Object* named(Object* object, const QString& name)
{
    object->setObjectName(name);
    return object;
}

/// Gives a control a fixed width, in pixels.
template <class Control>
Control* sized(Control* control, int width)
{
    control->setFixedWidth(width);
    return control;
}

/// Plain text, never markup.
QLabel* label(const QString& name, const QString& text = {});
/// A label in bold, for a value that the program shows.
QLabel* valueLabel(const QString& name, const QString& text = {});
/// A muted explanation that wraps.
QLabel* note(const QString& text);
QLabel* picture(const QIcon& icon, int side);

/// A `maxLength` of 0 sets no limit.
QLineEdit* textEdit(const QString& name, int maxLength = 0);
QLineEdit* upperEdit(const QString& name, int maxLength = 0);
/// Makes an edit show "*".
QLineEdit* secret(QLineEdit* edit);
/// Shows a text that can be copied but not changed; Enter and Tab pass it by.
QLineEdit* readOnlyEdit(const QString& name);
QPlainTextEdit* memo(const QString& name, int lines, int maxLength = 0);

/// `maska` as in 9999.99_fx; 0 sets no limit.
TNumericEdit* numericEdit(const QString& name, Fixed maska = 0, int maxLength = 0);
TNumericF* numericF(const QString& name, int maskInt = 0, int maskZec = 0, int maxLength = 10);
TCNPEdit* cnpEdit(const QString& name, bool acceptGol = false);

/// dd.MM.yyyy with a calendar; starts at today.
QDateEdit* dateEdit(const QString& name);

/// A fixed list with its first item selected.
QComboBox* combo(const QString& name, const QStringList& items = {});
/// A fixed list whose item changes only by a choice made in it when it is open: an arrow, a letter or
/// the wheel does not step it in passing, as a key pressed by habit would.
QComboBox* choiceCombo(const QString& name, const QStringList& items = {});
/// A list in which the user may also type, in upper case.
QComboBox* editableCombo(const QString& name, int maxLength = 0);
/// Completes what is typed into an editable list, in its line, from these names in place of its items:
/// "V" shows "VALEA MARE" with the rest selected, which typing goes on over and Enter takes.
void completeFrom(QComboBox* list, const QStringList& names);

QCheckBox* checkBox(const QString& name, const QString& caption, bool checked = false);

/// Enter presses it when it has the focus. A double click presses it once, unless it auto-repeats.
QPushButton* button(const QString& name, const QString& caption, Icon icon = Icon::None,
                    Handler handler = {});
/// The same, in the colour of a window's main action.
QPushButton* mainButton(const QString& name, const QString& caption, Icon icon, Handler handler = {});

/// Gives the button a menu that drops down just below it.
QMenu* dropDownMenu(QAbstractButton* button);
QAction* addEntry(QMenu* menu, const QString& name, const QString& caption, Handler handler,
                  Icon icon = Icon::None);

/// Replaces the items and selects the first.
void setItems(QComboBox* list, const QStringList& items);

} // namespace ui

/// Appends the values that are not blank and not yet in the list in any letter case.
void UmpleCombo(QComboBox* list, const QStringList& values);
/// Selects the item equal to the text in any letter case, or none.
void SelecteazaCombo(QComboBox* list, const QString& text);
/// No date shows as 31.12.1899.
void SetData(QDateEdit* picker, QDate date);

} // namespace zumiro
