#pragma once

#include "core/rules/rows.h"
#include "core/store/session.h"

// Workbooks that set a taxpayer's areas beside the rates, so that their formulas show how the land
// tax comes about. Each function gives the file that it made.

namespace zumiro {

QString writeLandSheet(const Session& session, const Gospodar& owner, const Pag1& extravilan);
QString writeLandSheet(const Session& session, const Gospodar& owner, const Pag4& intravilan);

} // namespace zumiro
