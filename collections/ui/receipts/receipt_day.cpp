#include "collections/ui/receipts/receipt_day.h"

#include "collections/rules/receipt.h"
#include "core/ui/kit/message.h"
#include "platform/os/clock.h"

#include <QWidget>

namespace zumiro {

bool mayDateCashReceipt(QDate day, QWidget* dateField)
{
    const QDate today = os::today();
    if (day >= today || askBeforeHarm("Data chitantei", backdatedCashQuestion(day, today)))
        return true;
    dateField->setFocus();
    return false;
}

} // namespace zumiro
