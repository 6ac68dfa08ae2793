#include "core/ui/kit/application.h"

#include "core/rules/edition.h"
#include "core/ui/kit/handlers.h"
#include "core/ui/kit/icons.h"
#include "core/ui/kit/look.h"

#include <QTranslator>

namespace zumiro {

namespace {

/// The texts of Qt's own edit menu and file choosers.
class StockTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* english, const char*, int) const override
    {
        static const std::map<std::string_view, const char*> romanian = {
            {"&Undo", "&Anuleaza"},
            {"&Redo", "&Refa"},
            {"Cu&t", "&Decupeaza"},
            {"&Copy", "&Copiaza"},
            {"&Paste", "&Lipeste"},
            {"Delete", "Sterge"},
            {"Select All", "Selecteaza tot"},
            {"&Select All", "&Selecteaza tot"},
            {"&Step up", "&Mareste"},
            {"Step &down", "M&icsoreaza"},
            {"&Open", "&Deschide"},
            {"&Save", "&Salveaza"},
            {"&Choose", "&Alege"},
            {"Cancel", "Renunt"},
            {"&Cancel", "&Renunt"},
            {"&Yes", "&DA"},
            {"&No", "&NU"},
            {"Look in:", "Cauta in:"},
            {"File &name:", "&Fisier:"},
            {"Directory:", "Director:"},
            {"Directories", "Directoare"},
            {"Files of type:", "Tipul:"},
            {"Name", "Nume"},
            {"Size", "Marime"},
            {"Type", "Tip"},
            {"Date Modified", "Modificat la"},
            {"%1 already exists.\nDo you want to replace it?", "%1 exista deja.\nDoriti sa il inlocuiti?"},
        };
        const auto found = romanian.find(english);
        return found == romanian.end() ? QString() : found->second;
    }
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(programTitle());
    setQuitOnLastWindowClosed(false);
    installTranslator(new StockTexts(this));
    ui::applyLook();
    setWindowIcon(ui::programIcon());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ui::reportFailure();
        return true;
    }
}

} // namespace zumiro
