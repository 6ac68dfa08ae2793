#pragma once

// One plain struct for each table, with a member for each column. A blank reads as 0, "" or no date.

#include "core/rules/rows/debt_rows.h"
#include "core/rules/rows/enforcement_rows.h"
#include "core/rules/rows/office_rows.h"
#include "core/rules/rows/receipt_rows.h"
#include "core/rules/rows/taxpayer_rows.h"
