#include "tests/app/program.h"

#include "core/store/users_file.h"

namespace zumiro::test {

Program::Program()
{
    // The building rates of the window's design, 0, lie outside the legal interval, which each
    // assessment and each document that works a tax out of the rates would ask about.
    for (const QString person : {"PF", "PJ"}) {
        settings.set("CotaCR" + person, "0.1");
        settings.set("CotaCN" + person, "0.4");
    }
    WriteTransaction tx(db);
    saveUsers(
        tx,
        {{"ADMIN", "", Grad::Admin}, {"OPERATOR", "", Grad::OperatorDeRol}, {"CASIER", "", Grad::Casier}});
    tx.commit();
    main.show();
    logIn("ADMIN");
}

void Program::logIn(const QString& name, const QString& password)
{
    if (isOffered(main, "ToolButton1"))
        click("ToolButton1");
    type(main, "UserName", name + '\n');
    type(main, "Parola", password + '\n');
}

} // namespace zumiro::test
