/*
 * Puts a question before cash gets a day earlier than today; receipts and hand-made cash entries
 * share one check and differ only in the words shown.
 */
#include "collections/ui/receipts/receipt_day.h"

#include "collections/rules/receipt.h"
#include "core/ui/kit/message.h"
#include "platform/os/clock.h"

#include <QWidget>

namespace zumiro {

namespace {

bool mayDateCash(const QString& title, const QString& document, QDate day, QWidget* dateField)
{
    // The clock is read once, so the comparison and the question speak of the same day even around
    // midnight.
    const QDate today = os::today();
    if (day >= today || askBeforeHarm(title, backdatedCashQuestion(document, day, today)))
        return true;
    dateField->setFocus();
    return false;
}

} // namespace

bool mayDateCashReceipt(QDate day, QWidget* dateField)
{
    return mayDateCash("Data chitantei", "chitanta", day, dateField);
}

bool mayDateCashEntry(QDate day, QWidget* dateField)
{
    return mayDateCash("Data operatiunii", "operatiunea", day, dateField);
}

} // namespace zumiro
