#pragma once

// Everything a window is written with; docs/windows.md shows how.

#include "core/ui/kit/balloon.h"
#include "core/ui/kit/choosers.h"
#include "core/ui/kit/controls.h"
#include "core/ui/kit/desktop.h"
#include "core/ui/kit/dialog.h"
#include "core/ui/kit/grid.h"
#include "core/ui/kit/handlers.h"
#include "core/ui/kit/layouts.h"
#include "core/ui/kit/look.h"
#include "core/ui/kit/message.h"
#include "core/ui/kit/progress_window.h"
