#pragma once

namespace zumiro {

class Desktop;

enum class RollRegisterOutput { Printer, Workbook };

/// "Registrul de ROL": asks for a range of rolls and puts out the account statement of each.
void ListareROL(Desktop& desktop, RollRegisterOutput output);

} // namespace zumiro
