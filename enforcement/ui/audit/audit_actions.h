#pragma once

#include "core/rules/selection.h"

// The menu entries of the auditors' reports. Each opens its result only once it is complete.

namespace zumiro {

struct Session;

void PartiziPFClick(Session& session, PersonType type);
void Anexa81Click(Session& session);
void AnexeleA1A10XLS1Click(Session& session);

} // namespace zumiro
