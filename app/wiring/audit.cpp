/*
 * Three of these entries share one handler, whose name mentions only PF, and differ in the person
 * type they pass; the session is asked of the desktop at each click.
 */
#include "app/wiring/wiring.h"
#include "enforcement/ui/audit/audit_actions.h"

namespace zumiro {

void wireAudit(Desktop& desktop, TForm3& main)
{
    main.bind("PartiziPF", [&] { PartiziPFClick(desktop.session(), PersonType::Natural); });
    main.bind("PartiziPJ", [&] { PartiziPFClick(desktop.session(), PersonType::Legal); });
    main.bind("PartiziCumulat", [&] { PartiziPFClick(desktop.session(), PersonType::Any); });
    main.bind("Anexa81", [&] { Anexa81Click(desktop.session()); });
    main.bind("AnexeleA1A10XLS1", [&] { AnexeleA1A10XLS1Click(desktop.session()); });
}

} // namespace zumiro
