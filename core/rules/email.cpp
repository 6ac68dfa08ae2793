/*
 * Matches the whole text against one pattern, which is built on the first call.
 */
#include "core/rules/email.h"

#include <QRegularExpression>

namespace zumiro {

bool EmailValid(const QString& text)
{
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(R"([\w.-]{3,}@(?=.{5})[\w-]*\.[\w-]{2,3})"));
    return address.match(text).hasMatch();
}

} // namespace zumiro
