#pragma once

class QMenu;

// The two menus of the main window. Their entries are disabled until `TForm3::bind` gives them work.

namespace zumiro {

void fillListsMenu(QMenu* menu);
void fillToolsMenu(QMenu* menu);

} // namespace zumiro
