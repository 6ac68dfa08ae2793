#pragma once

#include <QColor>
#include <QIcon>

namespace zumiro {

enum class Icon {
    None,
    Add,
    Archive,
    Bank,
    Boat,
    Book,
    Calculator,
    Calendar,
    Cancel,
    Car,
    CashRegister,
    Certificate,
    Chart,
    Cloud,
    Delete,
    Document,
    Edit,
    Error,
    Exit,
    Export,
    Filter,
    Folder,
    History,
    House,
    Import,
    Info,
    Key,
    Land,
    Law,
    List,
    Lorry,
    Mail,
    Money,
    Next,
    Ok,
    Previous,
    Print,
    Question,
    Receipt,
    Refresh,
    Save,
    Search,
    Settings,
    Table,
    Tools,
    Undo,
    User,
    Users,
    Warning,
};

namespace ui {

/// Drawn at whatever size it is asked for, in its own colour unless one is given.
QIcon icon(Icon which, QColor colour = {});

QIcon programIcon();

} // namespace ui

} // namespace zumiro
