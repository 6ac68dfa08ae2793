#include "tests/app/program.h"

#include "core/store/users_file.h"

namespace zumiro::test {

Program::Program()
{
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
