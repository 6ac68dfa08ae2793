#pragma once

#include "collections/rules/cash_book/cash_register.h"
#include "core/store/session.h"

namespace zumiro {

/// Shows the day's page of the cash register, and gives the file.
QString showCashSheet(const Session& session, const CashDay& page);

} // namespace zumiro
