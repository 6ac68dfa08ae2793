#pragma once

#include "app/wiring/wiring.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

namespace zumiro::test {

/// The program as the users get it, on an Office of its own, with ADMIN logged in. To be a member or
/// a base of a fixture. "ADMIN", "OPERATOR" and "CASIER" are its users; none has a password.
struct Program : Office {
    Program();

    /// Through the login panel, logging off first.
    void logIn(const QString& name, const QString& password = {});
    /// A button or a menu entry of the main window.
    void click(const QString& name) { test::click(main, name); }

    Clerk clerk;
    Desktop desktop{session};
    TForm3& main = wireProgram(desktop);
};

} // namespace zumiro::test
