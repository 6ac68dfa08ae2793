#pragma once

#include <QDate>

class QWidget;

namespace zumiro {

/// Asks before a cash receipt bears a day before today, with NU under Enter; true when it may. On NU
/// the focus goes back to the field of the date, for the cashier to put it right.
bool mayDateCashReceipt(QDate day, QWidget* dateField);
/// The same for cash paid in or out by hand in the cash register.
bool mayDateCashEntry(QDate day, QWidget* dateField);

} // namespace zumiro
